// Arguments at the extremes of their types: counts of INT_MAX, designs of
// millions of strata, intervals and shapes at or past the largest double,
// rates of -0.0. Each case is one the formulas as written get wrong (an
// overflowing counter, a coordinate on the next stratum's bound, a result
// outside its interval), and which sizes that a test can afford in memory
// would not reach.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::rand_for;
using scripted::uniform_of;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bitwise equality, so that NaN matches NaN and -0.0 does not match 0.0.
testing::AssertionResult same_double(double expected, double actual)
{
    const bool same = std::isnan(expected)
                          ? std::isnan(actual)
                          : expected == actual && std::signbit(expected) == std::signbit(actual);
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

// ---- Counts of INT_MAX ----

// An array of `count` ints (up to 8 GiB of address space, reserved with
// MAP_NORESERVE) whose pages all alias one small window of real memory, so
// that a generator can write every entry of it. Entry k lands in window
// position k % kWindowInts, which in the end shows the last entry written
// there. The reservation has an inaccessible page on either side.
class AliasedInts {
public:
    static constexpr std::int64_t kWindowInts = std::int64_t{1} << 19;  // 2 MiB

    explicit AliasedInts(std::int64_t count)
    {
        const std::size_t window_bytes = kWindowInts * sizeof(int);
        const std::size_t windows = (count + kWindowInts - 1) / kWindowInts;
        guard_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        reserved_ = windows * window_bytes + 2 * guard_;
        void *base =
            mmap(nullptr, reserved_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        EXPECT_NE(base, MAP_FAILED);
        base_ = static_cast<char *>(base);
        const int fd = memfd_create("aliased-ints", 0);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(ftruncate(fd, static_cast<off_t>(window_bytes)), 0);
        for (std::size_t w = 0; w < windows; ++w) {
            void *at = base_ + guard_ + w * window_bytes;
            EXPECT_EQ(mmap(at, window_bytes, PROT_READ | PROT_WRITE,
                           MAP_SHARED | MAP_FIXED | MAP_POPULATE, fd, 0),
                      at);
        }
        close(fd);
    }
    ~AliasedInts() { munmap(base_, reserved_); }
    AliasedInts(const AliasedInts &) = delete;
    AliasedInts &operator=(const AliasedInts &) = delete;

    int *data() { return reinterpret_cast<int *>(base_ + guard_); }
    int window(std::int64_t position) { return data()[position]; }

    // The last entry below `count` that lands in window position `position`.
    static std::int64_t last_entry_at(std::int64_t position, std::int64_t count)
    {
        return (count - 1 - position) / kWindowInts * kWindowInts + position;
    }

private:
    char *base_ = nullptr;
    std::size_t guard_ = 0, reserved_ = 0;
};

// The reservoir's fill loop, 1..n into entries 0..n-1, must end at
// n = INT_MAX instead of overflowing its counter.
TEST(IndexSamplesAtIntMax, ReservoirOfTheWholePopulationFillsEveryEntry)
{
    AliasedInts out(INT_MAX);
    DrawCount drawn;
    simul_indices_sample_no_replacement(out.data(), INT_MAX, INT_MAX);
    EXPECT_EQ(drawn(), 0);
    for (std::int64_t position = 0; position < AliasedInts::kWindowInts; ++position)
        ASSERT_EQ(out.window(position), AliasedInts::last_entry_at(position, INT_MAX) + 1)
            << "window position " << position;
}

// One candidate past the reservoir, INT_MAX itself, with one uniform: 0.5
// gives slot floor(INT_MAX * 0.5) + 1 = 2^30, and then the loop ends.
TEST(IndexSamplesAtIntMax, LastCandidateOfTheLargestPopulation)
{
    constexpr int n = INT_MAX - 1;
    constexpr std::int64_t replaced_entry = (std::int64_t{1} << 30) - 1;
    AliasedInts out(n);
    {
        RandScript script{rand_for(0.5)};
        simul_indices_sample_no_replacement(out.data(), INT_MAX, n);
    }
    const std::int64_t replaced_position = replaced_entry % AliasedInts::kWindowInts;
    for (std::int64_t position = 0; position < AliasedInts::kWindowInts; ++position) {
        const std::int64_t expected =
            position == replaced_position ? INT_MAX : AliasedInts::last_entry_at(position, n) + 1;
        ASSERT_EQ(out.window(position), expected) << "window position " << position;
    }
}

// ---- Latin hypercube designs of millions of strata ----

struct LargeDesignCase {
    std::string name;
    void (*generate)(double *, int, int, int *);
    int n;
};

void PrintTo(const LargeDesignCase &c, std::ostream *os)
{
    *os << c.name;
}

class LargeDesign : public testing::TestWithParam<LargeDesignCase> {};

// Whether x lies strictly inside ((s - 1)/n, s/n), exactly, and floor(n x),
// with the product rounded, is s - 1.
bool inside_stratum(double x, int s, int n)
{
    return std::fma(x, n, -static_cast<double>(s)) < 0.0 &&
           std::fma(x, n, 1.0 - static_cast<double>(s)) > 0.0 && std::floor(x * n) == s - 1.0;
}

// From 2^22 strata on s + u rounds: to s + 1 for u near 1, the bound of the
// next stratum (1.0 for s = n), and to s for u near 0, this stratum's lower
// bound. The coordinates' uniforms cycle through both ends of the range and
// a few between; the permutation's come from a fixed sequence. In one
// dimension both generators draw alike and leave the permutation in perm.
TEST_P(LargeDesign, EveryCoordinateLiesInsideItsStratumAndTheRestAreAsComputed)
{
    const LargeDesignCase &c = GetParam();
    const int n = c.n;
    const int coordinate_rands[] = {RAND_MAX, 1, RAND_MAX - 1, 2, 1 << 30, 123456789, RAND_MAX - 7};
    std::vector<int> rands;
    rands.reserve(2 * static_cast<std::size_t>(n) - 1);
    std::uint32_t state = 12345;
    for (int t = 0; t + 1 < n; ++t) {
        state = state * 1664525u + 1013904223u;
        rands.push_back(static_cast<int>(state >> 1) | 1);
    }
    for (int k = 0; k < n; ++k)
        rands.push_back(coordinate_rands[k % std::size(coordinate_rands)]);

    std::vector<double> X(n);
    std::vector<int> perm(n);
    {
        RandScript script(rands);
        c.generate(X.data(), n, 1, perm.data());
    }
    long moved_down = 0, moved_up = 0;
    for (int k = 0; k < n; ++k) {
        const int s = perm[k];
        const double u = uniform_of(rands[n - 1 + k]);
        const double as_computed = ((static_cast<double>(s) + u) - 1.0) / n;
        ASSERT_LT(X[k], 1.0) << "point " << k;
        ASSERT_TRUE(inside_stratum(X[k], s, n)) << "point " << k << " at " << X[k];
        if (inside_stratum(as_computed, s, n))
            ASSERT_EQ(X[k], as_computed) << "point " << k;
        else
            (X[k] < as_computed ? moved_down : moved_up) += 1;
    }
    // The fault was there to mend: points on both bounds.
    EXPECT_GT(moved_down, 0);
    EXPECT_GT(moved_up, 0);
}

INSTANTIATE_TEST_SUITE_P(Generators, LargeDesign,
                         testing::Values(LargeDesignCase{"OneDimensionAtATime_2pow23",
                                                         generate_LHS_design, 1 << 23},
                                         LargeDesignCase{"AllPermutationsFirst_2pow23",
                                                         generate_large_LHS_design, 1 << 23},
                                         LargeDesignCase{"OneDimensionAtATime_2pow23_less_3",
                                                         generate_LHS_design, (1 << 23) - 3}),
                         CaseName());

// The smallest size where s + u rounds: the last stratum with the largest
// uniform gave exactly 1.0. The scripted permutation (every uniform the
// largest) puts stratum n at point 0.
TEST(LargeDesign, LastStratumWithTheLargestUniformStaysBelowOne)
{
    constexpr int n = 1 << 22;
    std::vector<double> X(n);
    std::vector<int> perm(n);
    {
        RandScript script(std::vector<int>(2 * n - 1, RAND_MAX));
        generate_LHS_design(X.data(), n, 1, perm.data());
    }
    ASSERT_EQ(perm[0], n);
    EXPECT_EQ(X[0], std::nextafter(1.0, 0.0));
}

// ---- Intervals whose width is not finite ----

// Where the uniform (or the beta variate) falls: below 1/2, at it, above it.
enum class Position { kBelowHalf, kHalf, kAboveHalf };

struct FarEndsCase {
    std::string name;
    double lower, upper;
    Position position;
    double expected;
};

void PrintTo(const FarEndsCase &c, std::ostream *os)
{
    *os << c.name;
}

class FarEnds : public testing::TestWithParam<FarEndsCase> {};

int uniform_rand(Position position)
{
    return rand_for(position == Position::kBelowHalf ? 0.25
                    : position == Position::kHalf    ? 0.5
                                                     : 0.75);
}

// Beta(1, 1) as (-log u1) / ((-log u2) + (-log u1)): equal uniforms give 1/2
// exactly, a larger first one less.
std::vector<int> beta_rands(Position position)
{
    switch (position) {
    case Position::kBelowHalf:
        return {rand_for(0.75), rand_for(0.25)};
    case Position::kHalf:
        return {rand_for(0.5), rand_for(0.5)};
    case Position::kAboveHalf:
        break;
    }
    return {rand_for(0.25), rand_for(0.75)};
}

TEST_P(FarEnds, ContinuousUniformStaysBetweenTheEnds)
{
    const FarEndsCase &c = GetParam();
    RandScript script{uniform_rand(c.position)};
    double x;
    simul_cont_uniform(&x, c.lower, c.upper);
    EXPECT_TRUE(same_double(c.expected, x));
}

TEST_P(FarEnds, GeneralisedBetaStaysBetweenTheEnds)
{
    const FarEndsCase &c = GetParam();
    RandScript script(beta_rands(c.position));
    EXPECT_TRUE(same_double(c.expected, gbetarng(1.0, 1.0, c.lower, c.upper)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarEnds,
    testing::Values(
        FarEndsCase{"EqualInfiniteEnds", kInf, kInf, Position::kBelowHalf, kInf},
        FarEndsCase{"EqualNegativeInfiniteEnds", -kInf, -kInf, Position::kAboveHalf, -kInf},
        FarEndsCase{"InfiniteUpperEnd", 0.0, kInf, Position::kBelowHalf, kInf},
        FarEndsCase{"InfiniteLowerEnd", -kInf, 1.0, Position::kAboveHalf, -kInf},
        FarEndsCase{"InfiniteEndMirrored", 1.0, -kInf, Position::kBelowHalf, -kInf},
        FarEndsCase{"WholeLineBelowHalf", -kInf, kInf, Position::kBelowHalf, -kInf},
        FarEndsCase{"WholeLineAtHalf", -kInf, kInf, Position::kHalf, 0.0},
        FarEndsCase{"WholeLineAboveHalf", -kInf, kInf, Position::kAboveHalf, kInf},
        FarEndsCase{"WholeLineMirroredBelowHalf", kInf, -kInf, Position::kBelowHalf, kInf},
        FarEndsCase{"WidestFiniteAtHalf", -DBL_MAX, DBL_MAX, Position::kHalf, 0.0},
        FarEndsCase{"WidestFiniteMirroredAtHalf", DBL_MAX, -DBL_MAX, Position::kHalf, 0.0},
        FarEndsCase{"NaNLowerEnd", kNaN, kInf, Position::kHalf, kNaN},
        FarEndsCase{"NaNUpperEnd", -kInf, kNaN, Position::kHalf, kNaN}),
    CaseName());

// Ends whose difference overflows: every result lies between them and is the
// point (2 t - 1) DBL_MAX, t the uniform or the beta variate, to within the
// rounding of the two terms; a larger t never gives a smaller point.
TEST(FarEnds, WidestFiniteIntervalKeepsEveryPointBetweenItsEnds)
{
    const double ends[][2] = {{-DBL_MAX, DBL_MAX}, {-1e308, 1e308}, {DBL_MAX, -DBL_MAX}};
    const int rands[] = {1,       2, 1 << 20, (1 << 30) - 1, 1 << 30, (1 << 30) + 1, RAND_MAX - 1,
                         RAND_MAX};
    for (const auto &end : ends) {
        const double lower = end[0], upper = end[1];
        double previous = lower;
        for (int k : rands) {
            RandScript script{k};
            double x;
            simul_cont_uniform(&x, lower, upper);
            const double t = uniform_of(k);
            EXPECT_TRUE(std::isfinite(x)) << "u = " << t;
            EXPECT_LE(std::fabs(x), std::fabs(upper)) << "u = " << t;
            EXPECT_NEAR(x, (t + t - 1.0) * upper, 0x1p-52 * std::fabs(upper)) << "u = " << t;
            EXPECT_TRUE(upper > lower ? x >= previous : x <= previous) << "u = " << t;
            previous = x;
        }
    }
}

TEST(FarEnds, GeneralisedBetaOnTheWidestFiniteInterval)
{
    const int first[] = {1, 1 << 28, 1 << 30, RAND_MAX};
    for (int k : first) {
        const std::vector<int> rands = {k, 1 << 29};
        double beta;
        {
            RandScript script(rands);
            beta = betarng(1.0, 1.0);
        }
        RandScript script(rands);
        const double x = gbetarng(1.0, 1.0, -DBL_MAX, DBL_MAX);
        EXPECT_TRUE(std::isfinite(x)) << "beta " << beta;
        EXPECT_NEAR(x, (beta + beta - 1.0) * DBL_MAX, 0x1p-52 * DBL_MAX) << "beta " << beta;
    }
}

// An infinite shape gives a beta variate of exactly 0 or 1 (below), which
// maps onto the end itself even when the other end is infinite.
TEST(FarEnds, GeneralisedBetaAtZeroAndOneGivesTheEnds)
{
    setseedrng(21);
    EXPECT_TRUE(same_double(0.0, gbetarng(1.0, kInf, 0.0, kInf)));
    EXPECT_TRUE(same_double(2.0, gbetarng(kInf, 3.0, -kInf, 2.0)));
}

// ---- Beta shapes at and past the largest double ----

struct HugeShapesCase {
    std::string name;
    double a, b;
    double expected;  // the ratio a / (a + b) for huge finite shapes
};

void PrintTo(const HugeShapesCase &c, std::ostream *os)
{
    *os << c.name;
}

class HugeShapes : public testing::TestWithParam<HugeShapesCase> {};

// For shapes past about 1e32 the gamma variate is its shape less 1/3, so
// the beta variate is the ratio of the shapes; g1 + g2 overflowed beyond
// DBL_MAX / 2 and gave 0 (or NaN). Infinite shapes give 1 or 0, both NaN.
TEST_P(HugeShapes, GiveTheRatioOfTheShapesWithinZeroAndOne)
{
    const HugeShapesCase &c = GetParam();
    scripted::empty_pair_cache();
    setseedrng(8);
    const double x = betarng(c.a, c.b);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(x)) << x;
        return;
    }
    EXPECT_GE(x, 0.0);
    EXPECT_LE(x, 1.0);
    EXPECT_NEAR(x, c.expected, 1e-15);
}

// Both gammas are drawn, as gammarng would draw them, and the simul form
// agrees with the value form.
TEST_P(HugeShapes, DrawBothGammasAsTheValueFormDoes)
{
    const HugeShapesCase &c = GetParam();
    scripted::empty_pair_cache();
    setseedrng(8);
    DrawCount gamma_draws;
    gammarng(c.a, 1.0);
    gammarng(c.b, 1.0);
    const long expected_draws = gamma_draws();

    scripted::empty_pair_cache();
    setseedrng(8);
    DrawCount drawn;
    const double value = betarng(c.a, c.b);
    EXPECT_EQ(drawn(), expected_draws);

    scripted::empty_pair_cache();
    setseedrng(8);
    double simul;
    simul_beta(&simul, c.a, c.b);
    EXPECT_TRUE(same_double(value, simul));
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeShapes,
                         testing::Values(HugeShapesCase{"Equal1e308", 1e308, 1e308, 0.5},
                                         HugeShapesCase{"EqualLargestDouble", DBL_MAX, DBL_MAX,
                                                        0.5},
                                         HugeShapesCase{"TwoToOne", 1.2e308, 6e307, 2.0 / 3.0},
                                         HugeShapesCase{"OneToThree", 5e307, 1.5e308, 0.25},
                                         HugeShapesCase{"LargestAgainstOne", DBL_MAX, 1.0, 1.0},
                                         HugeShapesCase{"InfiniteFirst", kInf, 1.0, 1.0},
                                         HugeShapesCase{"InfiniteFirstSmallSecond", kInf, 0.5, 1.0},
                                         HugeShapesCase{"InfiniteSecond", 2.0, kInf, 0.0},
                                         HugeShapesCase{"BothInfinite", kInf, kInf, kNaN},
                                         HugeShapesCase{"InfiniteAndInvalid", kInf, -1.0, kNaN}),
                         CaseName());

// ---- Exponential rate of either zero ----

TEST(ExponentialZeroRate, BothZerosGivePositiveInfinityFromOneUniform)
{
    for (double rate : {0.0, -0.0}) {
        {
            RandScript script{rand_for(0.5)};
            double x;
            simul_exponential(&x, rate);
            EXPECT_TRUE(same_double(kInf, x)) << "rate " << rate;
        }
        RandScript script{rand_for(0.5)};
        EXPECT_TRUE(same_double(kInf, exponentialrng(rate))) << "rate " << rate;
    }
}

}  // namespace
