#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::rand_for;

namespace {

constexpr int kUnwritten = -77;

using Sampler = void (*)(int *, int, int);
const Sampler kOrdered = simul_indices_ordered_sample_no_replacement;
const Sampler kReservoir = simul_indices_sample_no_replacement;

std::vector<int> sample(Sampler sampler, int N, int n, int capacity)
{
    std::vector<int> out(capacity, kUnwritten);
    sampler(out.data(), N, n);
    return out;
}

}  // namespace

struct ScriptedCase {
    const char *name;
    Sampler sampler;
    int N, n;
    std::vector<int> rand_values;
    std::vector<int> expected;
};

void PrintTo(const ScriptedCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScriptedSample : public testing::TestWithParam<ScriptedCase> {};

TEST_P(ScriptedSample, TakesTheIndicesTheUniformsSelect)
{
    const ScriptedCase &c = GetParam();
    RandScript script(c.rand_values);
    EXPECT_EQ(sample(c.sampler, c.N, c.n, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ordered, ScriptedSample,
    testing::Values(
        // r = 4, q = 2: 0.5 > 0.25 skips index 1, 1/6 does not; then q/r = 1/2.
        ScriptedCase{
            "SkipOneThenTakeNext", kOrdered, 4, 2, {rand_for(0.25), rand_for(0.75)}, {2, 3}},
        // q/r = 1/2 > 0.25 skips, then (1/2 * 0) / 1 = 0 ends the loop.
        ScriptedCase{"SkipToTheLast", kOrdered, 4, 2, {rand_for(0.25), rand_for(0.25)}, {2, 4}},
        // quot == u is no skip.
        ScriptedCase{
            "QuotientEqualToUTakes", kOrdered, 4, 2, {rand_for(0.5), rand_for(0.75)}, {1, 2}},
        ScriptedCase{
            "WholePopulation", kOrdered, 5, 5, {1, 99, 1 << 30, 12345, INT_MAX}, {1, 2, 3, 4, 5}},
        ScriptedCase{"SmallestUniformSkipsAll", kOrdered, 6, 1, {1}, {6}},
        // Exactly 7/14 = 1/2 would take index 7; multiplying before dividing
        // rounds quot above 1/2 at the sixth skip and takes index 8.
        ScriptedCase{"MultipliesBeforeDividing", kOrdered, 14, 1, {rand_for(0.5)}, {8}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Reservoir, ScriptedSample,
    testing::Values(
        // i = 3: floor(1.5) + 1 = 2; i = 4: floor(1) + 1 = 2.
        ScriptedCase{
            "BothReplaceSlotTwo", kReservoir, 4, 2, {rand_for(0.5), rand_for(0.25)}, {1, 4}},
        // i = 3: floor(2.25) + 1 = 3 keeps; i = 4: floor(0.5) + 1 = 1.
        ScriptedCase{
            "KeepThenReplaceSlotOne", kReservoir, 4, 2, {rand_for(0.75), rand_for(0.125)}, {4, 2}},
        // i = 4: floor(4 * 0.5) + 1 = 3 is just out of the reservoir.
        ScriptedCase{
            "SlotJustPastTheEnd", kReservoir, 4, 2, {rand_for(0.75), rand_for(0.5)}, {1, 2}},
        ScriptedCase{
            "SlotJustInside", kReservoir, 4, 2, {rand_for(0.75), rand_for(0.5) - 1}, {1, 4}},
        ScriptedCase{"WholePopulationDrawsNothing", kReservoir, 5, 5, {}, {1, 2, 3, 4, 5}}),
    CaseName());

TEST(OrderedSample, IsStrictlyIncreasingWithinThePopulation)
{
    setseedrng(5);
    for (int trial = 0; trial < 200; ++trial) {
        const int N = 1 + trial % 37, n = trial % (N + 1);
        DrawCount drawn;
        const std::vector<int> out = sample(kOrdered, N, n, n + 1);
        EXPECT_EQ(drawn(), n);
        for (int k = 0; k < n; ++k) {
            EXPECT_GE(out[k], k == 0 ? 1 : out[k - 1] + 1) << "N=" << N << " n=" << n;
            EXPECT_LE(out[k], N);
        }
        EXPECT_EQ(out[n], kUnwritten);
    }
}

TEST(OrderedSample, EmptyOrNegativeSampleWritesAndDrawsNothing)
{
    for (int n : {0, -3}) {
        RandScript nothing{};
        EXPECT_EQ(sample(kOrdered, 5, n, 1), std::vector<int>{kUnwritten});
    }
}

TEST(ReservoirSample, EmptySampleStillDrawsForEveryIndex)
{
    setseedrng(3);
    DrawCount drawn;
    EXPECT_EQ(sample(kReservoir, 9, 0, 1), std::vector<int>{kUnwritten});
    EXPECT_EQ(drawn(), 9);
}

TEST(ReservoirSample, HoldsDistinctIndicesOfThePopulation)
{
    setseedrng(11);
    const int N = 50, n = 12;
    DrawCount drawn;
    std::vector<int> out = sample(kReservoir, N, n, n);
    EXPECT_EQ(drawn(), N - n);
    std::vector<bool> seen(N + 1, false);
    for (int index : out) {
        ASSERT_GE(index, 1);
        ASSERT_LE(index, N);
        EXPECT_FALSE(seen[index]) << index << " sampled twice";
        seen[index] = true;
    }
}

// N < n. The text must reach standard output even when it is a pipe, where
// stdio buffers it fully and abort() does not flush. The child reports on
// standard error, from its SIGABRT handler, whether anything was drawn or
// written; the handler returns and abort() ends the process by the signal.
namespace {

int misuse_out[4];
long misuse_calls_before;

void report_on_abort(int)
{
    bool untouched = true;
    for (int v : misuse_out)
        untouched = untouched && v == kUnwritten;
    const bool none_drawn = scripted::rand_calls() == misuse_calls_before;
    const char *report = untouched && none_drawn ? "out untouched, nothing drawn"
                                                 : "drawn or written before the abort";
    if (write(STDERR_FILENO, report, std::strlen(report)) < 0)
        _exit(3);
}

std::string read_all(int fd)
{
    std::string text;
    char buffer[256];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

struct MisuseCase {
    const char *name;
    Sampler sampler;
    int N, n;
    const char *text;
};

void PrintTo(const MisuseCase &c, std::ostream *os)
{
    *os << c.name;
}

class SampleLargerThanPopulation : public testing::TestWithParam<MisuseCase> {};

TEST_P(SampleLargerThanPopulation, PrintsItsTextThroughAPipeAndAborts)
{
    const MisuseCase &c = GetParam();
    // The child must inherit the pipe, so it is forked, not re-executed.
    GTEST_FLAG_SET(death_test_style, "fast");
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    std::fflush(stdout);  // nothing of ours may be pending in the child's buffer
    EXPECT_EXIT(
        {
            dup2(pipe_fds[1], STDOUT_FILENO);
            close(pipe_fds[0]);
            close(pipe_fds[1]);
            std::signal(SIGABRT, report_on_abort);
            for (int &v : misuse_out)
                v = kUnwritten;
            misuse_calls_before = scripted::rand_calls();
            c.sampler(misuse_out, c.N, c.n);
        },
        testing::KilledBySignal(SIGABRT), "^out untouched, nothing drawn$");
    close(pipe_fds[1]);
    EXPECT_EQ(read_all(pipe_fds[0]), c.text);
    close(pipe_fds[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleLargerThanPopulation,
    testing::Values(MisuseCase{"Ordered", kOrdered, 3, 4, "ERROR::quab::orswrrng"},
                    MisuseCase{"OrderedEmptyPopulation", kOrdered, 0, 1, "ERROR::quab::orswrrng"},
                    MisuseCase{"Reservoir", kReservoir, 3, 4, "ERROR::ReservoirSampling"},
                    MisuseCase{"ReservoirNegativePopulation", kReservoir, -2, 0,
                               "ERROR::ReservoirSampling"}),
    CaseName());
