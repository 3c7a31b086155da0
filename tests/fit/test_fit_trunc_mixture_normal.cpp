/*
 * Compares draws of simul_2sdtranc_normal and mixnormalrng with distribution functions computed
 * through Boost. Each test fixes the seed, hands fit::equiprobable_p a sampler and a distribution
 * function, and requires the p-value to exceed fit::kMinPValue. In the truncated cases the bounds
 * are standardised once, and each draw is standardised the same way before the cdf sees it.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

#include <cfloat>
#include <cmath>
#include <string>

#include "goodness_of_fit.h"
#include "variates.h"

namespace {

constexpr double kInf = INFINITY;

// Distribution function of the standard normal truncated to [lo, hi], in
// long double so that the tail masses stay representable out to about 150
// sds; above zero it works with upper-tail masses, which do not cancel there.
class TruncatedNormalCdf {
public:
    TruncatedNormalCdf(double lo, double hi) : upper_side_(lo > 0)
    {
        // tail() reads upper_side_, so the side has to be chosen first. An infinite bound needs no
        // special case: its tail is 0 or 1.
        mass_lo_ = tail(lo);
        mass_ = upper_side_ ? mass_lo_ - tail(hi) : tail(hi) - mass_lo_;
    }

    double operator()(double z) const
    {
        // z must lie in [lo, hi]; nothing is clamped. The ratio is taken before narrowing, because
        // the masses at 100 sds are far below the smallest double.
        const long double inside = upper_side_ ? mass_lo_ - tail(z) : tail(z) - mass_lo_;
        return static_cast<double>(inside / mass_);
    }

private:
    // Mass above x on the upper side, below x otherwise.
    long double tail(double x) const
    {
        const boost::math::normal_distribution<long double> normal;
        return upper_side_ ? cdf(complement(normal, static_cast<long double>(x)))
                           : cdf(normal, static_cast<long double>(x));
    }

    bool upper_side_;
    long double mass_lo_, mass_;
};

// valgrind runs long double arithmetic at double precision, where the tail
// masses of the far-tail cases underflow.
bool long_double_is_wider_than_double()
{
    // Volatile keeps the sum from being folded at build time, so it shows the precision the
    // running process really has.
    volatile long double one = 1.0L;
    return one + LDBL_EPSILON != one;
}

struct TruncatedCase {
    const char *name;
    double mean, sd, lower, upper;
};

// gtest finds this through the argument's namespace, so it must stay beside TruncatedCase.
void PrintTo(const TruncatedCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class FitTruncatedNormal : public testing::TestWithParam<TruncatedCase> {};

TEST_P(FitTruncatedNormal, MatchesTheTruncatedDistribution)
{
    const TruncatedCase &c = GetParam();
    // With mean 3 and sd 2 the bounds 2 and 5 become -0.5 and 1; an infinite bound stays infinite.
    const double lo = (c.lower - c.mean) / c.sd, hi = (c.upper - c.mean) / c.sd;
    // The bound nearer the mean decides: the three FarTail cases lie 40 or more sds out, the
    // others have a bound within 3.
    if (std::fmin(std::fabs(lo), std::fabs(hi)) > 30.0 && !long_double_is_wider_than_double())
        GTEST_SKIP() << "the exact far-tail cdf needs long double wider than double";
    const TruncatedNormalCdf cdf(lo, hi);
    setseedrng(20261221);
    const double p = fit::equiprobable_p(
        [&] {
            double x;
            simul_2sdtranc_normal(&x, c.mean, c.sd, c.lower, c.upper);
            return x;
        },
        [&](double x) { return cdf((x - c.mean) / c.sd); }, 50000);
    EXPECT_GT(p, fit::kMinPValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitTruncatedNormal,
    testing::Values(TruncatedCase{"NarrowAroundTheMean", 3.0, 2.0, 2.0, 5.0},
                    TruncatedCase{"WideAroundTheMean", 3.0, 2.0, -3.0, 9.0},
                    TruncatedCase{"OneSidedFromTheMean", 3.0, 2.0, 3.0, kInf},
                    TruncatedCase{"OneSidedFromBelowTheMean", 3.0, 2.0, -kInf, 4.0},
                    TruncatedCase{"OneSidedAboveTheMean", 3.0, 2.0, 5.0, kInf},
                    TruncatedCase{"OneSidedBelowTheMean", 3.0, 2.0, -kInf, -1.0},
                    TruncatedCase{"NarrowTail", 0.0, 1.0, 2.0, 2.25},
                    TruncatedCase{"ExponentialTail", 0.0, 1.0, 1.0, 3.0},
                    TruncatedCase{"FarTailNarrow", 0.0, 1.0, -40.1, -40.0},
                    TruncatedCase{"FarTailBand", 0.0, 1.0, 50.0, 51.0},
                    TruncatedCase{"FarTailOneSided", 0.0, 1.0, 100.0, kInf}),
    [](const testing::TestParamInfo<TruncatedCase> &info) { return std::string(info.param.name); });

TEST(FitMixtureNormal, MatchesTheMixtureDistribution)
{
    const double probs[] = {0.2, 0.5, 0.3};
    const double means[] = {-4.0, 0.0, 5.0};
    const double sds[] = {1.0, 0.5, 2.0};
    setseedrng(515);
    const double p =
        fit::equiprobable_p([&] { return mixnormalrng(3, probs, means, sds); },
                            [&](double x) {
                                // The weights sum to 1, so f rises from 0 to 1. At x = 0 the terms
                                // are about 0.2, 0.25 and 0.002, giving 0.452.
                                double f = 0.0;
                                for (int k = 0; k < 3; ++k)
                                    f += probs[k] * cdf(boost::math::normal(means[k], sds[k]), x);
                                return f;
                            },
                            200000);
    EXPECT_GT(p, fit::kMinPValue);
}
