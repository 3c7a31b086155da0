// Cost of the multivariate and matrix generators against dimension. Built
// twice, pinned to the reference BLAS and LAPACK and to OpenBLAS; the
// context line "blas" names the library that served cblas_dtrmm.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <vector>

#include "variates.h"

namespace {

// A lower factor with a dominant diagonal, so every factorisation succeeds.
std::vector<double> lower_factor(int n)
{
    std::vector<double> m(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            m[static_cast<std::size_t>(i) * n + j] = j == i ? 1.0 + 0.01 * i : 0.1 / (1 + i - j);
    return m;
}

void BM_MultNormal(benchmark::State &state)
{
    const int d = static_cast<int>(state.range(0));
    const std::vector<double> factor = lower_factor(d), mean(d, 1.0);
    std::vector<double> out(d), work(d);
    setseedrng(1);
    for (auto _ : state) {
        simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(d);
}

// simul_wishart or simul_invwishart with nu = n: n^2 normals and O(n^3)
// arithmetic in CBLAS (and LAPACK).
template <void (*Draw)(double *, double *, const double *, int, int, double)>
void BM_WishartFamily(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> scale = lower_factor(n);
    std::vector<double> out(static_cast<std::size_t>(n) * n), factor(out.size());
    setseedrng(2);
    for (auto _ : state) {
        Draw(out.data(), factor.data(), scale.data(), n, 122, n);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetComplexityN(n);
}

const int kBlasContext = [] {
    Dl_info info{};
    const bool found = dladdr(dlsym(RTLD_DEFAULT, "cblas_dtrmm"), &info) != 0;
    benchmark::AddCustomContext("blas", found ? info.dli_fname : "unknown");
    return 0;
}();

}  // namespace

BENCHMARK(BM_MultNormal)->RangeMultiplier(2)->Range(2, 200)->Complexity(benchmark::oNSquared);
BENCHMARK_TEMPLATE(BM_WishartFamily, simul_wishart)
    ->RangeMultiplier(2)->Range(2, 200)->Complexity(benchmark::oNCubed);
BENCHMARK_TEMPLATE(BM_WishartFamily, simul_invwishart)
    ->RangeMultiplier(2)->Range(2, 200)->Complexity(benchmark::oNCubed);
