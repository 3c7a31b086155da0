/*
 * Checks normal and uniform generators against their distributions at fixed seeds. The continuous
 * ones go through fit::equiprobable_p with a distribution function, while die throws are counted
 * by face and passed to fit::chi_square_p.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>

#include "goodness_of_fit.h"
#include "variates.h"

TEST(Fit, StandardNormal)
{
    setseedrng(20261220);
    const boost::math::normal normal;
    const double p = fit::equiprobable_p([] { return normalrng(); },
                                         [&](double x) { return cdf(normal, x); }, 200000);
    EXPECT_GT(p, fit::kMinPValue);
}

TEST(Fit, NormalWithMeanAndSd)
{
    setseedrng(4242);
    const boost::math::normal normal(3.0, 2.0);
    const double p = fit::equiprobable_p(
        [] {
            double x;
            simul_normal(&x, 3.0, 2.0);
            return x;
        },
        [&](double x) { return cdf(normal, x); }, 100000);
    EXPECT_GT(p, fit::kMinPValue);
}

TEST(Fit, ContinuousUniform)
{
    setseedrng(8);
    // The interval is 8 wide and starts at -2, so x = 2 maps to 0.5.
    const double p = fit::equiprobable_p(
        [] {
            double x;
            simul_cont_uniform(&x, -2.0, 6.0);
            return x;
        },
        [](double x) { return (x + 2.0) / 8.0; }, 100000);
    EXPECT_GT(p, fit::kMinPValue);
}

TEST(Fit, DiscreteUniformDie)
{
    setseedrng(6);
    // Face k is counted in cell k - 1, with 10000 throws expected in each.
    std::vector<long> counts(6, 0);
    for (int i = 0; i < 60000; ++i)
        ++counts[integerrng(1, 6) - 1];
    EXPECT_GT(fit::chi_square_p(counts, std::vector<double>(6, 1.0 / 6)), fit::kMinPValue);
}
