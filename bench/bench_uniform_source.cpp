// Cost of the uniform source and of rand() itself in a single-threaded
// process. Built twice: with the C library's rand(), and with
// libvariates-rand.so linked in, which gives the same stream without the
// C library's lock; the context line "rand" names the library that serves
// rand().
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdlib>

#include "variates.h"

namespace {

void BM_Rand(benchmark::State &state)
{
    std::srand(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::rand());
}
BENCHMARK(BM_Rand);

void BM_GenRandomNumber(benchmark::State &state)
{
    setseedrng(1);
    for (auto _ : state) {
        double u;
        gen_random_number(&u);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_GenRandomNumber);

void BM_Integerrng(benchmark::State &state)
{
    setseedrng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(integerrng(1, 6));
}
BENCHMARK(BM_Integerrng);

const int kRandContext = [] {
    Dl_info info{};
    const bool found = dladdr(dlsym(RTLD_DEFAULT, "rand"), &info) != 0;
    benchmark::AddCustomContext("rand", found ? info.dli_fname : "unknown");
    return 0;
}();

}  // namespace
