#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "case_name.h"
#include "scripted_rand.h"
#include "under_valgrind.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kHalf = 1 << 30;
constexpr int kQuarter = 1 << 29;

}  // namespace

struct BetaShapes {
    const char *name;
    double a, b;
};

void PrintTo(const BetaShapes &c, std::ostream *os)
{
    *os << c.name;
}

class BetaFromGammas : public testing::TestWithParam<BetaShapes> {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_P(BetaFromGammas, IsTheRatioOfTwoSuccessiveGammaVariates)
{
    const BetaShapes &c = GetParam();
    for (int seed : {3, 4}) {
        scripted::empty_pair_cache();
        setseedrng(seed);
        const double g1 = gammarng(c.a, 1.0);
        const double g2 = gammarng(c.b, 1.0);
        const double next = uniformrng();

        scripted::empty_pair_cache();
        setseedrng(seed);
        double beta;
        simul_beta(&beta, c.a, c.b);
        EXPECT_EQ(beta, g1 / (g2 + g1)) << "seed " << seed;
        EXPECT_EQ(uniformrng(), next) << "seed " << seed;
    }
}

TEST_P(BetaFromGammas, GeneralisedBetaMapsTheBetaVariate)
{
    const BetaShapes &c = GetParam();
    setseedrng(9);
    const double beta = betarng(c.a, c.b);
    const struct {
        double lower, upper, expected;
    } maps[] = {
        {0.0, 1.0, beta},
        {2.0, 2.0, 2.0},
        {-1.0, 3.0, 4.0 * beta + -1.0},
        {5.0, 1.0, -4.0 * beta + 5.0},  // reversed ends mirror
    };
    for (const auto &m : maps) {
        scripted::empty_pair_cache();
        setseedrng(9);
        EXPECT_EQ(gbetarng(c.a, c.b, m.lower, m.upper), m.expected) << m.lower << ".." << m.upper;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BetaFromGammas,
                         testing::Values(BetaShapes{"BothSmall", 0.3, 0.7},
                                         BetaShapes{"BothLarge", 2.0, 5.5},
                                         BetaShapes{"OneAndSmall", 1.0, 0.5},
                                         BetaShapes{"LargeAndSmall", 3.0, 0.2}),
                         CaseName());

class Beta : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_F(Beta, AnInvalidShapeGivesNaNButTheValidShapeIsStillDrawn)
{
    for (const BetaShapes &c :
         {BetaShapes{"FirstInvalid", 0.0, 0.5}, BetaShapes{"SecondInvalid", 0.5, -1.0},
          BetaShapes{"SecondNaN", 0.5, kNaN}}) {
        RandScript script{kHalf, kHalf};  // one GS trial for the shape 0.5
        EXPECT_TRUE(std::isnan(betarng(c.a, c.b))) << c.name;
    }
    DrawCount drawn;
    EXPECT_TRUE(std::isnan(betarng(kNaN, -2.0)));
    double x;
    simul_gen_beta(&x, -1.0, 0.0, 0.0, 1.0);
    EXPECT_TRUE(std::isnan(x));
    EXPECT_EQ(drawn(), 0);
}

TEST_F(Beta, NaNEndsGiveNaN)
{
    setseedrng(2);
    EXPECT_TRUE(std::isnan(gbetarng(2.0, 3.0, kNaN, 1.0)));
    EXPECT_TRUE(std::isnan(gbetarng(2.0, 3.0, 0.0, kNaN)));
}

// With shape 1e-4 a first uniform of 0.25 or 0.5 makes the gamma variate
// underflow to exactly 0; the shape 0.5 trial {0.5, 0.5} gives 0.35.
TEST_F(Beta, AVanishingGammaVariateGivesAnEnd)
{
    {
        RandScript script{kQuarter, kHalf, kHalf, kHalf};
        EXPECT_EQ(betarng(1e-4, 0.5), 0.0);
    }
    {
        RandScript script{kHalf, kHalf, kQuarter, kHalf};
        EXPECT_EQ(betarng(0.5, 1e-4), 1.0);
    }
}

TEST_F(Beta, TwoVanishingGammaVariatesAreComparedByTheirLogarithms)
{
    {
        RandScript script{kHalf, kHalf, kHalf, kHalf};
        EXPECT_EQ(betarng(1e-4, 1e-4), 0.5);
    }
    {
        // g2 / g1 = ((2^30 + 1) / 2^30)^10000 in exact arithmetic. Each
        // logarithm, near -6931, carries a rounding error of about 1e-12,
        // as the variate itself would where it does not underflow.
        RandScript script{kHalf, kHalf, kHalf + 1, kHalf};
        const double ratio = std::exp(1e4 * std::log1p(0x1p-30));
        EXPECT_NEAR(betarng(1e-4, 1e-4), 1.0 / (1.0 + ratio), 1e-11);
    }
    {
        // Logarithms -6931 and -13863: the first variate dominates.
        RandScript script{kHalf, kHalf, kQuarter, kHalf};
        EXPECT_EQ(betarng(1e-4, 1e-4), 1.0);
    }
    {
        RandScript script{kHalf, kHalf, kHalf, kHalf};
        EXPECT_EQ(gbetarng(1e-4, 1e-4, 2.0, 2.0), 2.0);
    }
}

TEST_F(Beta, TinyShapesNeverGiveNaN)
{
    setseedrng(17);
    for (int i = 0; i < 20000; ++i) {
        const double x = betarng(1e-3, 2e-3);
        ASSERT_GE(x, 0.0) << "draw " << i;
        ASSERT_LE(x, 1.0) << "draw " << i;
    }
}

// Below shapes of about 1e-308 the logarithm (1 / shape) * log p of a
// vanished variate p^(1/shape) overflows to -inf, and for a subnormal shape
// 1 / shape is itself inf. The variates still compare as log p / shape: with
// p = 2^-i that is -i log 2 / shape. Each shape takes one GS trial, whose
// second uniform always accepts the vanished variate.
struct VanishingDraws {
    const char *name;
    double a, b;
    int power1, power2;  // p1 = 2^-power1, p2 = 2^-power2
    double expected;
};

void PrintTo(const VanishingDraws &c, std::ostream *os)
{
    *os << c.name;
}

// Shapes below 1 draw no normals: the pair cache plays no part.
class BetaBelowTheDoubleLogarithms : public testing::TestWithParam<VanishingDraws> {};

TEST_P(BetaBelowTheDoubleLogarithms, ComparesLogPOverTheShape)
{
    if (RUNNING_ON_VALGRIND)
        GTEST_SKIP() << "valgrind computes long double as double: these logarithms overflow";
    const VanishingDraws &c = GetParam();
    RandScript script{1 << (31 - c.power1), kHalf, 1 << (31 - c.power2), kHalf};
    EXPECT_EQ(betarng(c.a, c.b), c.expected);
}

constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Draws, BetaBelowTheDoubleLogarithms,
    testing::Values(
        // -4 log 2 / 1e-308 on both sides: a tie, g1 = g2.
        VanishingDraws{"EqualDrawsTie", 1e-308, 1e-308, 4, 4, 0.5},
        VanishingDraws{"LargerFirstVariate", 1e-308, 1e-308, 4, 5, 1.0},
        VanishingDraws{"LargerSecondVariate", 1e-308, 1e-308, 5, 4, 0.0},
        // -8 log 2 / 2e-308 = -4 log 2 / 1e-308: a tie again.
        VanishingDraws{"DoubledShapeSquaredBaseTie", 1e-308, 2e-308, 4, 8, 0.5},
        // -7 log 2 / 2e-308 is above -4 log 2 / 1e-308, though p2 < p1.
        VanishingDraws{"DoubledShapeOutweighsSmallerBase", 1e-308, 2e-308, 4, 7, 0.0},
        VanishingDraws{"SubnormalTie", 1e-310, 1e-310, 1, 1, 0.5},
        VanishingDraws{"SmallestShapesTie", kSmallest, kSmallest, 1, 1, 0.5},
        VanishingDraws{"SmallestShapesLargerFirst", kSmallest, kSmallest, 1, 2, 1.0},
        VanishingDraws{"SmallestAndTwiceSmallestTie", kSmallest, 2 * kSmallest, 1, 2, 0.5},
        // One logarithm overflows, the other (-log 2 * 1e300) does not: their
        // double difference is +inf, and the result 0 stands as before.
        VanishingDraws{"OneLogarithmFinite", 1e-310, 1e-300, 1, 1, 0.0}),
    CaseName());

TEST_F(Beta, ShapesDownToTheSmallestSubnormalNeverGiveNaN)
{
    const double shapes[] = {1e-300, 1e-307, 1e-308,   std::numeric_limits<double>::min(),
                             1e-310, 1e-320, kSmallest};
    if (RUNNING_ON_VALGRIND)
        GTEST_SKIP() << "valgrind computes long double as double: these logarithms overflow";
    setseedrng(23);
    for (double a : shapes)
        for (double b : shapes)
            for (int i = 0; i < 2000; ++i) {
                const double x = betarng(a, b);
                ASSERT_GE(x, 0.0) << a << ", " << b << ", draw " << i;
                ASSERT_LE(x, 1.0) << a << ", " << b << ", draw " << i;
            }
}
