#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "goodness_of_fit.h"
#include "variates.h"

namespace {

// Counts how often each distinct outcome occurs over `draws` calls and tests
// the counts against `outcomes` equally likely outcomes; an outcome that is
// never seen counts as 0, and more distinct outcomes than expected fail.
template <typename Draw>
void expect_equally_likely(Draw draw, int outcomes, long draws)
{
    std::map<std::vector<int>, long> counts;
    for (long i = 0; i < draws; ++i)
        ++counts[draw()];
    ASSERT_LE(counts.size(), static_cast<std::size_t>(outcomes));
    std::vector<long> observed(static_cast<std::size_t>(outcomes), 0);
    std::size_t cell = 0;
    for (const auto &entry : counts)
        observed[cell++] = entry.second;
    EXPECT_GT(fit::chi_square_p(observed, std::vector<double>(outcomes, 1.0 / outcomes)),
              fit::kMinPValue);
}

using Sampler = void (*)(int *, int, int);

// The subset a sample stands for, whatever order its indices come in.
std::vector<int> subset_of(Sampler sampler, int N, int n)
{
    std::vector<int> out(n);
    sampler(out.data(), N, n);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(Fit, EveryPermutationOfFourEquallyOften)
{
    setseedrng(24);
    expect_equally_likely(
        [] {
            std::vector<int> a{1, 2, 3, 4};
            simul_permutation(a.data(), 4);
            return a;
        },
        24, 120000);
}

TEST(Fit, EveryOrderedSubsetOfThreeFromSevenEquallyOften)
{
    setseedrng(35);
    expect_equally_likely(
        [] { return subset_of(simul_indices_ordered_sample_no_replacement, 7, 3); }, 35, 140000);
}

TEST(Fit, EveryReservoirSubsetOfThreeFromSevenEquallyOften)
{
    setseedrng(53);
    expect_equally_likely([] { return subset_of(simul_indices_sample_no_replacement, 7, 3); }, 35,
                          140000);
}

TEST(Fit, EveryPairOfStrataEquallyOftenInBothDesigns)
{
    // Point 0's strata in dimensions 0 and 1: 4 x 4 equally likely pairs when
    // the two permutations are independent and uniform.
    for (auto generate : {generate_LHS_design, generate_large_LHS_design}) {
        setseedrng(16);
        expect_equally_likely(
            [generate] {
                double X[8];
                int perm[8];
                generate(X, 4, 2, perm);
                return std::vector<int>{static_cast<int>(4 * X[0]), static_cast<int>(4 * X[1])};
            },
            16, 80000);
    }
}

TEST(Fit, DesignCoordinatesAreUniformInsideTheirStrata)
{
    for (auto generate : {generate_LHS_design, generate_large_LHS_design}) {
        setseedrng(77);
        const double p = fit::equiprobable_p(
            [generate] {
                double X[15];
                int perm[15];
                generate(X, 5, 3, perm);
                return 5 * X[7] - static_cast<int>(5 * X[7]);  // position inside the stratum
            },
            [](double x) { return x; }, 100000);
        EXPECT_GT(p, fit::kMinPValue);
    }
}
