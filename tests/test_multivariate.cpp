/*
 * Checks the multivariate normal, its mixture form and the uniform direction, largely by exact
 * comparison. Many tests take the expected normals from a seeded stream, restart that stream, make
 * the call and rebuild the result in the same order of operations, because floating-point sums
 * round differently in another order. The next variate drawn afterwards shows whether the call
 * consumed the right amount. A marker value in outputs and workspaces reveals writes that must not
 * happen, and NaN reveals reads that must not happen.
 */
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "matrix_support.h"
#include "scripted_rand.h"
#include "variates.h"

using matrix_support::normals_of_stream;
using matrix_support::start_stream;
using matrix_support::stdout_of;
using scripted::DrawCount;
using scripted::RandScript;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUntouched = -7.25;

// A lower factor with NaN in its strict upper triangle, which must never be
// read.
const std::vector<double> kFactor3 = {
    1.5, kNaN, kNaN, -0.5, 2.0, kNaN, 0.25, 0.75, 3.0,
};
const std::vector<double> kMean3 = {10.0, -4.0, 0.5};

}  // namespace

// ---- Multivariate normal ----

struct BadDimensionCase {
    const char *name;
    bool with_mean;
    int d;
    // Held by address and read only while the test runs, so the string must outlive the case.
    const std::string *expected;
};

void PrintTo(const BadDimensionCase &c, std::ostream *os)
{
    *os << c.name;
}

class MultNormalBadDimension : public testing::TestWithParam<BadDimensionCase> {};

TEST_P(MultNormalBadDimension, PrintsOneLineDrawsAndWritesNothing)
{
    const BadDimensionCase &c = GetParam();
    std::vector<double> out(3, kUntouched), work(3, kUntouched);
    // With one half already held, a call that used it up would force the normal drawn at the end
    // to fetch a fresh pair, and the count would no longer be 0.
    scripted::fill_pair_cache();
    DrawCount drawn;
    const std::string printed = stdout_of([&] {
        if (c.with_mean)
            simul_mult_normal(out.data(), kMean3.data(), kFactor3.data(), c.d, work.data());
        else
            simul_mult_normal_zero_mean(out.data(), kFactor3.data(), c.d, work.data());
    });
    EXPECT_EQ(printed, *c.expected);
    EXPECT_EQ(out, std::vector<double>(3, kUntouched));
    EXPECT_EQ(work, std::vector<double>(3, kUntouched));
    double z;
    simul_std_normal(&z);  // the cached half is still there
    EXPECT_EQ(drawn(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultNormalBadDimension,
    testing::Values(
        BadDimensionCase{"zero_mean_d0", false, 0, &matrix_support::kMultNormalLine66},
        BadDimensionCase{"zero_mean_negative", false, -3, &matrix_support::kMultNormalLine66},
        BadDimensionCase{"with_mean_d0", true, 0, &matrix_support::kMultNormalLine104},
        BadDimensionCase{"with_mean_negative", true, -1, &matrix_support::kMultNormalLine104}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MultNormal, DimensionOneZeroMeanLeavesTheWorkspace)
{
    // Two normals are taken although the call needs one: the second is compared with the next
    // draw, to show that exactly one was consumed.
    const std::vector<double> z = normals_of_stream(3, 2);
    start_stream(3);
    const double factor = -2.5;
    double out, work = kUntouched;
    simul_mult_normal_zero_mean(&out, &factor, 1, &work);
    EXPECT_EQ(out, z[0] * -2.5);
    EXPECT_EQ(work, kUntouched);
    EXPECT_EQ(normalrng(), z[1]);
}

TEST(MultNormal, DimensionOneWithMeanKeepsTheDrawInTheWorkspace)
{
    const std::vector<double> z = normals_of_stream(4, 2);
    start_stream(4);
    const double factor = 0.75, mean = 3.0;
    double out, work;
    simul_mult_normal(&out, &mean, &factor, 1, &work);
    EXPECT_EQ(work, z[0]);
    // Adding the mean last gives the same bits as starting from it, because there is only one
    // addition and it commutes.
    EXPECT_EQ(out, 0.75 * z[0] + 3.0);
    EXPECT_EQ(normalrng(), z[1]);
}

TEST(MultNormal, DrawsAllNormalsThenSumsEachRowInOrder)
{
    const std::vector<double> z = normals_of_stream(17, 4);
    const std::vector<double> &f = kFactor3;
    const std::vector<double> &m = kMean3;
    // Rows are stored one after another, so row i starts at f[3 * i]. The brackets fix the order:
    // the mean first, then the terms from left to right.
    const std::vector<double> expected = {
        m[0] + f[0] * z[0],
        (m[1] + f[3] * z[0]) + f[4] * z[1],
        ((m[2] + f[6] * z[0]) + f[7] * z[1]) + f[8] * z[2],
    };
    std::vector<double> out(3), work(3);
    start_stream(17);
    simul_mult_normal(out.data(), m.data(), f.data(), 3, work.data());
    EXPECT_EQ(out, expected);
    EXPECT_EQ(work, std::vector<double>(z.begin(), z.begin() + 3));
    EXPECT_EQ(normalrng(), z[3]);
}

// Every dimension up to 11, so that rows are formed both four at a time and
// one by one: each out[i] must be the row's sum in ascending j.
TEST(MultNormal, EverySumIsTheRowSumInAscendingOrder)
{
    for (int d = 2; d <= 11; ++d) {
        std::vector<double> factor(static_cast<size_t>(d) * d, kNaN), mean(d);
        for (int i = 0; i < d; ++i) {
            mean[i] = 0.5 * i - 1.0;
            // The entries change sign and are mostly not exact in binary, so a different order of
            // additions can show. For i = 1 they are 1/2 - 0.3 = 0.2 and 1/4 - 0.3 = -0.05.
            for (int j = 0; j <= i; ++j)
                factor[i * d + j] = 1.0 / (1 + i + 2 * j) - 0.3;
        }
        const std::vector<double> z = normals_of_stream(40 + d, d);
        std::vector<double> expected(d), expected_zero(d);
        for (int i = 0; i < d; ++i) {
            // The mean is where the sum starts, not a term added at the end, which could round
            // differently.
            double sum = mean[i], sum_zero = 0.0;
            for (int j = 0; j <= i; ++j) {
                sum += factor[i * d + j] * z[j];
                sum_zero += factor[i * d + j] * z[j];
            }
            expected[i] = sum;
            expected_zero[i] = sum_zero;
        }
        std::vector<double> out(d), work(d);
        start_stream(40 + d);
        simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
        EXPECT_EQ(out, expected) << "d = " << d;
        // The stream is restarted so that the zero-mean form sees the same z as the form with a
        // mean.
        start_stream(40 + d);
        simul_mult_normal_zero_mean(out.data(), factor.data(), d, work.data());
        EXPECT_EQ(out, expected_zero) << "d = " << d;
    }
}

TEST(MultNormal, ZeroMeanFormEqualsAMeanOfZeros)
{
    const std::vector<double> zeros(3, 0.0);
    std::vector<double> with_mean(3), zero_mean(3), work(3);
    start_stream(8);
    simul_mult_normal(with_mean.data(), zeros.data(), kFactor3.data(), 3, work.data());
    start_stream(8);
    simul_mult_normal_zero_mean(zero_mean.data(), kFactor3.data(), 3, work.data());
    EXPECT_EQ(zero_mean, with_mean);
}

TEST(MultNormal, HeldNormalIsTheFirstDraw)
{
    const std::vector<double> z = normals_of_stream(21, 4);
    // With the identity each output is just its own normal, since the other terms only add zeros.
    // This makes the order of the draws directly visible.
    const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<double> out(3), work(3);
    start_stream(21);
    normalrng();  // takes z[0] and leaves z[1] in the pair cache
    simul_mult_normal_zero_mean(out.data(), identity.data(), 3, work.data());
    EXPECT_EQ(out, std::vector<double>(z.begin() + 1, z.end()));
    EXPECT_EQ(work, out);
}

// ---- Mixture of multivariate normals ----

namespace {

// Three components in two dimensions.
const std::vector<double> kProbs = {0.2, 0.5, 0.3};
// Component k, counted from 1, has its mean at index 2 * (k - 1) and its factor at 4 * (k - 1).
// Component 3 therefore has the mean (50, 60) and the factor that starts with 0.125.
const std::vector<double> kMeans = {1.0, 2.0, -3.0, -4.0, 50.0, 60.0};
const std::vector<double> kFactors = {
    1.0, kNaN, 0.5, 2.0, 3.0, kNaN, -1.0, 0.25, 0.125, kNaN, 4.0, 8.0,
};

}  // namespace

TEST(MixtureMultNormal, IsOneComponentDrawThenThatComponentsNormal)
{
    bool seen[3] = {false, false, false};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        start_stream(seed);
        int k;
        // The reference takes the two steps separately: the component first, then that component's
        // normal. The mixture call must use up the stream in the same order.
        simul_discrete_distr(&k, kProbs.data(), 3);
        std::vector<double> expected(2), expected_work(2);
        simul_mult_normal(expected.data(), &kMeans[2 * (k - 1)], &kFactors[4 * (k - 1)], 2,
                          expected_work.data());
        const double next = uniformrng();
        seen[k - 1] = true;

        start_stream(seed);
        std::vector<double> out(2), work(2);
        simul_mixture_mult_normal(out.data(), 3, kProbs.data(), kMeans.data(), kFactors.data(), 2,
                                  work.data());
        EXPECT_EQ(out, expected);
        EXPECT_EQ(work, expected_work);
        EXPECT_EQ(uniformrng(), next);
    }
    // Without this check the seeds might all pick the same component and leave the other offsets
    // untested.
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(MixtureMultNormal, NeverReadsAComponentOfProbabilityZero)
{
    const std::vector<double> probs = {0.0, 1.0};
    const std::vector<double> means = {kNaN, kNaN, 1.0, -1.0};
    const std::vector<double> factors = {kNaN, kNaN, kNaN, kNaN, 2.0, kNaN, 0.0, 3.0};
    std::vector<double> out(2), work(2);
    // The stream is not seeded here, so the normals are read back from the workspace. If component
    // 1 were used, its NaN would fail both comparisons.
    for (int i = 0; i < 20; ++i) {
        simul_mixture_mult_normal(out.data(), 2, probs.data(), means.data(), factors.data(), 2,
                                  work.data());
        EXPECT_EQ(out[0], 1.0 + 2.0 * work[0]);
        EXPECT_EQ(out[1], (-1.0 + 0.0 * work[0]) + 3.0 * work[1]);
    }
}

TEST(MixtureMultNormal, FewerThanOneComponentUsesTheFirst)
{
    const std::vector<double> means = {5.0};
    const std::vector<double> factors = {2.0};
    for (int K : {0, -4}) {
        scripted::empty_pair_cache();
        double out, work;
        {
            // One uniform for the component, then one polar pair.
            RandScript script{1 << 30, 3 << 29, 5 << 28};
            // The probabilities are null, so with K below 1 they must not be read, although a
            // uniform is still drawn.
            simul_mixture_mult_normal(&out, K, nullptr, means.data(), factors.data(), 1, &work);
        }
        EXPECT_EQ(out, 2.0 * work + 5.0);
    }
}

// The last component is chosen, whose offsets for a negative d would point
// before the arrays (the sanitizer build catches that pointer arithmetic).
TEST(MixtureMultNormal, BadDimensionStillDrawsTheComponent)
{
    for (int d : {0, -3}) {
        std::vector<double> out(2, kUntouched), work(2, kUntouched);
        scripted::empty_pair_cache();
        std::string printed;
        {
            // The largest rand() value gives a uniform just below 1, which passes 0.2 + 0.5 and
            // falls to component 3. For d = -3 the offset of its mean would be 2 * -3 = -6.
            RandScript script{INT_MAX};
            printed = stdout_of([&] {
                simul_mixture_mult_normal(out.data(), 3, kProbs.data(), kMeans.data(),
                                          kFactors.data(), d, work.data());
            });
        }
        // The message is the one printed by the normal with a mean. The outputs keep their marker,
        // so the single uniform is the only thing used up.
        EXPECT_EQ(printed, matrix_support::kMultNormalLine104) << "d = " << d;
        EXPECT_EQ(out, std::vector<double>(2, kUntouched));
        EXPECT_EQ(work, std::vector<double>(2, kUntouched));
    }
}

// Component 2049 of 1024 x 1024 factors starts 2^31 doubles in: beyond an
// int. The arrays are reserved, not committed; only the chosen component's
// pages are touched.
TEST(MixtureMultNormal, ComponentOffsetsBeyondIntRange)
{
    constexpr int d = 1024, K = 2049;
    // The first operand is already 64 bits wide, so the whole product is. The offset of the last
    // factor alone, 2048 * 1024 * 1024 = 2^31, is one more than the largest int.
    const std::int64_t factor_count = std::int64_t{K} * d * d;
    const std::size_t bytes = static_cast<std::size_t>(factor_count) * sizeof(double);
    // Anonymous pages read as zero until they are written, so only the diagonal of the chosen
    // factor has to be set. The full range is about 16 GiB.
    void *mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    double *factors = static_cast<double *>(mapping);
    double *last_factor = factors + std::int64_t{K - 1} * d * d;
    for (int i = 0; i < d; ++i)
        last_factor[std::int64_t{i} * d + i] = 2.0;
    std::vector<double> probs(K, 0.0);  // u >= 0 always moves on: component K
    std::vector<double> means(std::int64_t{K} * d, 0.0);
    for (int i = 0; i < d; ++i)
        means[std::int64_t{K - 1} * d + i] = 1.0;

    std::vector<double> out(d), work(d);
    simul_mixture_mult_normal(out.data(), K, probs.data(), means.data(), factors, d, work.data());
    // The entries off the diagonal are zero, so each element is the mean 1 plus twice its own
    // normal. A wrong offset would land on zeros and give a different result.
    for (int i = 0; i < d; ++i)
        ASSERT_EQ(out[i], 1.0 + 2.0 * work[i]) << "element " << i;
    munmap(mapping, bytes);
}

// ---- Uniform direction ----

TEST(UniformDirection, DimensionBelowOneTouchesNothing)
{
    for (int d : {0, -2}) {
        double out = kUntouched;
        // An empty cache forces any normal to call rand(), so the count would show it; a held half
        // could be taken unseen.
        scripted::empty_pair_cache();
        DrawCount drawn;
        simul_uniform_direction(&out, d);
        EXPECT_EQ(out, kUntouched);
        EXPECT_EQ(drawn(), 0);
    }
}

// In one dimension the draw is divided by its own absolute value, which leaves exactly 1 or -1.
// The polar method hands out the y half first, so the second scripted value sets the sign.
TEST(UniformDirection, DimensionOneIsTheSignOfTheDraw)
{
    struct Case {
        int rand_y;
        double expected;
    };
    // rand() values for u2 = 0.625 (y = 0.25) and u2 = 0.375 (y = -0.25).
    for (const Case c : {Case{5 << 28, 1.0}, Case{3 << 28, -1.0}}) {
        scripted::empty_pair_cache();
        double out;
        {
            RandScript script{3 << 29, c.rand_y};
            simul_uniform_direction(&out, 1);
        }
        EXPECT_EQ(out, c.expected);
    }
}

TEST(UniformDirection, AllZeroDrawsAreDrawnAgain)
{
    // u1 = 0.75, u2 = 0.5: the pair (x, y) = (0.5, 0) gives the normal 0.0
    // and holds a positive one, which the second try takes.
    scripted::empty_pair_cache();
    double out = kUntouched;
    {
        // The first try has norm 0, and dividing by it would give NaN. The second try takes the
        // held half, about 1.67, and needs no further rand() value.
        RandScript script{3 << 29, 1 << 30};
        simul_uniform_direction(&out, 1);
    }
    EXPECT_EQ(out, 1.0);
}

TEST(UniformDirection, DividesEachDrawByTheNormOfAll)
{
    const std::vector<double> z = normals_of_stream(99, 7);
    // normalrng() takes z[0] and leaves z[1] in the pair cache, so the
    // direction is made of z[1..5], the held variate first.
    double sum = 0.0;
    // The squares are added in the order of the draws, so that the norm has the same bits as the
    // one in the call.
    for (int i = 1; i <= 5; ++i)
        sum += z[i] * z[i];
    const double norm = std::sqrt(sum);
    start_stream(99);
    normalrng();
    std::vector<double> out(5);
    simul_uniform_direction(out.data(), 5);
    // Each element is divided by the norm; multiplying by its reciprocal could differ in the last
    // bit.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(out[i], z[i + 1] / norm) << "element " << i;
    EXPECT_EQ(normalrng(), z[6]);
}

TEST(UniformDirection, HasUnitLength)
{
    setseedrng(12);
    for (int d : {2, 3, 10, 1000}) {
        std::vector<double> out(d);
        for (int rep = 0; rep < 20; ++rep) {
            simul_uniform_direction(out.data(), d);
            double sum = 0.0;
            for (double x : out)
                sum += x * x;
            // The allowance grows with d because each square and each addition may round: about
            // 3.6e-15 for d = 2 and 1.8e-12 for d = 1000.
            EXPECT_NEAR(sum, 1.0, 8 * d * std::numeric_limits<double>::epsilon()) << "d " << d;
        }
    }
}
