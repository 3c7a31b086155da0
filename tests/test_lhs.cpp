#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"

using scripted::DrawCount;
using scripted::RandScript;
using scripted::rand_for;

namespace {

constexpr double kUnwrittenX = -9.5;
constexpr int kUnwrittenPerm = -77;

using DesignFn = void (*)(double *, int, int, int *);

// A design with its workspace, both pre-filled so untouched entries show.
struct Design {
    Design(int n, int d, long workspace)
        : X(static_cast<std::size_t>(n > 0 && d > 0 ? n * d : 1), kUnwrittenX),
          perm(static_cast<std::size_t>(workspace > 0 ? workspace : 1), kUnwrittenPerm)
    {
    }
    std::vector<double> X;
    std::vector<int> perm;
};

}  // namespace

// The two generators as a parameter: their workspace sizes differ.
struct Generator {
    const char *name;
    DesignFn generate;
    bool workspace_per_dimension;

    Design run(int n, int d) const
    {
        Design design(n, d, workspace_per_dimension ? static_cast<long>(n) * d : n);
        generate(design.X.data(), n, d, design.perm.data());
        return design;
    }
};

void PrintTo(const Generator &g, std::ostream *os)
{
    *os << g.name;
}

const Generator kOneDimensionAtATime{"OneDimensionAtATime", generate_LHS_design, false};
const Generator kAllPermutationsFirst{"AllPermutationsFirst", generate_large_LHS_design, true};

TEST(LatinHypercube, OneDimensionAtATimeDrawsPermutationThenItsCoordinates)
{
    RandScript script{rand_for(0.75), rand_for(0.125), rand_for(0.375),   // dimension 0
                      rand_for(0.25), rand_for(0.625), rand_for(0.875)};  // dimension 1
    const Design design = kOneDimensionAtATime.run(2, 2);
    // Dimension 0 exchanged (strata 2, 1), dimension 1 did not (strata 1, 2).
    EXPECT_EQ(design.X, (std::vector<double>{0.5625, 0.3125, 0.1875, 0.9375}));
    EXPECT_EQ(design.perm, (std::vector<int>{1, 2}));
}

TEST(LatinHypercube, AllPermutationsFirstThenPointByPoint)
{
    RandScript script{rand_for(0.75),  rand_for(0.25),    // permutations
                      rand_for(0.125), rand_for(0.375),   // point 0
                      rand_for(0.625), rand_for(0.875)};  // point 1
    const Design design = kAllPermutationsFirst.run(2, 2);
    EXPECT_EQ(design.X, (std::vector<double>{0.5625, 0.1875, 0.3125, 0.9375}));
    EXPECT_EQ(design.perm, (std::vector<int>{2, 1, 1, 2}));
}

class LatinHypercubeBoth : public testing::TestWithParam<Generator> {};

TEST_P(LatinHypercubeBoth, AddsUSubtractsOneThenDividesByN)
{
    // Strata stay 1, 2, 3. Each value differs in the last bit from
    // (s + u) / n - 1 / n, the third also from (s - 1) / n + u / n.
    RandScript script{rand_for(0.125), rand_for(0.25), 1234567891, 2000000000, 1234567891};
    const Design design = GetParam().run(3, 1);
    EXPECT_EQ(design.X, (std::vector<double>{0x1.8875646555555p-3, 0x1.499cc55555555p-1,
                                             0x1.b772ae6eaaaabp-1}));
}

TEST_P(LatinHypercubeBoth, SinglePointTakesTheNextUniformsInOrder)
{
    RandScript script{11, 222, 3333};
    const Design design = GetParam().run(1, 3);
    EXPECT_EQ(design.X, (std::vector<double>{scripted::uniform_of(11), scripted::uniform_of(222),
                                             scripted::uniform_of(3333)}));
}

TEST_P(LatinHypercubeBoth, EveryStratumOnceInEveryDimension)
{
    const int n = 7, d = 5;
    setseedrng(31);
    DrawCount drawn;
    const Design design = GetParam().run(n, d);
    EXPECT_EQ(drawn(), d * (n - 1) + n * d);
    for (int j = 0; j < d; ++j) {
        std::vector<int> seen(n, 0);
        for (int k = 0; k < n; ++k) {
            const double x = design.X[k * d + j];
            ASSERT_GT(x, 0.0);
            ASSERT_LT(x, 1.0);
            const int stratum = static_cast<int>(std::floor(n * x)) + 1;
            ++seen[stratum - 1];
            // The workspace holds the permutation that placed the point.
            if (GetParam().workspace_per_dimension) {
                EXPECT_EQ(design.perm[j * n + k], stratum);
            } else if (j == d - 1) {
                EXPECT_EQ(design.perm[k], stratum);
            }
        }
        EXPECT_EQ(seen, std::vector<int>(n, 1)) << "dimension " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, LatinHypercubeBoth,
                         testing::Values(kOneDimensionAtATime, kAllPermutationsFirst), CaseName());

struct EmptyCase {
    const char *name;
    int n, d;
};

void PrintTo(const EmptyCase &c, std::ostream *os)
{
    *os << c.name;
}

class LatinHypercubeEmpty : public testing::TestWithParam<std::tuple<Generator, EmptyCase>> {};

TEST_P(LatinHypercubeEmpty, TouchesNothingAndDrawsNothing)
{
    const auto &[generator, c] = GetParam();
    // Room for what a faulty generator might write with the absolute sizes.
    std::vector<double> X(64, kUnwrittenX);
    std::vector<int> perm(64, kUnwrittenPerm);
    RandScript nothing{};
    generator.generate(X.data(), c.n, c.d, perm.data());
    EXPECT_EQ(X, std::vector<double>(64, kUnwrittenX));
    EXPECT_EQ(perm, std::vector<int>(64, kUnwrittenPerm));
}

INSTANTIATE_TEST_SUITE_P(
    Generators, LatinHypercubeEmpty,
    testing::Combine(testing::Values(kOneDimensionAtATime, kAllPermutationsFirst),
                     testing::Values(EmptyCase{"NoPoints", 0, 3}, EmptyCase{"NoDimensions", 4, 0},
                                     EmptyCase{"NegativePoints", -4, 3},
                                     EmptyCase{"NegativeDimensions", 4, -3})),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

TEST(LatinHypercube, OneDimensionGivesTheSameDesignFromBoth)
{
    setseedrng(404);
    const Design small = kOneDimensionAtATime.run(9, 1);
    setseedrng(404);
    const Design large = kAllPermutationsFirst.run(9, 1);
    EXPECT_EQ(small.X, large.X);
    EXPECT_EQ(small.perm, large.perm);
}
