/*
 * Feeds chosen rand() values to the uniform generators through RandScript and compares the results
 * exactly, since each uniform is rand() times 2^-31 and doubles hold that without rounding. The
 * continuous and discrete forms are then checked as arithmetic on one such uniform. Where a script
 * is not used, a seed fixes the stream, and reseeding must replay it; DrawCount tells how many
 * rand() calls were taken.
 */
#include <gtest/gtest.h>

#include <climits>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

TEST(UniformSource, RetriesWhenRandReturnsZero)
{
    RandScript script{0, 0, 5};
    double u = -1;
    gen_random_number(&u);
    EXPECT_EQ(u, 5 * 0x1p-31);
}

TEST(UniformSource, DeliversTheExtremesOfItsRange)
{
    // Zero is never delivered and INT_MAX falls 2^-31 short of 1, so callers may take the log of u
    // or of 1 - u.
    RandScript script{1, INT_MAX};
    EXPECT_EQ(uniformrng(), 0x1p-31);
    EXPECT_EQ(uniformrng(), 1.0 - 0x1p-31);
}

TEST(UniformSource, SeedingRepeatsTheStream)
{
    setseedrng(2024);
    double first[5];
    for (double &u : first)
        gen_random_number(&u);
    setseedrng(2024);
    for (double u : first)
        EXPECT_EQ(uniformrng(), u);
}

TEST(UniformSource, NegativeSeedReachesSrandBitForBit)
{
    setseedrng(-1);
    const double a = uniformrng();
    srand(0xffffffffu);
    EXPECT_EQ(uniformrng(), a);
}

TEST(UniformSource, ValueFormsMatchTheirSimulForms)
{
    setseedrng(99);
    DrawCount simul_drawn;
    double u;
    gen_random_number(&u);
    int k;
    simul_discr_uniform(&k, -3, 40);
    const long simul_calls = simul_drawn();
    // Drawn after both calls, so that the value forms must leave the stream at the same place.
    const double next = uniformrng();

    setseedrng(99);
    DrawCount value_drawn;
    EXPECT_EQ(uniformrng(), u);
    EXPECT_EQ(integerrng(-3, 40), k);
    EXPECT_EQ(value_drawn(), simul_calls);
    EXPECT_EQ(uniformrng(), next);
}

TEST(ContinuousUniform, ScalesAndShiftsOneUniform)
{
    double x;
    {
        // 1 << 30 gives u = 0.5, hence 2 + 0.5 * 3 = 3.5.
        RandScript script{1 << 30};
        simul_cont_uniform(&x, 2.0, 5.0);
        EXPECT_EQ(x, 3.5);
    }
    {
        RandScript script{12345};
        simul_cont_uniform(&x, 7.0, 7.0);
        EXPECT_EQ(x, 7.0);
    }
    {
        RandScript script{1 << 30};
        simul_cont_uniform(&x, 5.0, 1.0);  // mirrored interval
        EXPECT_EQ(x, 3.0);
    }
}

struct DiscreteUniformCase {
    const char *name;
    int a, b, rand_value, expected;
};

void PrintTo(const DiscreteUniformCase &c, std::ostream *os)
{
    *os << c.name;
}

class DiscreteUniform : public testing::TestWithParam<DiscreteUniformCase> {};

TEST_P(DiscreteUniform, FloorsTheScaledUniform)
{
    const DiscreteUniformCase &c = GetParam();
    RandScript script{c.rand_value};
    int k = 0;
    simul_discr_uniform(&k, c.a, c.b);
    EXPECT_EQ(k, c.expected);
}

// The result is a + floor(u * (b - a + 1)), with the width formed outside int. For a = 5, b = 2
// the width is -2: the smallest u gives floor(-2^-30) = -1, hence 4. Over the full range the width
// is 2^32, so the smallest u already moves 2 up from INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscreteUniform,
    testing::Values(DiscreteUniformCase{"DieAtHalf", 1, 6, 1 << 30, 4},
                    DiscreteUniformCase{"DieAtLargest", 1, 6, INT_MAX, 6},
                    DiscreteUniformCase{"DieAtSmallest", 1, 6, 1, 1},
                    DiscreteUniformCase{"SingleValue", 3, 3, 987654321, 3},
                    DiscreteUniformCase{"EmptyWidthGivesA", 5, 4, INT_MAX, 5},
                    DiscreteUniformCase{"NegativeWidthFloorsDown", 5, 2, 1, 4},
                    DiscreteUniformCase{"NegativeWidthAtHalf", 5, 2, 1 << 30, 4},
                    DiscreteUniformCase{"NegativeWidthAtLargest", 5, 2, INT_MAX, 3},
                    DiscreteUniformCase{"NegativeRange", -10, -1, 1 << 30, -5},
                    DiscreteUniformCase{"FullIntRangeAtHalf", INT_MIN, INT_MAX, 1 << 30, 0},
                    DiscreteUniformCase{"FullIntRangeAtSmallest", INT_MIN, INT_MAX, 1, INT_MIN + 2},
                    DiscreteUniformCase{"FullIntRangeAtLargest", INT_MIN, INT_MAX, INT_MAX,
                                        INT_MAX - 1},
                    DiscreteUniformCase{"ReversedFullRange", INT_MAX, INT_MIN, 1 << 30, 0}),
    CaseName());

TEST(DiscreteUniform, ConsumesOneUniformEvenForASingleValue)
{
    DrawCount drawn;
    integerrng(8, 8);
    EXPECT_EQ(drawn(), 1);
}

TEST(DiscreteUniform, FullIntRangeCoversBothHalves)
{
    // About 1000 of 2000 should be negative with a standard deviation near 22, so the limits are
    // over six deviations away.
    setseedrng(3);
    int negative = 0;
    for (int i = 0; i < 2000; ++i)
        negative += integerrng(INT_MIN, INT_MAX) < 0;
    EXPECT_GT(negative, 850);
    EXPECT_LT(negative, 1150);
}
