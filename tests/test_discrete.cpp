/*
 * Checks the draw of a category, numbered from 1, from a vector of probabilities: one uniform is
 * compared with the running sums, and the scan moves on while the uniform is at least the sum.
 * Scripted rand() values put the uniform on a sum or one step beside it, where a wrong comparison
 * shows. plain_scan restates the rule and serves as the reference for vectors of many lengths. A
 * fixture with an unreadable page shows that the last entry is not touched, and a seeded run
 * compares the two C entry points.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

const double kNaN = std::nan("");

// rand() values for the uniforms 1/4, 1/2 and 3/4.
constexpr int kQuarter = 1 << 29;
// With rand() divided by 2^31 this is exactly 0.5, so kHalf ties with a running sum of 0.5 and
// kHalf - 1 falls just below it.
constexpr int kHalf = 1 << 30;
constexpr int kThreeQuarters = 3 << 29;

struct DiscreteCase {
    const char *name;
    std::vector<double> probs;
    int rand_value;
    int expected;
};

void PrintTo(const DiscreteCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class DiscreteDistribution : public testing::TestWithParam<DiscreteCase> {};

TEST_P(DiscreteDistribution, ScansRunningSumsWithOneUniform)
{
    const DiscreteCase &c = GetParam();
    RandScript script{c.rand_value};
    int category = 0;
    simul_discrete_distr(&category, c.probs.data(), static_cast<int>(c.probs.size()));
    EXPECT_EQ(category, c.expected);
}

// With 0.5, 0.5 a uniform of 0.5 is not below the first sum, so the answer is 2; one rand() step
// less gives 1. With 0.2, 0.3, 0.0 and a uniform of 0.75 both sums, 0.2 and 0.5, are passed and
// the last category takes the rest. A NaN sum stops the scan, since u >= NaN is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscreteDistribution,
    testing::Values(
        DiscreteCase{"TieAtFirstSumMovesOn", {0.5, 0.5}, kHalf, 2},
        DiscreteCase{"JustBelowFirstSum", {0.5, 0.5}, kHalf - 1, 1},
        DiscreteCase{"TieAtSecondSumMovesOn", {0.25, 0.25, 0.5}, kHalf, 3},
        DiscreteCase{"JustBelowSecondSum", {0.25, 0.25, 0.5}, kHalf - 1, 2},
        DiscreteCase{"AllOnesAtLargestUniform", {1, 1, 1}, INT_MAX, 1},
        DiscreteCase{"LeadingZerosAtSmallestUniform", {0, 0, 1}, 1, 3},
        DiscreteCase{"OverfullSumsNeverReachLaterCategories", {0.6, 0.6, 0.1, 0.1}, INT_MAX, 2},
        DiscreteCase{"ShortSumLeavesTheRestToTheLast", {0.2, 0.3, 0.0}, kThreeQuarters, 3},
        DiscreteCase{"NaNLastEntryIsNotRead", {0.2, 0.3, kNaN}, kThreeQuarters, 3},
        DiscreteCase{"NaNLastEntryBelowTheSums", {0.2, 0.3, kNaN}, kQuarter, 2},
        DiscreteCase{"NaNSumStopsWhereItArose", {0.2, kNaN, 0.3, 0.5}, kThreeQuarters, 2},
        DiscreteCase{"NegativeEntryIsPassed", {-0.5, 0.75, 0.75}, 1, 2},
        DiscreteCase{"InfiniteSumStops", {0.1, INFINITY, 0.3}, INT_MAX, 2}),
    CaseName());

namespace {

// The scan as the method states it: move on while u >= the running sum.
int plain_scan(const std::vector<double> &probs, double u)
{
    const int K = static_cast<int>(probs.size());
    int category = 1;
    double running_sum = probs[0];
    while (category < K && u >= running_sum) {
        ++category;
        // The last entry is not added, since the loop ends at K whatever the sum; a NaN there
        // cannot affect the answer.
        if (category < K)
            running_sum += probs[category - 1];
    }
    return category;
}

}  // namespace

// Short and long vectors are scanned differently; both must pick what the
// plain scan picks, ties, zeros of either sign, negative, infinite and NaN
// entries included, for every uniform that lands on or next to a sum.
TEST(DiscreteDistribution, EveryLengthMatchesThePlainScan)
{
    const std::vector<double> entries = {0.125, 0.0,    -0.0, 0.0625, -0.125,   0.25, 0.03125,
                                         0.5,   0.0625, kNaN, 0.125,  INFINITY, 0.25};
    for (int K = 2; K <= 24; ++K) {
        for (std::size_t shift = 0; shift < entries.size(); ++shift) {
            std::vector<double> probs(K);
            for (int i = 0; i < K; ++i)
                probs[i] = entries[(shift + i) % entries.size()];
            // The running sums are multiples of 1/32: u = m/32 ties with them.
            for (int m = 1; m < 32; ++m) {
                // Each m gives the tie and its neighbours on both sides. m stops at 31 because 32
                // << 26 would be 2^31, beyond int.
                for (int value : {(m << 26) - 1, m << 26, (m << 26) + 1}) {
                    RandScript script{value};
                    const int expected = plain_scan(probs, scripted::uniform_of(value));
                    EXPECT_EQ(discreterng(probs.data(), K), expected)
                        << "K = " << K << ", shift = " << shift << ", rand() = " << value;
                }
            }
        }
    }
}

TEST(DiscreteDistribution, OneOrFewerCategoriesGiveOneAfterOneUniform)
{
    // INT_MIN is in the list because K - 1 would overflow there.
    for (int K : {1, 0, -5, INT_MIN}) {
        RandScript script{12345};
        int category = 0;
        simul_discrete_distr(&category, nullptr, K);  // the vector is not read
        EXPECT_EQ(category, 1) << "K = " << K;
    }
}

// The first K - 1 entries end a page whose successor is unmapped, so reading
// entry K - 1 faults.
class GuardedProbabilities : public testing::Test {
protected:
    void SetUp() override
    {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        region_ =
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(region_, MAP_FAILED);
        ASSERT_EQ(mprotect(static_cast<char *>(region_) + page_, page_, PROT_NONE), 0);
    }
    void TearDown() override { munmap(region_, 2 * page_); }

    // Copies the first K - 1 entries to the end of the readable page.
    const double *place(const std::vector<double> &leading)
    {
        double *end = reinterpret_cast<double *>(static_cast<char *>(region_) + page_);
        // Three doubles start 24 bytes before the page boundary, so index 3 is the first one that
        // faults. The vector must fit in one page.
        double *start = end - leading.size();
        for (std::size_t i = 0; i < leading.size(); ++i)
            start[i] = leading[i];
        return start;
    }

    std::size_t page_ = 0;
    void *region_ = nullptr;
};

TEST_F(GuardedProbabilities, LastCategoryIsChosenWithoutReadingItsEntry)
{
    const double *probs = place({0.1, 0.2, 0.3});
    // The sums are 0.1, 0.3 and 0.6: the largest uniform passes all three and gives 4, while 0.5
    // stops at the third.
    RandScript script{INT_MAX, kHalf};
    EXPECT_EQ(discreterng(probs, 4), 4);
    EXPECT_EQ(discreterng(probs, 4), 3);
}

TEST(DiscreteDistribution, ValueFormMatchesSimulForm)
{
    const double probs[] = {0.1, 0.25, 0.05, 0.3, 0.3};
    setseedrng(41);
    std::vector<int> simul(200);
    for (int &category : simul)
        simul_discrete_distr(&category, probs, 5);
    // The uniform after the 200 draws marks where the source stands; the replay has to arrive at
    // the same value.
    const double next = uniformrng();

    setseedrng(41);
    DrawCount drawn;
    for (int category : simul)
        EXPECT_EQ(discreterng(probs, 5), category);
    EXPECT_EQ(drawn(), 200);
    EXPECT_EQ(uniformrng(), next);
}
