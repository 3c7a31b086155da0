// variates.hpp: every wrapper gives what its C function gives and leaves the
// uniform source and the normal pair cache where the C function leaves them.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "scripted_rand.h"
#include "variates.h"
#include "variates.hpp"

using scripted::DrawCount;

namespace {

using Draws = std::function<std::vector<double>()>;

// Two ways of making the same draw, both flattened to a vector of doubles so that numbers, index
// lists and matrices go through one exact comparison. The name also becomes part of the generated
// test name.
struct WrapperCase {
    const char *name;
    Draws c_call, cpp_call;
};

// GoogleTest prints a parameter through this operator; it stays in the namespace of WrapperCase so
// that argument-dependent lookup finds it.
std::ostream &operator<<(std::ostream &os, const WrapperCase &c)
{
    return os << c.name;
}

template <typename T>
std::vector<double> as_doubles(const std::vector<T> &values)
{
    return std::vector<double>(values.begin(), values.end());
}

// Runs `draws` from seed 2024 with an empty pair cache and appends a normal
// and a uniform drawn afterwards, which show where the call left both.
std::vector<double> run(const Draws &draws, long &rand_calls)
{
    // Both runs of a case must begin from one state: a normal held over from the run before would
    // replace a fresh one and shift the later draws.
    scripted::empty_pair_cache();
    setseedrng(2024);
    DrawCount drawn;
    std::vector<double> values = draws();
    // Read before the two extra draws below, so the count covers the call under test alone.
    rand_calls = drawn();
    // The normal goes first: a value held in one run but not in the other shows up here, and the
    // uniform after it shows a source that has moved by a different number of steps.
    values.push_back(normalrng());
    values.push_back(uniformrng());
    return values;
}

const std::vector<double> kProbs{0.25, 0.75};
const std::vector<double> kMeans{-1.0, 2.0};
const std::vector<double> kSds{0.5, 3.0};
// Stored row by row, so the zero is entry (0, 1). Times its transpose it gives 4, 1, 1, 2.5.
const std::vector<double> kFactor{2.0, 0.0, 0.5, 1.5};  // lower factor, 2 x 2
const std::vector<double> kMixtureMeans{0.0, 1.0, 10.0, 20.0};
// Two 2 x 2 factors end to end, 4 entries each: the identity, then 2, 0, 1, 3. The case built from
// Matrix objects spells out the same numbers, so a change here has to be made there too.
const std::vector<double> kMixtureFactors{1.0, 0.0, 0.0, 1.0, 2.0, 0.0, 1.0, 3.0};

std::vector<double> c_matrix(void (*draw)(double *, double *, const double *, int, int, double),
                             bool factor_too)
{
    std::vector<double> out(4), factor(4);
    draw(out.data(), factor.data(), kFactor.data(), 2, 122, 6.0);
    // Gives 8 values, matrix first and factor second, the order in which both() lays out a
    // wrapper's result.
    if (factor_too)
        out.insert(out.end(), factor.begin(), factor.end());
    return out;
}

std::vector<double> both(const variates::FactoredMatrix &m)
{
    std::vector<double> out = m.matrix.values();
    // The begin and end iterators come from two separate calls to values(), so it has to return a
    // reference: with copies the pair would not belong to one vector.
    out.insert(out.end(), m.factor.values().begin(), m.factor.values().end());
    return out;
}

// Has to stay below kFactor: objects in one source file are initialised in order of definition,
// and this one reads kFactor. It holds the factor itself, not the product, since the C calls
// receive kFactor too.
const variates::Matrix kScale(2, kFactor);

// Each entry holds the C call first and the wrapper call second, with matching arguments. The
// lambdas capture nothing, as the shared inputs are constants at namespace scope. An entry added
// here becomes a test with no other change.
const WrapperCase kWrappers[] = {
    {"uniform", [] { return std::vector<double>{uniformrng()}; },
     [] { return std::vector<double>{variates::uniform()}; }},
    {"uniform_interval",
     [] {
         double x;
         simul_cont_uniform(&x, -2.0, 5.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::uniform(-2.0, 5.0)}; }},
    {"integer",
     [] {
         int k;
         simul_discr_uniform(&k, -3, 9);
         return std::vector<double>{double(k)};
     },
     [] { return std::vector<double>{double(variates::integer(-3, 9))}; }},
    {"std_normal",
     [] {
         double x;
         simul_std_normal(&x);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::std_normal()}; }},
    {"normal",
     [] {
         double x;
         simul_normal(&x, 3.0, 2.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::normal(3.0, 2.0)}; }},
    {"truncated_normal",
     [] {
         double x;
         simul_2sdtranc_normal(&x, 1.0, 2.0, 0.5, 4.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::truncated_normal(1.0, 2.0, 0.5, 4.0)}; }},
    {"normal_mixture",
     [] {
         double x;
         simul_mixture_normal(&x, 2, kProbs.data(), kMeans.data(), kSds.data());
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::normal_mixture(kProbs, kMeans, kSds)}; }},
    {"gamma",
     [] {
         double x;
         simul_gamma(&x, 2.5, 3.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::gamma(2.5, 3.0)}; }},
    {"gamma_small_shape",
     [] {
         double x;
         // A shape below 1, beside the 2.5 above: gamma samplers commonly handle the two ranges by
         // different methods, so each needs its own comparison.
         simul_gamma(&x, 0.3, 1.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::gamma(0.3, 1.0)}; }},
    {"inv_gamma",
     [] {
         double x;
         simul_inv_gamma(&x, 3.0, 2.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::inverse_gamma(3.0, 2.0)}; }},
    {"beta",
     [] {
         double x;
         simul_beta(&x, 2.0, 5.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::beta(2.0, 5.0)}; }},
    {"gen_beta",
     [] {
         double x;
         simul_gen_beta(&x, 2.0, 5.0, -1.0, 4.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::generalised_beta(2.0, 5.0, -1.0, 4.0)}; }},
    {"chi_squared",
     [] {
         double x;
         simul_chi_squared(&x, 5);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::chi_squared(5)}; }},
    {"exponential",
     [] {
         double x;
         simul_exponential(&x, 2.0);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::exponential(2.0)}; }},
    {"std_cauchy",
     [] {
         double x;
         simul_std_cauchy(&x);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::std_cauchy()}; }},
    {"cauchy",
     [] {
         double x;
         simul_cauchy(&x, 1.0, 0.5);
         return std::vector<double>{x};
     },
     [] { return std::vector<double>{variates::cauchy(1.0, 0.5)}; }},
    {"discrete",
     [] {
         int k;
         simul_discrete_distr(&k, kProbs.data(), 2);
         return std::vector<double>{double(k)};
     },
     [] { return std::vector<double>{double(variates::discrete(kProbs))}; }},
    {"binomial",
     [] {
         int k;
         simul_binomial(&k, 20, 0.3);
         return std::vector<double>{double(k)};
     },
     [] { return std::vector<double>{double(variates::binomial(20, 0.3))}; }},
    {"poisson",
     [] {
         int k;
         simul_poisson(&k, 12.0);
         return std::vector<double>{double(k)};
     },
     [] { return std::vector<double>{double(variates::poisson(12.0))}; }},
    {"permute",
     [] {
         std::vector<int> a(7);
         std::iota(a.begin(), a.end(), 1);
         simul_permutation(a.data(), 7);
         return as_doubles(a);
     },
     [] {
         std::vector<int> a(7);
         std::iota(a.begin(), a.end(), 1);
         variates::permutation(a);
         return as_doubles(a);
     }},
    {"ordered_sample",
     [] {
         std::vector<int> a(4);
         simul_indices_ordered_sample_no_replacement(a.data(), 30, 4);
         return as_doubles(a);
     },
     [] { return as_doubles(variates::ordered_sample(30, 4)); }},
    {"ordered_sample_span",
     [] {
         std::vector<int> a(4);
         simul_indices_ordered_sample_no_replacement(a.data(), 30, 4);
         return as_doubles(a);
     },
     [] {
         std::vector<int> a(4);
         // The span form takes the sample size from the vector, 4 here, and is told just the
         // population size, 30.
         variates::ordered_sample(a, 30);
         return as_doubles(a);
     }},
    {"sample",
     [] {
         std::vector<int> a(4);
         simul_indices_sample_no_replacement(a.data(), 30, 4);
         return as_doubles(a);
     },
     [] { return as_doubles(variates::sample(30, 4)); }},
    {"sample_span",
     [] {
         std::vector<int> a(4);
         simul_indices_sample_no_replacement(a.data(), 30, 4);
         return as_doubles(a);
     },
     [] {
         std::vector<int> a(4);
         variates::sample(a, 30);
         return as_doubles(a);
     }},
    {"lhs_design",
     [] {
         std::vector<double> x(12);
         std::vector<int> p(4);
         generate_LHS_design(x.data(), 4, 3, p.data());
         return x;
     },
     [] { return variates::lhs_design(4, 3); }},
    {"large_lhs_design",
     [] {
         std::vector<double> x(12);
         std::vector<int> p(12);
         generate_large_LHS_design(x.data(), 4, 3, p.data());
         return x;
     },
     [] { return variates::large_lhs_design(4, 3); }},
    {"mult_normal",
     [] {
         std::vector<double> out(2), work(2);
         simul_mult_normal(out.data(), kMeans.data(), kFactor.data(), 2, work.data());
         return out;
     },
     [] { return variates::multivariate_normal(kMeans, kScale); }},
    {"mult_normal_span",
     [] {
         std::vector<double> out(2), work(2);
         simul_mult_normal(out.data(), kMeans.data(), kFactor.data(), 2, work.data());
         return out;
     },
     [] {
         return variates::multivariate_normal(std::span<const double>(kMeans),
                                              std::span<const double>(kFactor));
     }},
    {"mult_normal_zero_mean",
     [] {
         std::vector<double> out(2), work(2);
         simul_mult_normal_zero_mean(out.data(), kFactor.data(), 2, work.data());
         return out;
     },
     [] { return variates::multivariate_normal(kScale); }},
    {"mult_normal_mixture",
     [] {
         std::vector<double> out(2), work(2);
         // The first 2 is the number of components, as in simul_mixture_normal; the second is the
         // dimension, as in simul_mult_normal.
         simul_mixture_mult_normal(out.data(), 2, kProbs.data(), kMixtureMeans.data(),
                                   kMixtureFactors.data(), 2, work.data());
         return out;
     },
     [] {
         return variates::multivariate_normal_mixture(kProbs, kMixtureMeans, kMixtureFactors, 2);
     }},
    {"mult_normal_mixture_matrices",
     [] {
         std::vector<double> out(2), work(2);
         simul_mixture_mult_normal(out.data(), 2, kProbs.data(), kMixtureMeans.data(),
                                   kMixtureFactors.data(), 2, work.data());
         return out;
     },
     [] {
         // The same two components as separate objects, written out so that they equal the flat
         // arrays the C side reads.
         const std::vector<variates::Matrix> factors{variates::Matrix::identity(2),
                                                     variates::Matrix(2, {2.0, 0.0, 1.0, 3.0})};
         return variates::multivariate_normal_mixture(kProbs, {{0.0, 1.0}, {10.0, 20.0}}, factors);
     }},
    {"uniform_direction",
     [] {
         std::vector<double> out(3);
         simul_uniform_direction(out.data(), 3);
         return out;
     },
     [] { return variates::uniform_direction(3); }},
    {"chol_wishart",
     [] {
         std::vector<double> c(4);
         simul_chol_wishart(c.data(), kFactor.data(), 2, 122, 6.0);
         return c;
     },
     [] { return variates::wishart_factor(kScale, 6.0).values(); }},
    {"chol_wishart_upper",
     [] {
         std::vector<double> c(4);
         // The 121 here goes with Triangle::upper below, where the case above has 122 and leaves
         // the wrapper's triangle at its default. The input factor is the lower one in both.
         simul_chol_wishart(c.data(), kFactor.data(), 2, 121, 6.0);
         return c;
     },
     [] { return variates::wishart_factor(kScale, 6.0, variates::Triangle::upper).values(); }},
    {"wishart", [] { return c_matrix(simul_wishart, true); },
     [] { return both(variates::wishart(kScale, 6.0)); }},
    {"inv_wishart", [] { return c_matrix(simul_invwishart, true); },
     [] { return both(variates::inverse_wishart(kScale, 6.0)); }},
};

}  // namespace

class Wrapper : public testing::TestWithParam<WrapperCase> {};

// The comparison is exact, without a tolerance: the same formulas fed the same draws have to give
// the same doubles. The vectors also carry the two values that run() appends, so a wrapper that
// returns the right result but disturbs the cache or the source fails as well.
TEST_P(Wrapper, GivesTheCResultWithTheSameDraws)
{
    const WrapperCase &c = GetParam();
    long c_draws = 0, cpp_draws = 0;
    const std::vector<double> expected = run(c.c_call, c_draws);
    const std::vector<double> got = run(c.cpp_call, cpp_draws);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(cpp_draws, c_draws);
}

INSTANTIATE_TEST_SUITE_P(AllWrappers, Wrapper, testing::ValuesIn(kWrappers),
                         [](const testing::TestParamInfo<WrapperCase> &info) {
                             // GoogleTest accepts letters, digits and underscores in these names
                             // and requires them to be unique, so the names in kWrappers have to
                             // keep to that.
                             return std::string(info.param.name);
                         });

// Every call here passes 3 values where 2, 4 or 8 are needed. The single count at the end covers
// all five calls, so a size check placed after the first draw in any of them would show.
TEST(WrapperArguments, InconsistentSizesThrowBeforeDrawing)
{
    const std::vector<double> three{1.0, 2.0, 3.0};
    DrawCount drawn;
    EXPECT_THROW(variates::normal_mixture(kProbs, three, kSds), std::invalid_argument);
    EXPECT_THROW(variates::multivariate_normal(three, kScale), std::invalid_argument);
    EXPECT_THROW(variates::multivariate_normal(std::span<const double>(kMeans),
                                               std::span<const double>(three)),
                 std::invalid_argument);
    EXPECT_THROW(variates::multivariate_normal_mixture(kProbs, kMixtureMeans, three, 2),
                 std::invalid_argument);
    EXPECT_THROW(variates::Matrix(2, three), std::invalid_argument);
    EXPECT_EQ(drawn(), 0);
}

// Asks for 4 distinct items out of 3, in the returning and the span form of each function; out has
// 4 elements, so the span forms ask for 4 too. The refusal has to be an exception, as an abort
// would end the whole test program.
TEST(WrapperArguments, SampleLargerThanPopulationThrowsInsteadOfAborting)
{
    std::vector<int> out(4);
    DrawCount drawn;
    EXPECT_THROW(variates::ordered_sample(3, 4), std::invalid_argument);
    EXPECT_THROW(variates::sample(3, 4), std::invalid_argument);
    EXPECT_THROW(variates::ordered_sample(out, 3), std::invalid_argument);
    EXPECT_THROW(variates::sample(out, 3), std::invalid_argument);
    EXPECT_EQ(drawn(), 0);
}

TEST(MatrixHelpers, CholeskyFactorReproducesTheMatrix)
{
    const variates::Matrix covariance(3, {4.0, 2.0, -2.0, 2.0, 5.0, 1.0, -2.0, 1.0, 6.0});
    const variates::Matrix factor = variates::cholesky_lower(covariance);
    // The expected values are exact in binary: sqrt(4) = 2, 2 / 2 = 1 and sqrt(5 - 1 * 1) = 2, so
    // they are compared without a tolerance. The entries above the diagonal must come out as
    // zeros, not as leftovers of the covariance.
    EXPECT_EQ(factor(0, 0), 2.0);
    EXPECT_EQ(factor(1, 0), 1.0);
    EXPECT_EQ(factor(1, 1), 2.0);
    EXPECT_EQ(factor(0, 1), 0.0);
    EXPECT_EQ(factor(0, 2), 0.0);
    EXPECT_EQ(factor(1, 2), 0.0);
    const variates::Matrix product = variates::times_transpose(factor);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(product(i, j), covariance(i, j), 1e-14) << i << ", " << j;
}

// In the first matrix the second pivot is 1 - 2 * 2 = -3, which has no real root. In the second
// the first pivot is 0, so a matrix that is only semidefinite has to be refused too.
TEST(MatrixHelpers, CholeskyRejectsMatricesNotPositiveDefinite)
{
    EXPECT_THROW(variates::cholesky_lower(variates::Matrix(2, {1.0, 2.0, 2.0, 1.0})),
                 std::domain_error);
    EXPECT_THROW(variates::cholesky_lower(variates::Matrix(2, {0.0, 0.0, 0.0, 1.0})),
                 std::domain_error);
}
