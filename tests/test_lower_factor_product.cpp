// The multivariate normal's product T z against the plain row-by-row sum,
// bit for bit: through the two exported functions, and for each of the
// product's paths (scalar, AVX2, AVX-512) on its own where the processor
// has it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "lower_factor_product.h"
#include "matrix_support.h"
#include "variates.h"

using matrix_support::normals_of_stream;
using matrix_support::start_stream;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The dimensions compared: every one to 40, where the first rows, the
// vector groups and the rows left over meet in every combination, and a few
// larger ones around the group sizes.
std::vector<int> dimensions()
{
    std::vector<int> ds;
    for (int d = 1; d <= 40; ++d)
        ds.push_back(d);
    for (int d : {47, 48, 49, 63, 64, 65, 100, 129, 257, 1000})
        ds.push_back(d);
    return ds;
}

// A lower factor whose entries span many binades, so that any other order
// of additions would round differently, with some zeros of either sign;
// NaN above the diagonal, which must never be read.
std::vector<double> random_factor(int d, std::mt19937_64 &engine)
{
    std::normal_distribution<double> normal;
    std::uniform_int_distribution<int> exponent(-30, 30), kind(0, 19);
    std::vector<double> factor(static_cast<std::size_t>(d) * d, kNaN);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j <= i; ++j) {
            const int k = kind(engine);
            factor[static_cast<std::size_t>(i) * d + j] =
                k == 0   ? 0.0
                : k == 1 ? -0.0
                         : std::ldexp(normal(engine), exponent(engine));
        }
    return factor;
}

// start[i] (or 0.0) + T(i, 0) z[0] + ... + T(i, i) z[i], added left to right.
std::vector<double> row_by_row(const double *start, const std::vector<double> &factor, int d,
                               const std::vector<double> &z)
{
    std::vector<double> out(d);
    for (int i = 0; i < d; ++i) {
        double sum = start != nullptr ? start[i] : 0.0;
        for (int j = 0; j <= i; ++j)
            sum += factor[static_cast<std::size_t>(i) * d + j] * z[j];
        out[i] = sum;
    }
    return out;
}

// Equal bit for bit: the sign of a zero counts, NaN matches only itself.
void expect_same_bits(const std::vector<double> &actual, const std::vector<double> &expected,
                      const char *what, int d)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        std::uint64_t a, e;
        std::memcpy(&a, &actual[i], sizeof a);
        std::memcpy(&e, &expected[i], sizeof e);
        ASSERT_EQ(a, e) << what << ", d = " << d << ", element " << i << ": " << actual[i]
                        << " against " << expected[i];
    }
}

// A mean with a negative zero, which only a sum that starts from it keeps.
std::vector<double> random_mean(int d, std::mt19937_64 &engine)
{
    std::normal_distribution<double> normal;
    std::vector<double> mean(d);
    for (double &m : mean)
        m = normal(engine);
    mean[0] = -0.0;
    return mean;
}

using Product = void (*)(double *, const double *, const double *, int, const double *);

void expect_path_matches(Product product, const char *name)
{
    std::mt19937_64 engine(20240611);
    std::normal_distribution<double> normal;
    for (int d : dimensions()) {
        const std::vector<double> factor = random_factor(d, engine);
        const std::vector<double> mean = random_mean(d, engine);
        std::vector<double> z(d);
        for (double &value : z)
            value = normal(engine);
        for (const double *start : {static_cast<const double *>(nullptr), mean.data()}) {
            std::vector<double> out(d);
            product(out.data(), start, factor.data(), d, z.data());
            expect_same_bits(out, row_by_row(start, factor, d, z), name, d);
        }
    }
}

}  // namespace

TEST(LowerFactorProduct, BothFormsGiveTheRowByRowSums)
{
    std::mt19937_64 engine(7);
    for (int d : dimensions()) {
        const std::vector<double> factor = random_factor(d, engine);
        const std::vector<double> mean = random_mean(d, engine);
        const unsigned seed = 1000u + static_cast<unsigned>(d);
        const std::vector<double> z = normals_of_stream(seed, d);
        std::vector<double> out(d), work(d);
        start_stream(seed);
        simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
        expect_same_bits(out, row_by_row(mean.data(), factor, d, z), "simul_mult_normal", d);
        // In dimension 1 the zero-mean form scales its one draw in place.
        const std::vector<double> zero_mean_expected =
            d == 1 ? std::vector<double>{z[0] * factor[0]} : row_by_row(nullptr, factor, d, z);
        start_stream(seed);
        simul_mult_normal_zero_mean(out.data(), factor.data(), d, work.data());
        expect_same_bits(out, zero_mean_expected, "simul_mult_normal_zero_mean", d);
    }
}

TEST(LowerFactorProduct, ScalarPathGivesTheRowByRowSums)
{
    expect_path_matches(variates_internal::lower_factor_product::product_baseline, "scalar");
}

TEST(LowerFactorProduct, Avx2PathGivesTheRowByRowSums)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no AVX2 on this processor";
    expect_path_matches(variates_internal::lower_factor_product::product_avx2, "AVX2");
}

TEST(LowerFactorProduct, Avx512PathGivesTheRowByRowSums)
{
    if (!__builtin_cpu_supports("avx512f"))
        GTEST_SKIP() << "no AVX-512 on this processor";
    expect_path_matches(variates_internal::lower_factor_product::product_avx512, "AVX-512");
}
