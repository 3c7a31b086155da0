/*
 * Checks the Poisson generator at the limits between its methods. Inversion serves means below 5
 * with one uniform, multiplication serves means up to 1022 ln 2 with one uniform more than the
 * count, rejection takes two uniforms per trial, and means from 2^32 on give INT_MAX after one
 * uniform. Scripted values fix exact counts and ties, while seeded runs check how many draws each
 * method makes.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "case_name.h"
#include "draw_kinds.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

constexpr int kHalf = 1 << 30;

// exp(-mean) for these means is exactly 1/2 and 2^-9.
constexpr double kLn2 = 0.6931471805599453;
constexpr double kNineLn2 = 6.2383246250395077;

// A mean below 5 whose first two running sums are P = exp(-mean) and
// P + P * mean, the second of them 1580030168 * 2^-31 exactly.
constexpr double kMeanWithTieAtOne = 1.0000000008887178;
constexpr int kTieAtOne = 1580030168;

// 1022 ln 2, the largest mean served by the multiplication method.
constexpr double kLargestMultiplicationMean = 708.39641853226408;

struct ScriptedCase {
    const char *name;
    double mean;
    // The values are handed out in this order, one for each uniform.
    std::vector<int> rand_values;
    int expected;
};

void PrintTo(const ScriptedCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class PoissonScripted : public testing::TestWithParam<ScriptedCase> {};

TEST_P(PoissonScripted, GivesTheCountFromExactlyTheseDraws)
{
    const ScriptedCase &c = GetParam();
    RandScript script(c.rand_values);
    // No case expects -1, so a call that left the count unwritten would fail.
    int count = -1;
    simul_poisson(&count, c.mean);
    EXPECT_EQ(count, c.expected);
}

// Inversion returns the first count whose running sum is at least u: with mean ln 2 a uniform of
// 1/2 gives 0, and the next value up gives 1. Multiplication goes on until the product is strictly
// below exp(-mean). For mean 5 that limit is about 0.00674, so seven halves (0.0078) stay above
// it, the eighth (0.0039) ends it, and the count is 7. A product equal to 2^-9 goes on for one
// more uniform.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoissonScripted,
    testing::Values(
        ScriptedCase{"ZeroMean", 0.0, {INT_MAX}, 0},
        ScriptedCase{"NegativeMean", -3.0, {INT_MAX}, 0},
        ScriptedCase{"MinusInfinity", -INFINITY, {INT_MAX}, 0},
        ScriptedCase{"NaNMeanEndsTheProductAtOnce", std::nan(""), {INT_MAX}, 0},
        ScriptedCase{"InversionTieAtZero", kLn2, {kHalf}, 0},
        ScriptedCase{"InversionAboveZero", kLn2, {kHalf + 1}, 1},
        ScriptedCase{"InversionTieAtOne", kMeanWithTieAtOne, {kTieAtOne}, 1},
        ScriptedCase{"InversionAboveOne", kMeanWithTieAtOne, {kTieAtOne + 1}, 2},
        // exp(-1) lies between 790015084 and 790015085 times 2^-31.
        ScriptedCase{"InversionMeanOneBelowExpMinusOne", 1.0, {790015084}, 0},
        ScriptedCase{"InversionMeanOneAboveExpMinusOne", 1.0, {790015085}, 1},
        ScriptedCase{"InversionJustBelowFive", 4.99, {INT_MAX}, 24},
        ScriptedCase{"MultiplicationFirstUniformBelowLimit", 5.0, {1}, 0},
        ScriptedCase{"MultiplicationHalvesUntilBelowLimit",
                     5.0,
                     {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf},
                     7},
        ScriptedCase{"MultiplicationProductEqualToLimitGoesOn", kNineLn2, {1 << 22, kHalf}, 1},
        ScriptedCase{"MultiplicationProductJustBelowLimit", kNineLn2, {(1 << 22) - 1}, 0},
        ScriptedCase{"SaturatingMean", 0x1p32, {INT_MAX}, INT_MAX},
        ScriptedCase{"HugeMean", DBL_MAX, {1}, INT_MAX},
        ScriptedCase{"InfiniteMean", INFINITY, {1}, INT_MAX}),
    CaseName());

struct DrawCase {
    const char *name;
    double mean;
    Draws draws;
};

void PrintTo(const DrawCase &c, std::ostream *os)
{
    *os << c.name;
}

class PoissonDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(PoissonDraws, EndInRangeWithTheDocumentedDraws)
{
    const DrawCase &c = GetParam();
    setseedrng(1414);
    for (int i = 0; i < 300; ++i) {
        // A new counter in each round measures one call alone; the count is passed along because
        // the multiplication method's draws depend on it.
        DrawCount drawn;
        const int count = poissonrng(c.mean);
        ASSERT_GE(count, 0);
        ASSERT_TRUE(drew_as_documented(c.draws, drawn(), count));
    }
}

// The means sit on both sides of each change of method. Past 1022 ln 2, exp(-mean) would drop
// below 2^-1022, the smallest normal double. With a mean of INT_MAX about half of the counts would
// exceed an int, so a wrapped value would show up as negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoissonDraws,
    testing::Values(
        DrawCase{"InversionBelowFive", 4.99, Draws::kOne},
        DrawCase{"MultiplicationAtFive", 5.0, Draws::kCountPlusOne},
        DrawCase{"MultiplicationAt700", 700.0, Draws::kCountPlusOne},
        DrawCase{"MultiplicationAtLargestMean", kLargestMultiplicationMean, Draws::kCountPlusOne},
        DrawCase{"RejectionJustPastLargestMean", std::nextafter(kLargestMultiplicationMean, 1e9),
                 Draws::kTwoPerTrial},
        DrawCase{"RejectionWhereProductsUsedToLoop", 800.0, Draws::kTwoPerTrial},
        DrawCase{"RejectionMillion", 1e6, Draws::kTwoPerTrial},
        DrawCase{"RejectionBillion", 1e9, Draws::kTwoPerTrial},
        DrawCase{"RejectionSaturatingHalfTheTime", 2147483647.0, Draws::kTwoPerTrial},
        DrawCase{"RejectionBelowSaturatingMean", std::nextafter(0x1p32, 0.0), Draws::kTwoPerTrial},
        DrawCase{"Saturated", 1e12, Draws::kOne}),
    CaseName());

TEST(Poisson, ValueFormMatchesSimulFormOnEveryMethod)
{
    // One mean for each method, in order: inversion, multiplication, rejection and saturation.
    for (double mean : {2.5, 30.0, 1e5, 1e15}) {
        setseedrng(77);
        std::vector<int> simul(300);
        for (int &count : simul)
            simul_poisson(&count, mean);
        const double next = uniformrng();

        setseedrng(77);
        for (int count : simul)
            ASSERT_EQ(poissonrng(mean), count) << "mean = " << mean;
        // Equal counts alone could hide a different number of draws; the next uniform shows that
        // both forms stopped at the same place in the stream.
        EXPECT_EQ(uniformrng(), next);
    }
}
