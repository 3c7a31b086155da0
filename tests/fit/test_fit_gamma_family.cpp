/*
 * Checks the continuous generators related to the gamma distribution, and the Cauchy ones, against
 * exact distribution functions. The Fit table pairs each draw function with the cdf of the same
 * parameters, and one test body passes both to equiprobable_p. The remaining tests cover shapes so
 * small that variates round to 0 or land on the ends of [0, 1], where a continuous fit no longer
 * works; they count the exact values or halves and compare those counts with known probabilities.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/cauchy.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/inverse_gamma.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <functional>
#include <limits>

#include "case_name.h"
#include "goodness_of_fit.h"
#include "variates.h"

namespace {

using fit::cdf_of;
using fit::FitCase;

// Boost's gamma takes a scale, the reciprocal of the rate.
std::function<double(double)> gamma_cdf(double shape, double rate)
{
    // A rate of 4 becomes a scale of 0.25, so gamma_cdf(3.7, 4.0) has mean 3.7 * 0.25 = 0.925.
    return cdf_of(boost::math::gamma_distribution<double>(shape, 1.0 / rate));
}

// Adapts simul_chi_squared, which writes its variate through a pointer, to the value-returning
// form that FitCase::draw needs.
double chi_squared_of(int k)
{
    double x;
    simul_chi_squared(&x, k);
    return x;
}

}  // namespace

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, MatchesTheExactDistribution)
{
    const FitCase &c = GetParam();
    setseedrng(static_cast<int>(c.seed));
    EXPECT_GT(fit::equiprobable_p(c.draw, c.cdf, 100000), fit::kMinPValue);
}

// The parameters appear twice in each entry, in the draw and in the cdf, and must be changed
// together. Boost's exponential takes the rate, unlike its gamma, so 0.25 is passed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    GammaFamily, Fit,
    testing::Values(
        FitCase{"GammaSmallShape", 101, [] { return gammarng(0.3, 2.0); }, gamma_cdf(0.3, 2.0)},
        FitCase{"GammaShapeNearOne", 102, [] { return gammarng(0.97, 1.0); }, gamma_cdf(0.97, 1.0)},
        FitCase{"GammaShapeOne", 103, [] { return gammarng(1.0, 0.5); }, gamma_cdf(1.0, 0.5)},
        FitCase{"GammaShapeJustAboveOne", 104, [] { return gammarng(1.05, 1.0); },
                gamma_cdf(1.05, 1.0)},
        FitCase{"GammaLargeShape", 105, [] { return gammarng(3.7, 4.0); }, gamma_cdf(3.7, 4.0)},
        FitCase{"GammaHugeShape", 106, [] { return gammarng(5000.0, 1.0); },
                gamma_cdf(5000.0, 1.0)},
        FitCase{"InverseGamma", 107, [] { return invgammarng(2.5, 3.0); },
                cdf_of(boost::math::inverse_gamma_distribution<double>(2.5, 3.0))},
        FitCase{"BetaSmallShapes", 108, [] { return betarng(0.5, 0.5); },
                cdf_of(boost::math::beta_distribution<double>(0.5, 0.5))},
        FitCase{"BetaMixedShapes", 109, [] { return betarng(0.7, 3.0); },
                cdf_of(boost::math::beta_distribution<double>(0.7, 3.0))},
        FitCase{"BetaLargeShapes", 110, [] { return betarng(2.0, 5.0); },
                cdf_of(boost::math::beta_distribution<double>(2.0, 5.0))},
        FitCase{"GeneralisedBeta", 111, [] { return gbetarng(2.0, 5.0, -1.0, 3.0); },
                [](double x) {
                    // Maps [-1, 3] back onto [0, 1], so x = 1 becomes 0.5. Boost's beta cdf raises
                    // a domain error outside [0, 1], so a draw beyond the bounds does not pass
                    // unnoticed.
                    return cdf(boost::math::beta_distribution<double>(2.0, 5.0), (x + 1.0) / 4.0);
                }},
        FitCase{"ChiSquaredOne", 112, [] { return chi_squared_of(1); },
                cdf_of(boost::math::chi_squared_distribution<double>(1.0))},
        FitCase{"ChiSquaredThree", 113, [] { return chi_squared_of(3); },
                cdf_of(boost::math::chi_squared_distribution<double>(3.0))},
        FitCase{"ChiSquaredTwenty", 114, [] { return chi_squared_of(20); },
                cdf_of(boost::math::chi_squared_distribution<double>(20.0))},
        FitCase{"Exponential", 115, [] { return exponentialrng(0.25); },
                cdf_of(boost::math::exponential_distribution<double>(0.25))},
        FitCase{"StandardCauchy", 116, [] { return stdcauchyrng(); },
                cdf_of(boost::math::cauchy_distribution<double>(0.0, 1.0))},
        FitCase{"Cauchy", 117, [] { return cauchyrng(-2.0, 0.5); },
                cdf_of(boost::math::cauchy_distribution<double>(-2.0, 0.5))}),
    CaseName());

// With shape 1e-3 about half the variates lie below 2^-1075, half the
// smallest subnormal, and round to exactly 0; the rest must still follow the
// distribution.
TEST(FitTinyShape, ZerosAndTheRestFollowTheGammaDistribution)
{
    // The cutoff probability is computed through logarithms because 2^-1075 itself would round to
    // 0. Here the exponent is about -0.745, which gives a probability of about 0.475.
    const double shape = 1e-3;
    // P(X < t) = t^a / Gamma(a + 1) up to a relative O(t); t is no double.
    const double below_zero_cutoff =
        std::exp(shape * (-1075.0 * std::log(2.0)) - boost::math::lgamma(shape + 1.0));
    setseedrng(118);
    const long count = 100000;
    long zeros = 0;
    std::vector<long> observed(50, 0);
    for (long i = 0; i < count; ++i) {
        const double x = gammarng(shape, 1.0);
        // Zeros form a point mass that no continuous cdf can spread over cells, so they are
        // counted apart and compared with their own expected number.
        if (x == 0.0) {
            ++zeros;
            continue;
        }
        // The cdf of the nonzero part, rescaled onto (0, 1).
        const double p =
            (boost::math::gamma_p(shape, x) - below_zero_cutoff) / (1.0 - below_zero_cutoff);
        // A cdf value of 0.8 rescales to about 0.619 and lands in cell 30. The clamp keeps p = 1,
        // which would give index 50, and a p rounded below 0 inside the 50 cells.
        ++observed[std::min(49, std::max(0, static_cast<int>(p * 50)))];
    }
    const double expected = below_zero_cutoff * count;
    // The number of zeros is binomial, so the tolerance is four standard deviations: about 632
    // around an expected 47,494.
    EXPECT_NEAR(zeros, expected, 4.0 * std::sqrt(expected * (1.0 - below_zero_cutoff)));
    EXPECT_GT(fit::chi_square_p(observed, std::vector<double>(50, 1.0 / 50)), fit::kMinPValue);
}

// Beta(1e-4, 1e-4) is all but a fair coin between 0 and 1; both gamma
// variates underflow in about a quarter of the draws.
TEST(FitTinyShape, BetaSplitsEvenlyBetweenItsEnds)
{
    setseedrng(119);
    const long count = 40000;
    // Equal shapes make the distribution symmetric about 0.5, hence equal expected halves. A NaN
    // compares false and would be counted in the upper half, so a large share of NaN draws would
    // upset the balance.
    std::vector<long> halves(2, 0);
    for (long i = 0; i < count; ++i)
        ++halves[betarng(1e-4, 1e-4) < 0.5 ? 0 : 1];
    EXPECT_GT(fit::chi_square_p(halves, {0.5, 0.5}), fit::kMinPValue);
}

// Below shapes of 1e-308 the gamma variates vanish in every draw, and
// beta(a, b) falls on 1 when -log g1 ~ Exp(rate a) is the smaller of the two,
// with probability a / (a + b), and otherwise on 0.
struct VanishingShapes {
    const char *name;
    unsigned seed;
    double a, b;
};

// VanishingShapes is declared at global scope, so its printer must be there too for GoogleTest to
// find it.
void PrintTo(const VanishingShapes &c, std::ostream *os)
{
    *os << c.name;
}

class FitVanishingShapes : public testing::TestWithParam<VanishingShapes> {};

TEST_P(FitVanishingShapes, BetaFallsOnOneByTheShapeRatio)
{
    const VanishingShapes &c = GetParam();
    setseedrng(c.seed);
    const long count = 40000;
    std::vector<long> ends(2, 0);
    // Counts whatever is neither 0 nor 1, which includes NaN, since NaN fails both comparisons.
    long between = 0;  // ties of equal variates, 0.5, have odds of 2^-31
    for (long i = 0; i < count; ++i) {
        const double x = betarng(c.a, c.b);
        if (x == 0.0 || x == 1.0)
            ++ends[x == 0.0 ? 0 : 1];
        else
            ++between;
    }
    EXPECT_EQ(between, 0);
    // For shapes 1e-308 and 2e-308 this is 1/3, so about 13,333 of the 40,000 draws should be 1.
    // Index 0 of ends holds the zeros, which is why 1 - one comes first below.
    const double one = c.a / (c.a + c.b);
    EXPECT_GT(fit::chi_square_p(ends, {1.0 - one, one}), fit::kMinPValue);
}

// The smallest positive double, 2^-1074. Its small multiples are exact, so the shapes 1 and 3
// times this value give a ratio of exactly 1/4.
constexpr double kSmallestShape = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Shapes, FitVanishingShapes,
    testing::Values(VanishingShapes{"Near1e308", 120, 1e-308, 2e-308},
                    VanishingShapes{"AtTheSmallestNormal", 121, std::numeric_limits<double>::min(),
                                    std::numeric_limits<double>::min()},
                    VanishingShapes{"Subnormal", 122, 1e-310, 3e-310},
                    VanishingShapes{"Smallest", 123, kSmallestShape, 3 * kSmallestShape}),
    CaseName());
