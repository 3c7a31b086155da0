// Cost per draw of the discrete, binomial and Poisson generators, inside the
// limits of their inversion and multiplication methods (cost grows with the
// count) and beyond them (BTPE and PTRS, flat in n and in the mean).
#include <benchmark/benchmark.h>

#include "variates.h"

namespace {

void BM_Discrete(benchmark::State &state)
{
    const double probs[10] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    setseedrng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(discreterng(probs, 10));
}
BENCHMARK(BM_Discrete);

// Arguments: n, and p in millionths.
void BM_Binomial(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const double p = static_cast<double>(state.range(1)) * 1e-6;
    setseedrng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(binomialrng(n, p));
}
// Inside the limit: sequential inversion.
BENCHMARK(BM_Binomial)->Args({100, 100000})->Args({1000, 500000})->Args({1000000, 100});
// Beyond it: BTPE, and the mirrored inversion for p near 1.
BENCHMARK(BM_Binomial)
    ->Args({10000, 500000})
    ->Args({1000000, 500000})
    ->Args({100000000, 500000})
    ->Args({2000, 999000});

// Argument: the mean.
void BM_Poisson(benchmark::State &state)
{
    const double mean = static_cast<double>(state.range(0));
    setseedrng(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(poissonrng(mean));
}
// Inside the limit: inversion below 5, the multiplication method up to 708.
BENCHMARK(BM_Poisson)->Arg(3)->Arg(10)->Arg(100)->Arg(700);
// Beyond it: PTRS.
BENCHMARK(BM_Poisson)->Arg(1000)->Arg(1000000)->Arg(1000000000);

}  // namespace
