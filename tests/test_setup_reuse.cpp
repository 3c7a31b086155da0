// The binomial keeps the running sums of its last parameters: it must give
// exactly the count of the walk from 0, whatever came before, in whatever
// order the parameters change, and in every thread.
//
// This program defines its own rand(), one queue of values per thread, so
// that threads running at once each draw values known to the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "variates.h"

namespace {

// The rand() values of this thread, in order, and how many were drawn.
thread_local std::vector<int> queued;
thread_local size_t drawn = 0;

void draw_next(std::vector<int> values)
{
    queued = std::move(values);
    drawn = 0;
}

}  // namespace

// A draw past the queued values gets 1 and shows in the count.
extern "C" int rand(void)
{
    const int value = drawn < queued.size() ? queued[drawn] : 1;
    ++drawn;
    return value;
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
    {1, 0.5, false},
    {2, 0.5, false},
    {4, 0.5, false},
    {20, 0.3, false},
    {1022, 0.5, false},
    {100000, 0.0002, false},
    {INT_MAX, 1.0201e-9, false},
    {40, 0.9, false},
    {2000, 0.9851, true},
    {1000, 0.5, false},
    {1000, 0.5000000000000001, false},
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
    std::vector<int> values{1,       INT_MAX,  1 << 30,  1 << 29,     3 << 29, 1 << 27,
                            5 << 27, 11 << 27, 15 << 27, INT_MAX - 1, 2};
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
        draw_next({value});
        const int count = binomialrng(c.n, c.p);
        if (count != expected_binomial(value, c) || drawn != 1) {
            ++mismatches;
            ADD_FAILURE() << "n = " << c.n << ", p = " << c.p << ", rand() = " << value << ": "
                          << count << ", expected " << expected_binomial(value, c);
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

}  // namespace
