#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::rand_for;

namespace {

constexpr double kInf = INFINITY;
constexpr double kSwitchWidth = 2.5066282746310002;

// rand() values giving x = -0.5 and y = 0.25 in the polar method: the first
// normal delivered is 0.25 * kF, the one held is -0.5 * kF.
const int kRandX = rand_for(0.25);
const int kRandY = rand_for(0.625);
const double kS = 0.5 * 0.5 + 0.25 * 0.25;
const double kF = std::sqrt((std::log(kS) * -2.0) / kS);

double truncated(double mean, double sd, double lower, double upper)
{
    double x;
    simul_2sdtranc_normal(&x, mean, sd, lower, upper);
    return x;
}

double alpha_for(double lo)
{
    return (std::sqrt(lo * lo + 4.0) + lo) * 0.5;
}

// What one try of each proposal yields from its first uniform.
double exponential_try(double lo, double u)
{
    return lo - (1.0 / alpha_for(lo)) * std::log(u);
}

double uniform_try(double lo, double hi, double u)
{
    return (hi - lo) * u + lo;
}

}  // namespace

class TruncatedNormal : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

// ---- Each proposal, pinned try by try ----

TEST_F(TruncatedNormal, UniformProposalAroundZeroRetriesUntilAccepted)
{
    // [1, 5] with mean 3 and sd 2 is [-1, 1]: z = 0.5 has ratio exp(-0.125),
    // about 0.8825, rejected by 0.90625 and accepted (for z = -0.5) by 0.875.
    RandScript script{rand_for(0.75), rand_for(0.90625), rand_for(0.25), rand_for(0.875)};
    EXPECT_EQ(truncated(3.0, 2.0, 1.0, 5.0), 2.0);
}

TEST_F(TruncatedNormal, UniformProposalAboveZeroUsesTheRatioFromLo)
{
    // [2, 2.25] is too narrow for the exponential proposal. z = 2.125 has
    // ratio exp(0.5 * (4 - 2.125^2)), about 0.7727.
    RandScript script{rand_for(0.5), rand_for(0.8125), rand_for(0.5), rand_for(0.75)};
    EXPECT_EQ(truncated(0.0, 1.0, 2.0, 2.25), 2.125);
}

TEST_F(TruncatedNormal, ExponentialProposalDropsATryAtHiAfterOneUniform)
{
    // hi is exactly the proposal of u = 2^-5, which must be dropped without a
    // second uniform. The next try (ratio about 0.982) is rejected by
    // 127/128, the third accepted.
    const double hi = exponential_try(1.0, 0x1p-5);
    RandScript script{rand_for(0x1p-5), rand_for(0.5), rand_for(0.9921875), rand_for(0.5),
                      rand_for(0.5)};
    EXPECT_EQ(truncated(0.0, 1.0, 1.0, hi), exponential_try(1.0, 0.5));
}

TEST_F(TruncatedNormal, WideIntervalDrawsNormalsUntilOneFits)
{
    {
        // 0.25 * kF (about 0.68) lies above 0.5; its held partner fits.
        RandScript script{kRandX, kRandY};
        EXPECT_EQ(truncated(1.0, 2.0, -5.0, 2.0), -0.5 * kF * 2.0 + 1.0);
    }
    DrawCount drawn;
    normalrng();
    EXPECT_GT(drawn(), 0) << "the held normal was not used";
}

TEST_F(TruncatedNormal, NormalProposalIncludesBothEndsAndStartsWithTheHeldNormal)
{
    {
        RandScript script{kRandX, kRandY};
        EXPECT_EQ(truncated(0.0, 1.0, -3.0, 0.25 * kF), 0.25 * kF);
    }
    RandScript nothing{};
    EXPECT_EQ(truncated(0.0, 1.0, -0.5 * kF, 3.0), -0.5 * kF);
}

TEST_F(TruncatedNormal, SwitchWidthItselfTakesNormalDraws)
{
    const double below = std::nextafter(kSwitchWidth, 0.0);
    {
        RandScript script{kRandX, kRandY};
        EXPECT_EQ(truncated(0.0, 1.0, 0.0, kSwitchWidth), 0.25 * kF);
    }
    scripted::empty_pair_cache();
    RandScript script{kRandX, kRandY};
    EXPECT_EQ(truncated(0.0, 1.0, 0.0, below), below * 0.25);
}

// ---- Intervals whose first try is accepted: u1 = u2 = 0.5 ----

namespace {

struct PinnedCase {
    const char *name;
    double mean, sd, lower, upper;
    double expected;
};

void PrintTo(const PinnedCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class TruncatedNormalOneTry : public testing::TestWithParam<PinnedCase> {};

TEST_P(TruncatedNormalOneTry, TakesExactlyTwoUniforms)
{
    const PinnedCase &c = GetParam();
    RandScript script{rand_for(0.5), rand_for(0.5)};
    EXPECT_EQ(truncated(c.mean, c.sd, c.lower, c.upper), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncatedNormalOneTry,
    testing::Values(
        PinnedCase{"UniformAroundZero", 0.0, 1.0, -1.0, 1.5, 0.25},
        PinnedCase{"UniformAboveZero", 0.0, 1.0, 0.5, 1.0, 0.75},
        PinnedCase{"ExponentialAboveZero", 0.0, 1.0, 1.0, 3.0, exponential_try(1.0, 0.5)},
        PinnedCase{"ExponentialOneSided", 0.0, 1.0, 2.0, kInf, exponential_try(2.0, 0.5)},
        // Past lo of about 37.66 the choice is made without overflow; the bare
        // test would take the uniform proposal for both.
        PinnedCase{"FarTailNarrowIsUniform", 0.0, 1.0, 40.0, 40.01, uniform_try(40.0, 40.01, 0.5)},
        PinnedCase{"FarTailBandIsExponential", 0.0, 1.0, 50.0, 51.0, exponential_try(50.0, 0.5)},
        PinnedCase{"FarTailOneSided", 0.0, 1.0, 1000.0, kInf, exponential_try(1000.0, 0.5)},
        PinnedCase{"PointAtTheMean", 3.0, 2.0, 3.0, 3.0, 3.0},
        PinnedCase{"PointAboveTheMean", 3.0, 2.0, 4.2, 4.2, ((4.2 - 3.0) / 2.0) * 2.0 + 3.0},
        PinnedCase{"PointBelowTheMean", 3.0, 2.0, 1.5, 1.5, ((1.5 - 3.0) / 2.0) * 2.0 + 3.0},
        PinnedCase{"PointFarOut", 0.0, 1.0, 60.0, 60.0, 60.0}),
    CaseName());

// ---- The mirror identity ----

namespace {

struct Interval {
    const char *name;
    double lower, upper;
};

void PrintTo(const Interval &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class TruncatedNormalMirror : public testing::TestWithParam<Interval> {};

TEST_P(TruncatedNormalMirror, NegatedBoundsGiveNegatedVariatesFromTheSameDraws)
{
    const Interval &c = GetParam();
    std::vector<double> direct;
    setseedrng(31);
    DrawCount direct_drawn;
    for (int i = 0; i < 200; ++i)
        direct.push_back(truncated(0.0, 1.0, c.lower, c.upper));
    const long direct_draws = direct_drawn();

    setseedrng(31);
    DrawCount mirrored_drawn;
    for (double x : direct)
        ASSERT_EQ(truncated(0.0, 1.0, -c.upper, -c.lower), -x);
    EXPECT_EQ(mirrored_drawn(), direct_draws);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncatedNormalMirror,
    testing::Values(Interval{"Uniform", 0.5, 1.0}, Interval{"Exponential", 1.0, 3.0},
                    Interval{"OneSided", 3.0, kInf}, Interval{"FarTailNarrow", 40.0, 40.01},
                    Interval{"FarTailBand", 50.0, 51.0}, Interval{"FarTailOneSided", 1000.0, kInf},
                    Interval{"Point", 60.0, 60.0}),
    CaseName());

// ---- Every result lies in [lower, upper], promptly ----

// mean 3 and sd 2 map the standardised bounds back exactly, so a result
// outside [lower, upper] is a fault, not rounding.
class TruncatedNormalBounds : public testing::TestWithParam<Interval> {};

TEST_P(TruncatedNormalBounds, ResultsStayInsideWithFewDraws)
{
    const Interval &c = GetParam();
    setseedrng(7);
    DrawCount drawn;
    const int count = 2000;
    for (int i = 0; i < count; ++i) {
        const double x = truncated(3.0, 2.0, c.lower, c.upper);
        ASSERT_TRUE(std::isfinite(x)) << x;
        ASSERT_GE(x, c.lower);
        ASSERT_LE(x, c.upper);
    }
    // The best proposal accepts at least about half its tries.
    EXPECT_LT(drawn(), 6L * count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncatedNormalBounds,
    testing::Values(Interval{"FromBelowTheMeanUp", 1.0, kInf}, Interval{"FromTheMeanUp", 3.0, kInf},
                    Interval{"FromAboveTheMeanUp", 5.0, kInf},
                    Interval{"UpToAboveTheMean", -kInf, 5.0}, Interval{"UpToTheMean", -kInf, 3.0},
                    Interval{"UpToBelowTheMean", -kInf, 1.0}, Interval{"WholeLine", -kInf, kInf},
                    Interval{"JustPastTheSwitchWidth", 3.0, 3.0 + 2.0 * kSwitchWidth},
                    // E1 has overflowed, E2 not yet: the bare test would take
                    // the exponential proposal, which rarely lands inside.
                    Interval{"JustPastTheOverflow", 3.0 + 2.0 * 37.664, 3.0 + 2.0 * 37.6641},
                    Interval{"FarTailBand", 3.0 + 2.0 * 50.0, 3.0 + 2.0 * 51.0},
                    Interval{"FarTailBelow", 3.0 - 2.0 * 51.0, 3.0 - 2.0 * 50.0},
                    Interval{"FarTailOneSided", 3.0 + 2.0 * 1000.0, kInf},
                    Interval{"FarTailOneSidedBelow", -kInf, 3.0 - 2.0 * 1000.0}),
    CaseName());

// A mean and sd near the top of the double range: z lies in [lo, hi], but
// z * sd overflows on the way back. The bound it passed is returned.
TEST(TruncatedNormalExtremes, OverflowingMappingGivesTheBound)
{
    setseedrng(3);
    for (int i = 0; i < 100; ++i) {
        const double x = truncated(DBL_MAX, 5.8059401322612183e+165, -12.5, 0.0);
        ASSERT_TRUE(std::isfinite(x)) << x;
        ASSERT_LE(std::fabs(x), 1e-9 * DBL_MAX) << x;
    }
}

// ---- Calls that draw nothing ----

class TruncatedNormalWithoutDrawing : public testing::TestWithParam<PinnedCase> {};

TEST_P(TruncatedNormalWithoutDrawing, GivesItsResultAtOnce)
{
    const PinnedCase &c = GetParam();
    RandScript nothing{};
    const double x = truncated(c.mean, c.sd, c.lower, c.upper);
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(x)) << x;
    else
        EXPECT_EQ(x, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncatedNormalWithoutDrawing,
    testing::Values(
        // Standardised bounds whose square overflows give the near bound.
        PinnedCase{"FarAbove", 0.0, 1.0, 1e200, 1e201, 1e200},
        PinnedCase{"FarBelow", 0.0, 1.0, -kInf, -1e200, -1e200},
        PinnedCase{"PointFarAbove", 0.0, 1.0, 1e200, 1e200, 1e200},
        PinnedCase{"StandardisingOverflowsAbove", 0.0, 1e-300, 1e300, kInf, 1e300},
        PinnedCase{"StandardisingOverflowsBelow", 0.0, 1e-300, -1e300, -1e300, -1e300},
        // Arguments that describe no distribution give NaN.
        PinnedCase{"ZeroSdMeanOutside", 0.0, 0.0, 1.0, 2.0, NAN},
        PinnedCase{"ZeroSdMeanInside", 0.0, 0.0, -1.0, 1.0, NAN},
        PinnedCase{"NegativeSd", 0.0, -1.0, -1.0, 1.0, NAN},
        PinnedCase{"InfiniteSd", 0.0, kInf, -1.0, 1.0, NAN},
        PinnedCase{"InfiniteMean", kInf, 1.0, -1.0, 1.0, NAN},
        PinnedCase{"LowerAboveUpper", 0.0, 1.0, 2.0, 1.0, NAN},
        PinnedCase{"NaNMean", NAN, 1.0, -1.0, 1.0, NAN},
        PinnedCase{"NaNSd", 0.0, NAN, -1.0, 1.0, NAN},
        PinnedCase{"NaNLower", 0.0, 1.0, NAN, 1.0, NAN},
        PinnedCase{"NaNUpper", 0.0, 1.0, -1.0, NAN, NAN},
        PinnedCase{"PointAtPlusInfinity", 0.0, 1.0, kInf, kInf, NAN},
        PinnedCase{"PointAtMinusInfinity", 0.0, 1.0, -kInf, -kInf, NAN}),
    CaseName());
