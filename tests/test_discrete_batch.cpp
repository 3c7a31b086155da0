// variates::discrete_table against simul_discrete_distr: the same category
// from the same uniform, one uniform per draw in the same order, on the
// scripted rand() (uniforms on and beside every running sum) and on the C
// library's over a million draws.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"
#include "variates/discrete_batch.hpp"

using scripted::RandScript;

namespace {

const double kNaN = std::nan("");

struct TableCase {
    const char *name;
    std::vector<double> probs;
};

void PrintTo(const TableCase &c, std::ostream *os)
{
    *os << c.name;
}

// n entries of equal weight w.
std::vector<double> equal(int n, double w)
{
    return std::vector<double>(n, w);
}

// Many sums within the guide's first bucket, then a few large entries.
std::vector<double> clustered()
{
    std::vector<double> probs(990, 0x1p-24);
    for (int i = 0; i < 10; ++i)
        probs.push_back(0.09);
    return probs;
}

// K weights, multiples of 2^-24 that sum to about 1, so that every running
// sum is a multiple of 2^-31 that a rand() value lands on.
std::vector<double> uneven(int K, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> units(0, (1 << 25) / K);
    std::vector<double> probs(K);
    for (double &p : probs)
        p = std::ldexp(units(engine), -24);
    return probs;
}

// The scan's running sums, formed as simul_discrete_distr forms them.
std::vector<double> running_sums(const std::vector<double> &probs)
{
    std::vector<double> sums;
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < probs.size(); ++i)
        sums.push_back(sum += probs[i]);
    return sums;
}

// rand() values for uniforms on every running sum inside (0, 1) that a
// uniform can equal, one unit below and above it, the ends of the range,
// a 0 (drawn again by the uniform source) and some at random.
std::vector<int> rand_values_around_sums(const std::vector<double> &probs)
{
    std::vector<int> values = {1, 0, 2, INT_MAX - 1, INT_MAX};
    for (double sum : running_sums(probs)) {
        const double scaled = std::ldexp(sum, 31);
        if (!(scaled >= 1.0 && scaled <= INT_MAX) || scaled != std::floor(scaled))
            continue;
        const long on = static_cast<long>(scaled);
        for (long value : {on - 1, on, on + 1})
            if (value >= 1 && value <= INT_MAX)
                values.push_back(static_cast<int>(value));
    }
    std::mt19937 engine(11);
    for (int i = 0; i < 200; ++i)
        values.push_back(static_cast<int>(engine() % INT_MAX) + 1);
    return values;
}

// The categories of simul_discrete_distr, one call per draw, for as many
// uniforms as the script gives.
std::vector<int> scanned_categories(const std::vector<double> &probs,
                                    const std::vector<int> &values)
{
    RandScript script(values);
    std::vector<int> categories;
    while (script.remaining() > 0) {
        int category;
        simul_discrete_distr(&category, probs.data(), static_cast<int>(probs.size()));
        categories.push_back(category);
    }
    return categories;
}

}  // namespace

class DiscreteTable : public testing::TestWithParam<TableCase> {};

TEST_P(DiscreteTable, FillGivesTheScansCategoriesFromTheSameDraws)
{
    const TableCase &c = GetParam();
    const std::vector<int> values = rand_values_around_sums(c.probs);
    const std::vector<int> expected = scanned_categories(c.probs, values);
    const variates::discrete_table table(c.probs.data(), static_cast<int>(c.probs.size()));
    std::vector<int> categories(expected.size());
    RandScript script(values);  // checks that fill draws exactly these values
    table.fill(categories.data(), categories.size());
    EXPECT_EQ(categories, expected);
}

TEST_P(DiscreteTable, EachDrawGivesTheScansCategory)
{
    const TableCase &c = GetParam();
    const variates::discrete_table table(std::span<const double>(c.probs));
    for (int value : rand_values_around_sums(c.probs)) {
        if (value == 0)
            continue;
        int expected;
        {
            RandScript script{value};
            simul_discrete_distr(&expected, c.probs.data(), static_cast<int>(c.probs.size()));
        }
        RandScript script{value};
        EXPECT_EQ(table.draw(), expected) << "rand() = " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiscreteTable,
    testing::Values(
        TableCase{"OneCategory", {0.3}}, TableCase{"Two", {0.5, 0.5}},
        TableCase{"NineSummedFromZero",
                  {0.125, 0.0625, 0.25, 0.0, 0.125, 0.0625, 0.125, 0.0625, 0.9}},
        TableCase{"TenSummedFromTheFirst",
                  {0.0, 0.125, 0.0625, 0.25, 0.0, 0.125, 0.0625, 0.125, 0.0625, 0.5}},
        TableCase{"ReachesOneEarly",
                  {0.25, 0.5, 0.25, 0.125, 0.0, 0.125, 0.25, 0.5, 0.125, 0.25, 0.3}},
        TableCase{"OverfullEarly", {0.6, 0.6, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
        TableCase{"LeadingZeros", {0.0, -0.0, 0.0, 0.5, 0.0, 0.0, 0.25, 0.0, 0.0, 0.0, 0.0, 0.7}},
        TableCase{
            "ShortOfOneLastNotRead",
            {0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, 0.0625, kNaN}},
        TableCase{"Thousand", equal(1000, 1.0 / 1024.0)},
        TableCase{"ThousandUneven", uneven(1000, 5)}, TableCase{"ClusteredSums", clustered()},
        // Running sums that are not all finite and non-decreasing: scanned.
        TableCase{"NaNEntryShort", {0.25, kNaN, 0.25, 0.5}},
        TableCase{"NaNEntryLong",
                  {0.125, 0.125, 0.125, kNaN, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125}},
        TableCase{"NegativeEntry", {0.25, 0.5, -0.25, 0.25, 0.125, 0.125, 0.25, 0.25, 0.125, 0.5}},
        TableCase{"InfiniteEntry",
                  {0.25, INFINITY, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25}}),
    CaseName());

TEST(DiscreteTable, FewerThanOneCategoryGivesOneAfterOneUniform)
{
    for (int K : {1, 0, -5, INT_MIN}) {
        const variates::discrete_table table(nullptr, K);  // the vector is not read
        EXPECT_EQ(table.categories(), 1);
        RandScript script{12345, 0, 7};
        EXPECT_EQ(table.draw(), 1) << "K = " << K;
        EXPECT_EQ(table.draw(), 1) << "K = " << K;
    }
}

// A million draws from the C library's rand(): the same categories as a
// million calls of simul_discrete_distr, and the stream left in the same
// place.
TEST(DiscreteTable, MillionDrawsMatchTheScanOnTheCLibrarysRand)
{
    constexpr std::size_t kDraws = 1000000;
    std::vector<double> weights(1000);
    std::mt19937_64 engine(3);
    std::exponential_distribution<double> exponential;
    double total = 0.0;
    for (double &w : weights)
        total += w = exponential(engine);
    for (double &w : weights)
        w /= total;
    for (const std::vector<double> &probs :
         {weights, std::vector<double>(weights.begin(), weights.begin() + 10),
          std::vector<double>(weights.begin(), weights.begin() + 5)}) {
        const int K = static_cast<int>(probs.size());
        setseedrng(99);
        std::vector<int> expected(kDraws);
        for (int &category : expected)
            simul_discrete_distr(&category, probs.data(), K);
        const double next = uniformrng();

        setseedrng(99);
        const variates::discrete_table table(probs.data(), K);
        std::vector<int> categories(kDraws);
        table.fill(categories.data(), kDraws);
        ASSERT_EQ(categories, expected) << "K = " << K;
        EXPECT_EQ(uniformrng(), next) << "K = " << K;
    }
}
