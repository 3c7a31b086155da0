/*
 * Checks the in-place shuffle, which walks forward and swaps each position t with t + floor((n -
 * t) * u), using one uniform per position except the last. Scripted rand() values fix the exact
 * swaps in small arrays, and a seeded run covers a longer one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::rand_for;

TEST(Permutation, ShortArraysAreLeftAloneWithoutDrawing)
{
    // INT_MIN is included because computing n - 1 from it would overflow.
    for (int n : {0, 1, -1, INT_MIN}) {
        SCOPED_TRACE(n);
        int a[2] = {7, 9};
        RandScript nothing{};
        simul_permutation(a, n);
        EXPECT_EQ(a[0], 7);
        EXPECT_EQ(a[1], 9);
    }
}

struct PairCase {
    const char *name;
    int rand_value;
    bool exchanged;
};

void PrintTo(const PairCase &c, std::ostream *os)
{
    *os << c.name;
}

class PermutationOfTwo : public testing::TestWithParam<PairCase> {};

// The offset is floor(2 * u). For (1 << 30) - 1 the product is 1 - 2^-30 and gives 0, so nothing
// moves; for 1 << 30 it is exactly 1 and the two swap.
TEST_P(PermutationOfTwo, ExchangesExactlyWhenUIsAtLeastAHalf)
{
    const PairCase &c = GetParam();
    int a[2] = {1, 2};
    RandScript script{c.rand_value};
    simul_permutation(a, 2);
    EXPECT_EQ(a[0], c.exchanged ? 2 : 1);
    EXPECT_EQ(a[1], c.exchanged ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, PermutationOfTwo,
                         testing::Values(PairCase{"Smallest", 1, false},
                                         PairCase{"JustBelowHalf", (1 << 30) - 1, false},
                                         PairCase{"Half", 1 << 30, true},
                                         PairCase{"Largest", INT_MAX, true}),
                         CaseName());

TEST(Permutation, SwapsEachPositionWithOneAtOrAfterIt)
{
    // t = 0: floor(4 * 0.5) = 2; t = 1: floor(3 * 0.75) = 2; t = 2: floor(2 * 0.25) = 0.
    int a[4] = {10, 20, 30, 40};
    // The first swap gives 30 20 10 40, the second 30 40 10 20, and the third swaps position 2
    // with itself.
    RandScript script{rand_for(0.5), rand_for(0.75), rand_for(0.25)};
    simul_permutation(a, 4);
    EXPECT_EQ(std::vector<int>(a, a + 4), (std::vector<int>{30, 40, 10, 20}));
}

TEST(Permutation, LargestUniformsReachTheLastPosition)
{
    int a[3] = {1, 2, 3};
    // Here u is 1 - 2^-31, so 3 * u stays below 3 and the offset is 2, still inside the array. The
    // steps give 3 2 1, then 3 1 2.
    RandScript script{INT_MAX, INT_MAX};
    simul_permutation(a, 3);
    EXPECT_EQ(std::vector<int>(a, a + 3), (std::vector<int>{3, 1, 2}));
}

TEST(Permutation, KeepsTheMultisetAndRepeatsFromASeed)
{
    std::vector<int> values(60);
    std::iota(values.begin(), values.end(), 1);
    std::fill(values.begin(), values.begin() + 10, 5);  // repeated values move too
    std::vector<int> first = values, second = values;

    setseedrng(17);
    DrawCount drawn;
    simul_permutation(first.data(), 60);
    EXPECT_EQ(drawn(), 59);
    setseedrng(17);
    simul_permutation(second.data(), 60);

    EXPECT_EQ(first, second);
    EXPECT_NE(first, values);
    // Sorting comes last, because the checks above need the shuffled order.
    std::sort(first.begin(), first.end());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(first, values);
}
