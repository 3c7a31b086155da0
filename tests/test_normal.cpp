#include <gtest/gtest.h>

#include <cmath>

#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

// rand() values giving x = 0.5 and y = 0.25 in the polar method.
constexpr int kRandX = 3 << 29;  // u1 = 0.75
constexpr int kRandY = 5 << 28;  // u2 = 0.625
const double kS = 0.5 * 0.5 + 0.25 * 0.25;
const double kF = std::sqrt((std::log(kS) * -2.0) / kS);

}  // namespace

class PolarMethod : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_F(PolarMethod, DeliversYFirstThenHoldsXWithoutDrawing)
{
    double first, second;
    {
        RandScript script{kRandX, kRandY};
        simul_std_normal(&first);
    }
    EXPECT_EQ(first, 0.25 * kF);
    DrawCount drawn;
    simul_std_normal(&second);
    EXPECT_EQ(second, 0.5 * kF);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(PolarMethod, RejectsPairsOutsideTheOpenUnitDisc)
{
    // (x, y) = (-1 + 2^-30, -1 + 2^-30) has s near 2; (0, 0) has s = 0; the
    // third pair has s == 1.0 exactly after rounding. Each costs two uniforms.
    RandScript script{1, 1, 1 << 30, 1 << 30, 2, 1073807360, kRandX, kRandY};
    EXPECT_EQ(normalrng(), 0.25 * kF);
}

TEST_F(PolarMethod, CacheSurvivesSeeding)
{
    setseedrng(5);
    normalrng();
    const double held = normalrng();

    setseedrng(5);
    normalrng();  // fills the cache with `held`
    setseedrng(77);
    DrawCount drawn;
    EXPECT_EQ(normalrng(), held);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(PolarMethod, ValueFormMatchesSimulForm)
{
    setseedrng(11);
    double z[3];
    for (double &v : z)
        simul_std_normal(&v);
    const double next = uniformrng();

    scripted::empty_pair_cache();
    setseedrng(11);
    for (double v : z)
        EXPECT_EQ(normalrng(), v);
    EXPECT_EQ(uniformrng(), next);
}

TEST_F(PolarMethod, NormalScalesTheStandardNormal)
{
    double z;
    {
        RandScript script{kRandX, kRandY};
        simul_normal(&z, 3.0, 2.0);
    }
    EXPECT_EQ(z, 2.0 * (0.25 * kF) + 3.0);
    simul_normal(&z, -1.0, 0.0);  // the cached half, sd 0
    EXPECT_EQ(z, -1.0);
}

TEST_F(PolarMethod, NegativeSdMirrorsAboutTheMean)
{
    double z;
    {
        RandScript script{kRandX, kRandY};
        simul_normal(&z, 1.0, -2.0);
    }
    EXPECT_EQ(z, 1.0 - 2.0 * (0.25 * kF));
}
