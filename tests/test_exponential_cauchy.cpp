/*
 * Checks the exponential and Cauchy generators against closed-form values by scripting rand(),
 * where a value k stands for the uniform k / 2^31. The draw helpers script one value and return
 * what the simul form wrote, while some Cauchy tests call the value forms directly. Comparisons
 * are mostly exact, so expected values must round as the generators do.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "scripted_rand.h"
#include "variates.h"

using scripted::RandScript;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// As a rand() value this is the uniform 2^30 / 2^31 = 0.5 exactly.
constexpr int kHalf = 1 << 30;
constexpr double kPi15 = 3.14159265358979;

double draw_exponential(int k, double rate)
{
    RandScript script{k};
    double x;
    simul_exponential(&x, rate);
    return x;
}

double draw_cauchy(int k, double location, double scale)
{
    RandScript script{k};
    double x;
    simul_cauchy(&x, location, scale);
    return x;
}

}  // namespace

TEST(Exponential, InvertsOneUniform)
{
    EXPECT_EQ(draw_exponential(kHalf, 2.0), std::log(2.0) / 2.0);
    // The smallest nonzero uniform, 2^-31, gives -log(2^-31) = 31 log 2.
    EXPECT_DOUBLE_EQ(draw_exponential(1, 1.0), 31.0 * std::log(2.0));
    EXPECT_EQ(draw_exponential(INT_MAX, 1.0), -std::log1p(-0x1p-31));
    // With e = 2^-31, -log(1 - e) = e + e^2/2 + ..., so a result of just e would have lost the
    // second term.
    EXPECT_GT(draw_exponential(INT_MAX, 1.0), 0x1p-31);
}

TEST(Exponential, AppliesTheRateToAnyDouble)
{
    EXPECT_EQ(draw_exponential(kHalf, 0.0), kInf);
    EXPECT_EQ(draw_exponential(kHalf, kInf), 0.0);
    EXPECT_EQ(draw_exponential(kHalf, -2.0), -std::log(2.0) / 2.0);
    EXPECT_TRUE(std::isnan(draw_exponential(kHalf, kNaN)));
}

TEST(Cauchy, HalfGivesTheLocation)
{
    RandScript script{kHalf, kHalf};
    EXPECT_EQ(stdcauchyrng(), 0.0);
    EXPECT_EQ(cauchyrng(-7.5, 3.0), -7.5);
}

TEST(Cauchy, UsesPiToFifteenFigures)
{
    // At u = 0.75 the rounded constant and the double nearest pi give
    // different tangents, so this tells them apart.
    const double expected = std::tan((0.75 - 0.5) * kPi15);
    ASSERT_NE(expected, std::tan((0.75 - 0.5) * M_PI));
    RandScript script{3 << 29};
    EXPECT_EQ(stdcauchyrng(), expected);
}

TEST(Cauchy, ExtremeUniformsStayFinite)
{
    const double largest = std::tan((0.5 - 0x1p-31) * kPi15);
    // Close to pi/2 the tangent is about 2^31 / pi, or 6.8e8.
    EXPECT_NEAR(largest, 6.8e8, 0.05e8);
    // These uniforms, 1 - 2^-31 and 2^-31, lie symmetrically about 0.5, hence the exact negation.
    RandScript script{INT_MAX, 1};
    EXPECT_EQ(stdcauchyrng(), largest);
    EXPECT_EQ(stdcauchyrng(), -largest);
}

TEST(Cauchy, ScaleMultipliesThenLocationAdds)
{
    const int k = 5 << 27;  // u = 0.3125
    const double c = std::tan((0.3125 - 0.5) * kPi15);
    EXPECT_EQ(draw_cauchy(k, 1.5, 2.0), 2.0 * c + 1.5);
    EXPECT_EQ(draw_cauchy(k, 1.5, -2.0), 1.5 - 2.0 * c);  // mirrored
    EXPECT_EQ(draw_cauchy(k, 1.5, 0.0), 1.5);
    EXPECT_TRUE(std::isnan(draw_cauchy(k, kNaN, 1.0)));
    EXPECT_TRUE(std::isnan(draw_cauchy(k, 0.0, kNaN)));
}
