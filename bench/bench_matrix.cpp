// Cost of the multivariate and matrix generators against dimension, and of
// the multivariate normal's product T z alone against cblas_dtrmv. Built
// twice, pinned to the reference BLAS and LAPACK and to OpenBLAS (one
// thread); the context line "blas" names the library that served
// cblas_dtrmm.
#include <benchmark/benchmark.h>
#include <cblas.h>

#include <dlfcn.h>

#include <algorithm>
#include <vector>

#include "lower_factor_product.h"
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

using Product = void (*)(double *, const double *, const double *, int, const double *);

// out = T z as the multivariate normal forms it: the path the processor
// takes, or the scalar path of processors without AVX2 (the product as it
// was before the vector paths).
template <Product product>
void BM_LowerFactorProduct(benchmark::State &state)
{
    const int d = static_cast<int>(state.range(0));
    const std::vector<double> factor = lower_factor(d), z(d, 0.5);
    std::vector<double> out(d);
    for (auto _ : state) {
        product(out.data(), nullptr, factor.data(), d, z.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(d);
}

// The same product by the BLAS: z copied to out, then out = T out.
void BM_Dtrmv(benchmark::State &state)
{
    const int d = static_cast<int>(state.range(0));
    const std::vector<double> factor = lower_factor(d), z(d, 0.5);
    std::vector<double> out(d);
    for (auto _ : state) {
        std::copy(z.begin(), z.end(), out.begin());
        cblas_dtrmv(CblasRowMajor, CblasLower, CblasNoTrans, CblasNonUnit, d, factor.data(), d,
                    out.data(), 1);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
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
    // OpenBLAS on one thread, as the generators' callers are compared.
    using SetThreads = void (*)(int);
    if (auto set_threads =
            reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads")))
        set_threads(1);
    Dl_info info{};
    const bool found = dladdr(dlsym(RTLD_DEFAULT, "cblas_dtrmm"), &info) != 0;
    benchmark::AddCustomContext("blas", found ? info.dli_fname : "unknown");
    return 0;
}();

}  // namespace

BENCHMARK(BM_MultNormal)->RangeMultiplier(2)->Range(2, 200)->Complexity(benchmark::oNSquared);

void product_sizes(benchmark::internal::Benchmark *b)
{
    for (int d : {5, 10, 20, 50, 100, 200, 500, 1000, 2000})
        b->Arg(d);
}
BENCHMARK(BM_Dtrmv)->Apply(product_sizes);
BENCHMARK_TEMPLATE(BM_LowerFactorProduct, variates_internal::multiply_lower_factor)
    ->Name("BM_LowerFactorProduct")
    ->Apply(product_sizes);
BENCHMARK_TEMPLATE(BM_LowerFactorProduct, variates_internal::lower_factor_product::product_baseline)
    ->Name("BM_LowerFactorProduct/scalar")
    ->Apply(product_sizes);

// Each vector path on its own, where the processor has it.
const int kVectorPaths = [] {
    namespace product = variates_internal::lower_factor_product;
    if (__builtin_cpu_supports("avx2"))
        benchmark::RegisterBenchmark("BM_LowerFactorProduct/avx2",
                                     BM_LowerFactorProduct<product::product_avx2>)
            ->Apply(product_sizes);
    if (__builtin_cpu_supports("avx512f"))
        benchmark::RegisterBenchmark("BM_LowerFactorProduct/avx512",
                                     BM_LowerFactorProduct<product::product_avx512>)
            ->Apply(product_sizes);
    return 0;
}();
BENCHMARK_TEMPLATE(BM_WishartFamily, simul_wishart)
    ->RangeMultiplier(2)
    ->Range(2, 200)
    ->Complexity(benchmark::oNCubed);
BENCHMARK_TEMPLATE(BM_WishartFamily, simul_invwishart)
    ->RangeMultiplier(2)
    ->Range(2, 200)
    ->Complexity(benchmark::oNCubed);
