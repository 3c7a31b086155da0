/*
 * Checks simul_chi_squared against squares of normalrng values summed from the same seed. Normals
 * come in pairs with one held in a cache, so each test starts with that cache empty. The tests
 * also check which normal the next caller receives.
 */
#include <gtest/gtest.h>

#include <climits>

#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

class ChiSquared : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_F(ChiSquared, NoDegreesOfFreedomGiveZeroAndDrawNothing)
{
    // The held normal must survive the calls: the normalrng below then takes it and draws nothing.
    scripted::fill_pair_cache();
    DrawCount drawn;
    for (int k : {0, -1, INT_MIN}) {
        double x = -1.0;
        simul_chi_squared(&x, k);
        EXPECT_EQ(x, 0.0) << k;
    }
    normalrng();
    EXPECT_EQ(drawn(), 0);
}

TEST_F(ChiSquared, SumsTheSquaresOfTheNextNormalsInOrder)
{
    for (int k : {1, 2, 5, 6}) {
        scripted::empty_pair_cache();
        setseedrng(k);
        double expected = 0.0;
        for (int i = 0; i < k; ++i) {
            const double z = normalrng();
            // Results are compared exactly, so the order of the additions matters.
            expected = z * z + expected;
        }
        const double next = normalrng();

        scripted::empty_pair_cache();
        setseedrng(k);
        double x;
        simul_chi_squared(&x, k);
        EXPECT_EQ(x, expected) << "k = " << k;
        EXPECT_EQ(normalrng(), next) << "k = " << k;
    }
}

TEST_F(ChiSquared, AnOddCountLeavesHalfAPairForTheNextCaller)
{
    // Three normals use two pairs and leave one held, which the next call takes. Four more use two
    // whole pairs, so the normal after them has to draw.
    double x;
    simul_chi_squared(&x, 3);
    DrawCount drawn;
    normalrng();
    EXPECT_EQ(drawn(), 0);

    simul_chi_squared(&x, 4);
    normalrng();
    EXPECT_GT(drawn(), 0);
}
