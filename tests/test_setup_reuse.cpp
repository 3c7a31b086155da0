// Generators that keep what they computed from their last parameters must
// give exactly what they give when they compute it afresh: whatever came
// before, in whatever order the parameters change, and in every thread.
//
// This program defines its own rand(), one sequence per thread, so that
// threads running at once each draw a sequence known to the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <random>
#include <thread>
#include <vector>

#include "variates.h"

namespace {

thread_local std::vector<int> queued;
thread_local size_t next_queued = 0;
thread_local std::mt19937 engine;
thread_local long drawn = 0;

// The next rand() values of this thread: the given ones, then those of an
// engine seeded with seed.
void draw_next(std::vector<int> values, unsigned seed)
{
    queued = std::move(values);
    next_queued = 0;
    engine.seed(seed);
}

}  // namespace

extern "C" int rand(void)
{
    ++drawn;
    if (next_queued < queued.size())
        return queued[next_queued++];
    return static_cast<int>(engine() >> 1);
}

namespace {

constexpr double kTwoToMinus31 = 4.656612873077393e-10;

// The binomial's sequential inversion written plainly: every step from the
// probability of 0, stopping at k = n or where the sum no longer changes, a
// u beyond the total mapped into it and walked again.
int walk(double u, int n, double p, double *total)
{
    const double q = 1.0 - p;
    double probability = std::pow(q, static_cast<double>(n));
    double running_sum = probability;
    int k = 0;
    while (u > running_sum && k < n) {
        ++k;
        double factor = ((n + 1.0) - k) / k;
        factor = factor * p;
        factor = factor / q;
        probability = probability * factor;
        const double before = running_sum;
        running_sum = running_sum + probability;
        if (running_sum == before)
            break;
    }
    *total = running_sum;
    return k;
}

int reference_binomial(int rand_value, int n, double p)
{
    const double u = rand_value * kTwoToMinus31;
    double total;
    const int k = walk(u, n, p, &total);
    if (!(u > total))
        return k;
    return walk((u - total) / (1.0 - total) * total, n, p, &total);
}

struct Parameters {
    int n;
    double p;
    bool mirrored;  // served by inverting n - X with 1 - p
};

// Sums that are multiples of 2^-31 (n = 1, 2, 4 at p = 0.5), so that a
// uniform can equal them; the largest n of the inversion range at p = 0.5;
// a sum that stops growing short of the largest uniform; the mirrored
// inversion; and ordinary cases.
const Parameters kParameters[] = {
    {1, 0.5, false},       {2, 0.5, false},      {4, 0.5, false},
    {20, 0.3, false},      {1022, 0.5, false},   {100000, 0.0002, false},
    {INT_MAX, 1.0201e-9, false}, {40, 0.9, false}, {2000, 0.9851, true},
    {1000, 0.5, false},    {1000, 0.5000000000000001, false},
};

int expected_binomial(int rand_value, const Parameters &c)
{
    if (c.mirrored)
        return c.n - reference_binomial(rand_value, c.n, 1.0 - c.p);
    return reference_binomial(rand_value, c.n, c.p);
}

// The rand() values worth trying: both ends, the ties of the small cases,
// and values spread over the range.
std::vector<int> rand_values(unsigned seed, int count)
{
    std::vector<int> values{1, INT_MAX, 1 << 30, 1 << 29, 3 << 29, 1 << 27, 5 << 27, 11 << 27,
                            15 << 27, INT_MAX - 1, 2};
    std::mt19937 pick(seed);
    while (static_cast<int>(values.size()) < count)
        values.push_back(static_cast<int>(pick() % INT_MAX) + 1);
    return values;
}

// Draws one count for each (parameters, rand value) of the schedule and
// checks it against the plain walk; returns the number of mismatches.
int binomial_mismatches(const std::vector<std::pair<int, int>> &schedule)
{
    int mismatches = 0;
    for (const auto &[which, value] : schedule) {
        const Parameters &c = kParameters[which];
        draw_next({value}, 0);
        const int count = binomialrng(c.n, c.p);
        if (count != expected_binomial(value, c) || next_queued != 1) {
            ++mismatches;
            ADD_FAILURE() << "n = " << c.n << ", p = " << c.p << ", rand() = " << value
                          << ": " << count << ", expected " << expected_binomial(value, c);
        }
    }
    return mismatches;
}

constexpr int kCases = sizeof kParameters / sizeof kParameters[0];

TEST(BinomialKeptSums, ParametersChangingOnEveryCall)
{
    const std::vector<int> values = rand_values(1, 600);
    std::vector<std::pair<int, int>> schedule;
    for (size_t i = 0; i < values.size() * kCases; ++i)
        schedule.emplace_back(static_cast<int>(i % kCases), values[i / kCases]);
    EXPECT_EQ(binomial_mismatches(schedule), 0);
}

TEST(BinomialKeptSums, ParametersRepeatedWithUniformsRisingFallingAndAtRandom)
{
    std::vector<int> values = rand_values(2, 1500);
    std::vector<int> rising = values;
    std::sort(rising.begin(), rising.end());
    std::vector<std::pair<int, int>> schedule;
    for (int which = 0; which < kCases; ++which) {
        for (int value : rising)  // the kept sums grow on nearly every call
            schedule.emplace_back(which, value);
        for (auto v = rising.rbegin(); v != rising.rend(); ++v)
            schedule.emplace_back(which, *v);
        for (int value : values)
            schedule.emplace_back(which, value);
    }
    EXPECT_EQ(binomial_mismatches(schedule), 0);
}

TEST(BinomialKeptSums, TiesAndTheEndsBeforeAndAfterTheSumsAreKept)
{
    // n = 4, p = 0.5: sums 1/16, 5/16, 11/16, 15/16, 1; each tie stops at
    // its count, whether walked to or found among the kept sums.
    const std::vector<int> ties{1 << 27, 5 << 27, 11 << 27, 15 << 27, (1 << 27) + 1, INT_MAX};
    std::vector<std::pair<int, int>> schedule{{2, INT_MAX}};  // every sum kept
    for (int value : ties)
        schedule.emplace_back(2, value);
    for (int value : ties) {
        schedule.emplace_back(3, 1);  // other parameters: 4 trials start afresh
        schedule.emplace_back(2, value);
    }
    // The sum that stops growing: the largest uniform goes past it first,
    // and is mapped into the total, then once the sums are all kept.
    for (int value : {INT_MAX, 1, INT_MAX, INT_MAX - 1, 1 << 30})
        schedule.emplace_back(6, value);
    EXPECT_EQ(binomial_mismatches(schedule), 0);
}

TEST(BinomialKeptSums, ThreadsRunningAtOnceEachKeepTheirOwn)
{
    constexpr int kThreads = 6;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &mismatches] {
            // Each thread its own order: some repeat one case, some change
            // on every call, all overlapping in time.
            const std::vector<int> values = rand_values(100 + t, 4000);
            std::vector<std::pair<int, int>> schedule;
            for (size_t i = 0; i < values.size(); ++i) {
                const int which = t % 2 ? static_cast<int>((i + t) % kCases)
                                        : static_cast<int>((i / 50 + t) % kCases);
                schedule.emplace_back(which, values[i]);
            }
            mismatches[t] = binomial_mismatches(schedule);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// The Poisson's sequential inversion below a mean of 5, written plainly.
int reference_poisson(int rand_value, double mean)
{
    const double u = rand_value * kTwoToMinus31;
    double probability = std::exp(-mean);
    if (!(u > probability))
        return 0;
    double running_sum = probability;
    int k = 0;
    do {
        ++k;
        probability = probability * mean / k;
        running_sum += probability;
    } while (u > running_sum);
    return k;
}

TEST(PoissonKeptSums, MeansChangingRepeatedAndInThreadsAtOnce)
{
    const double means[] = {0.0, 1e-10, 0.5, 1.0, 2.0, 4.99, 4.999999999999999, -1.0, 1e-300};
    constexpr int kMeans = sizeof means / sizeof means[0];
    auto mismatches = [&means](unsigned seed, bool repeat) {
        const std::vector<int> values = rand_values(seed, 3000);
        int wrong = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            const double mean = means[repeat ? i / 300 % kMeans : i % kMeans];
            draw_next({values[i]}, 0);
            const int count = poissonrng(mean);
            if (count != reference_poisson(values[i], mean) || next_queued != 1) {
                ++wrong;
                ADD_FAILURE() << "mean = " << mean << ", rand() = " << values[i] << ": " << count;
            }
        }
        return wrong;
    };
    EXPECT_EQ(mismatches(1, false), 0);
    EXPECT_EQ(mismatches(2, true), 0);
    std::vector<int> wrong(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong, &mismatches] { wrong[t] = mismatches(10 + t, t % 2); });
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

// A generator with constants of its own per parameters: one call with the
// i-th parameters, as a double (counts converted exactly).
struct KeptSetUpCase {
    const char *name;
    int parameters;
    std::function<double(int)> draw;
};

double truncated(double mean, double sd, double lower, double upper)
{
    double x;
    simul_2sdtranc_normal(&x, mean, sd, lower, upper);
    return x;
}

const KeptSetUpCase kKeptSetUps[] = {
    {"PoissonLargeMean", 4,
     [](int i) {
         const double means[] = {708.5, 1000.0, 123456.7, 1e9};
         return static_cast<double>(poissonrng(means[i]));
     }},
    {"BinomialBtpe", 4,
     [](int i) {
         const int n[] = {1023, 2000, 1000000, INT_MAX};
         const double p[] = {0.5, 0.3, 0.5, 1e-6};
         return static_cast<double>(binomialrng(n[i], p[i]));
     }},
    {"TruncatedNormalTails", 6,
     [](int i) {
         const double bounds[][4] = {{0, 1, 1, 3},     {0, 1, 1, 1.5},   {0, 1, -3, -1},
                                     {0, 1, 40, 41},   {10, 2, 11, 16},  {0, 1, 2, INFINITY}};
         const double *b = bounds[i];
         return truncated(b[0], b[1], b[2], b[3]);
     }},
};

class KeptSetUp : public testing::TestWithParam<KeptSetUpCase> {};

struct Drawn {
    double value;
    long draws;
    bool operator==(const Drawn &other) const
    {
        return std::memcmp(&value, &other.value, sizeof value) == 0 && draws == other.draws;
    }
};

// One call with parameters i from the rand() sequence of seed.
Drawn draw_from(const KeptSetUpCase &c, int i, unsigned seed)
{
    draw_next({}, seed);
    const long before = drawn;
    const double value = c.draw(i);
    return {value, drawn - before};
}

// The value and draws of each call: in a thread of its own, where nothing
// is kept, against this thread's after a call with other parameters and
// after one with the same.
int kept_mismatches(const KeptSetUpCase &c, unsigned seeds)
{
    int wrong = 0;
    for (unsigned seed = 0; seed < seeds; ++seed) {
        const int i = static_cast<int>(seed % c.parameters);
        Drawn afresh;
        std::thread([&] { afresh = draw_from(c, i, seed); }).join();
        draw_from(c, (i + 1) % c.parameters, 1000000 + seed);
        const Drawn after_other = draw_from(c, i, seed);
        const Drawn after_same = draw_from(c, i, seed);
        if (!(after_other == afresh) || !(after_same == afresh)) {
            ++wrong;
            ADD_FAILURE() << c.name << " " << i << ", seed " << seed << ": " << afresh.value
                          << " afresh, " << after_other.value << " after other parameters, "
                          << after_same.value << " after the same";
        }
    }
    return wrong;
}

TEST_P(KeptSetUp, SameValueAndDrawsAsWithTheSetUpMadeAfresh)
{
    const KeptSetUpCase &c = GetParam();
    EXPECT_EQ(kept_mismatches(c, 1000), 0);
    std::vector<int> wrong(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &wrong, &c] { wrong[t] = kept_mismatches(c, 500 + t); });
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

INSTANTIATE_TEST_SUITE_P(Generators, KeptSetUp, testing::ValuesIn(kKeptSetUps),
                         [](const testing::TestParamInfo<KeptSetUpCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
