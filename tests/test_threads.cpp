// Callers that break the rule and draw normals from several threads at once
// get no reproducible stream, but no variate held in the pair cache reaches
// two of them. Built without the scripted rand(), which is not meant for
// threads; scripts/tsan.sh also runs it under ThreadSanitizer, which must
// report no race.
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "variates.h"

namespace {

constexpr int kNormalsPerThread = 200000;

class ConcurrentNormals : public testing::TestWithParam<int> {};

TEST_P(ConcurrentNormals, NoVariateReachesTwoCallers)
{
    const int threads = GetParam();
    std::vector<std::vector<double>> drawn(threads, std::vector<double>(kNormalsPerThread));
    std::latch start(threads);
    std::vector<std::thread> callers;
    for (std::vector<double> &normals : drawn)
        callers.emplace_back([&start, &normals] {
            start.arrive_and_wait();
            for (double &z : normals)
                simul_std_normal(&z);
        });
    for (std::thread &caller : callers)
        caller.join();

    std::vector<double> all;
    for (const std::vector<double> &normals : drawn)
        all.insert(all.end(), normals.begin(), normals.end());
    std::sort(all.begin(), all.end());
    const long distinct = std::distance(all.begin(), std::unique(all.begin(), all.end()));
    const long repeats = static_cast<long>(all.size()) - distinct;
    // Two variates are equal by chance only when an accepted pair has
    // u1 = u2, about 2^-31 per pair: under 1e-3 per run. A variate handed to
    // two callers, as a cache read and cleared in two steps did for about
    // 0.04 % of them, repeats tens to hundreds of times here.
    EXPECT_LE(repeats, 1) << "of " << all.size() << " normals";
}

INSTANTIATE_TEST_SUITE_P(Threads, ConcurrentNormals, testing::Values(2, 4, 8),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "_threads";
                         });

}  // namespace
