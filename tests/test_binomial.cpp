#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "case_name.h"
#include "draw_kinds.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::uniform_of;

namespace {

// rand() values for the uniforms 1/4, 1/2 and 3/4.
constexpr int kQuarter = 1 << 29;
constexpr int kHalf = 1 << 30;
constexpr int kThreeQuarters = 3 << 29;

struct ScriptedCase {
    const char *name;
    int n;
    double p;
    int rand_value;
    int expected;
};

void PrintTo(const ScriptedCase &c, std::ostream *os)
{
    *os << c.name;
}

// Sequential inversion exactly as written, for inputs where it ends.
int inversion_as_written(double u, int n, double p)
{
    const double q = 1.0 - p;
    double probability = std::pow(q, static_cast<double>(n));
    double running_sum = probability;
    int k = 0;
    if (!(u > running_sum))
        return 0;
    do {
        ++k;
        double factor = ((n + 1.0) - k) / k;
        factor = factor * p;
        factor = factor / q;
        probability = probability * factor;
        running_sum = running_sum + probability;
    } while (u > running_sum);
    return k;
}

}  // namespace

class BinomialScripted : public testing::TestWithParam<ScriptedCase> {};

TEST_P(BinomialScripted, GivesTheCountFromOneUniform)
{
    const ScriptedCase &c = GetParam();
    RandScript script{c.rand_value};
    int count = -1;
    simul_binomial(&count, c.n, c.p);
    EXPECT_EQ(count, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinomialScripted,
    testing::Values(ScriptedCase{"OneTrialTieStaysAtZero", 1, 0.5, kHalf, 0},
                    ScriptedCase{"OneTrialAboveHalf", 1, 0.5, kHalf + 1, 1},
                    ScriptedCase{"TwoTrialsTieAtFirstSum", 2, 0.5, kQuarter, 0},
                    ScriptedCase{"TwoTrialsTieAtSecondSum", 2, 0.5, kThreeQuarters, 1},
                    ScriptedCase{"TwoTrialsAboveSecondSum", 2, 0.5, kThreeQuarters + 1, 2},
                    ScriptedCase{"NoTrials", 0, 0.3, INT_MAX, 0},
                    ScriptedCase{"NegativeTrials", -4, 0.3, INT_MAX, 0},
                    ScriptedCase{"NoTrialsCertainSuccess", 0, 1.0, INT_MAX, 0},
                    ScriptedCase{"ZeroProbability", 50, 0.0, INT_MAX, 0},
                    ScriptedCase{"NegativeProbability", 50, -0.2, INT_MAX, 0},
                    ScriptedCase{"MinusInfinityProbability", 50, -INFINITY, INT_MAX, 0},
                    ScriptedCase{"NaNProbability", 50, std::nan(""), INT_MAX, 0},
                    ScriptedCase{"CertainSuccessGivesN", 7, 1.0, 1, 7},
                    ScriptedCase{"ProbabilityAboveOneGivesN", 7, 1.5, 1, 7},
                    ScriptedCase{"InfiniteProbabilityGivesN", INT_MAX, INFINITY, 1, INT_MAX}),
    CaseName());

struct InversionCase {
    const char *name;
    int n;
    double p;
};

void PrintTo(const InversionCase &c, std::ostream *os)
{
    *os << c.name;
}

class BinomialInsideTheLimit : public testing::TestWithParam<InversionCase> {};

TEST_P(BinomialInsideTheLimit, MatchesTheStepsAsWrittenForEveryUniform)
{
    const InversionCase &c = GetParam();
    std::mt19937 pick(7);
    std::vector<int> rand_values{1, 2, INT_MAX - 1, INT_MAX};
    for (int i = 0; i < 3000; ++i)
        rand_values.push_back(static_cast<int>(pick() % INT_MAX) + 1);
    for (int r : rand_values) {
        RandScript script{r};
        EXPECT_EQ(binomialrng(c.n, c.p), inversion_as_written(uniform_of(r), c.n, c.p))
            << "rand() = " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BinomialInsideTheLimit,
                         testing::Values(InversionCase{"Small", 7, 0.3},
                                         InversionCase{"ProbabilityOfZeroIsSmallestNormal", 1022,
                                                       0.5},
                                         InversionCase{"HighProbability", 40, 0.9},
                                         InversionCase{"ManyRareTrials", 100000, 0.0002},
                                         InversionCase{"NearlyCertain", 20, 0.97}),
                         CaseName());

TEST(BinomialInsideTheLimit, RoundingShortfallAtLargeNIsSpreadOverTheCounts)
{
    // Here rounding leaves the computed probabilities summing to about
    // 1 - 1e-8, below the largest uniform, and past count 24 they no longer
    // change the running sum. The largest uniform is mapped back into the
    // computed total, landing near its 95% point rather than in the far tail
    // (the mean is 2.19).
    RandScript script{INT_MAX};
    const int count = binomialrng(INT_MAX, 1.0201e-9);
    EXPECT_GE(count, 3);
    EXPECT_LE(count, 8);
}

namespace {

// The largest p in (0, 1) whose (1 - p)^n, by pow(), is still a normal
// double, found by halving the run of doubles between 0 and 1.
double largest_p_within_the_limit(int n)
{
    const auto normal = [n](double p) {
        return std::pow(1.0 - p, static_cast<double>(n)) >= std::ldexp(1.0, -1022);
    };
    double within = 0x1p-60, beyond = 1.0;
    while (std::nextafter(within, 1.0) < beyond) {
        const double between = within + (beyond - within) / 2.0;
        const double mid = between > within && between < beyond ? between
                                                                : std::nextafter(within, 1.0);
        (normal(mid) ? within : beyond) = mid;
    }
    return within;
}

}  // namespace

// The pow() spared just past the limit is spared only where it would find
// (1 - p)^n below the smallest normal double: for n across the range, the
// largest p whose power is still normal draws by inversion from 0, with
// one uniform, whatever the quick tests before the pow() make of it.
TEST(BinomialInsideTheLimit, LargestProbabilityStillNormalDrawsByInversion)
{
    const int ns[] = {20,   25,   50,   100,  300,  709,   1000,    1021,      1022,   1023,
                      1024, 1100, 1440, 1441, 2000, 10000, 1000000, 100000000, INT_MAX};
    std::mt19937 pick(3);
    for (int n : ns) {
        const double p = largest_p_within_the_limit(n);
        ASSERT_GE(std::pow(1.0 - p, static_cast<double>(n)), std::ldexp(1.0, -1022));
        ASSERT_LT(std::pow(1.0 - std::nextafter(p, 1.0), static_cast<double>(n)),
                  std::ldexp(1.0, -1022));
        for (int i = 0; i < 20; ++i) {
            // Uniforms below 0.99: near 1 the counts of very large n depend
            // on how the rounding shortfall of the sums is spread.
            const int r = static_cast<int>(pick() % 2126008810u) + 1;
            RandScript script{r};
            EXPECT_EQ(binomialrng(n, p), inversion_as_written(uniform_of(r), n, p))
                << "n = " << n << ", p = " << p << ", rand() = " << r;
        }
    }
}

struct MendedCase {
    const char *name;
    int n;
    double p;
    Draws draws;
};

void PrintTo(const MendedCase &c, std::ostream *os)
{
    *os << c.name;
}

class BinomialBeyondTheLimit : public testing::TestWithParam<MendedCase> {};

TEST_P(BinomialBeyondTheLimit, EndsInRangeWithTheDocumentedDraws)
{
    const MendedCase &c = GetParam();
    setseedrng(2718);
    for (int i = 0; i < 2000; ++i) {
        DrawCount drawn;
        const int count = binomialrng(c.n, c.p);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, c.n);
        ASSERT_TRUE(drew_as_documented(c.draws, drawn(), count));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinomialBeyondTheLimit,
    testing::Values(MendedCase{"JustPastTheLimit", 1023, 0.5, Draws::kTwoPerTrial},
                    MendedCase{"Million", 1000000, 0.5, Draws::kTwoPerTrial},
                    MendedCase{"LargestN", INT_MAX, 0.5, Draws::kTwoPerTrial},
                    MendedCase{"LargestNSmallP", INT_MAX, 1e-6, Draws::kTwoPerTrial},
                    MendedCase{"NearOneMeanThirty", 2000, 0.985, Draws::kTwoPerTrial},
                    MendedCase{"NearOneBelowMeanThirty", 2000, 0.9851, Draws::kOne},
                    MendedCase{"NearOneManyTrials", 100000, 0.999, Draws::kTwoPerTrial},
                    MendedCase{"LargestNBelowOne", INT_MAX, 0x1.fffffffffffffp-1, Draws::kOne}),
    CaseName());

TEST(Binomial, ValueFormMatchesSimulFormOnEveryMethod)
{
    const int ns[] = {10, 1022, 1023, 100000, 2000};
    const double ps[] = {0.3, 0.5, 0.5, 0.4, 0.9851};
    for (int m = 0; m < 5; ++m) {
        setseedrng(300 + m);
        std::vector<int> simul(300);
        for (int &count : simul)
            simul_binomial(&count, ns[m], ps[m]);
        const double next = uniformrng();

        setseedrng(300 + m);
        for (int count : simul)
            ASSERT_EQ(binomialrng(ns[m], ps[m]), count) << "n = " << ns[m];
        EXPECT_EQ(uniformrng(), next);
    }
}
