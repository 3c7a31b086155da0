// Fixed-seed streams of every generator that needs no BLAS, each reduced to
// a digest of the bits of its results and the number of rand() calls. The
// expected digests were recorded from the library as released; a change in
// any result, in the order of draws or in their number changes a digest.
// Work on speed must leave every one of them as it is. They were recorded on
// glibc's libm taking its FMA path; of its plain path, BetaHalves alone
// meets a result that rounds apart, and holds a digest for it too.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "case_name.h"
#include "libm_level.h"
#include "scripted_rand.h"
#include "stream_digest.h"
#include "variates.h"
#include "variates/compositions.hpp"

namespace {

// Number of results in the streams built by repeat(), multinomial() and dirichlet(). It is part of
// what was recorded: another value changes their digests and draw counts. For a stream made by
// repeat(), 400 draws in the table therefore means one rand() call per result on average.
constexpr int kCalls = 400;

// Adds kCalls results of a generator of one double or one int.
template <class Draw>
std::function<void(Digest &)> repeat(Draw draw)
{
    return repeat_calls(kCalls, draw);
}

// The rows place the interval in different ways around the mean, since the cost depends on it:
// (-1.5, 1.5) takes 584 draws for 400 results, (0, 2) takes 1416. Mirrored intervals cost the
// same, 1084 for both (1, 1.5) and (-1.5, -1). A bound may be infinite, as in the one-sided row.
std::function<void(Digest &)> truncated(double mean, double sd, double lower, double upper)
{
    // Captured by copy, because the returned function runs later, in the test body, when these
    // parameters no longer exist. The lambda also turns a generator that writes through a pointer
    // into one that returns its value, which repeat() needs.
    return repeat([=] {
        double x;
        simul_2sdtranc_normal(&x, mean, sd, lower, upper);
        return x;
    });
}

// A probability vector of K unequal entries summing to about 1.
std::vector<double> rising_probabilities(int K)
{
    std::vector<double> probs(K);
    // K = 3 gives 2/12, 4/12 and 6/12. K becomes a double before the multiplication, so K * (K +
    // 1) cannot overflow an int.
    for (int i = 0; i < K; ++i)
        probs[i] = 2.0 * (i + 1) / (static_cast<double>(K) * (K + 1));
    return probs;
}

std::function<void(Digest &)> discrete(int K)
{
    // The vector is computed once, when the case is built, and belongs to the lambda. A copy of
    // the lambda has its own vector, so data() stays valid for as long as that copy lives.
    return repeat([K, probs = rising_probabilities(K)] { return discreterng(probs.data(), K); });
}

// The rows stand on both sides of a change of algorithm, which shows in their draws. At p = 0.5, n
// = 1022 takes 400 draws, one per result, and n = 1023 takes 936. At n = 2000, p = 0.9851 takes
// 400, where n(1 - p) = 29.8, and p = 0.985 takes 1338, where it is 30.
std::function<void(Digest &)> binomial(int n, double p)
{
    return repeat([=] { return binomialrng(n, p); });
}

// The means cover several regimes, told apart by their draws. A mean of 4.9 takes one draw per
// result. Means of 5, 30 and 708 take about mean + 1 each: 283729 / 400 is 709 for the last. A
// mean of 1000 or 1e9 takes little more than two, and 5e9, which is beyond INT_MAX, is back to
// one.
std::function<void(Digest &)> poisson(double mean)
{
    return repeat([=] { return poissonrng(mean); });
}

std::function<void(Digest &)> permutation(int n)
{
    return [n](Digest &d) {
        std::vector<int> a(n);
        // Filled once, before the rounds: the shuffle works in place, so each round permutes the
        // order the previous one left. Refilling the array inside the loop would change the
        // digests.
        for (int i = 0; i < n; ++i)
            a[i] = i + 1;
        for (int round = 0; round < 20; ++round) {
            // Costs n - 1 draws, as the table shows: 20 rounds of n = 10 make 180, and 20 rounds
            // of n = 1000 make 19980.
            simul_permutation(a.data(), n);
            d.add(a);
        }
    };
}

// Serves both samplers without replacement, which share the signature (out, N, n) but not the
// cost. For 100 of 1000, the ordered one takes 2000 draws in 20 rounds, n per round; the reservoir
// takes 18000, N - n per round.
std::function<void(Digest &)> sample(void (*draw)(int *, int, int), int N, int n)
{
    return [=](Digest &d) {
        std::vector<int> out(n);
        for (int round = 0; round < 20; ++round) {
            draw(out.data(), N, n);
            d.add(out);
        }
    };
}

// perm_size is the length of the integer work array, which differs between the two designs: n for
// generate_LHS_design (10 in its row) and n * dims for the large one (30 for 10 points in 3
// dimensions). A length too short for the generator would let it write past the end.
std::function<void(Digest &)> design(void (*draw)(double *, int, int, int *), int n, int dims,
                                     int perm_size)
{
    return [=](Digest &d) {
        // The cast makes the product a size_t product, so that large sizes do not overflow an int.
        std::vector<double> X(static_cast<std::size_t>(n) * dims);
        std::vector<int> perm(perm_size);
        for (int round = 0; round < 20; ++round) {
            draw(X.data(), n, dims, perm.data());
            // The digest takes in the design but not perm, which is work space; what a generator
            // leaves there is free to change.
            d.add(X);
        }
    };
}

// A lower triangular factor of dimension d with entries i - j + 1 / (j + 2).
std::vector<double> triangular(int d)
{
    // Row by row, d entries to a row, with zeros above the diagonal. For d = 2 the result is 0.5,
    // 0, 1.5, 1/3. The diagonal entries 1 / (i + 2) are positive, so the factor is not singular.
    std::vector<double> T(static_cast<std::size_t>(d) * d, 0.0);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j <= i; ++j)
            T[static_cast<std::size_t>(i) * d + j] = (i - j) + 1.0 / (j + 2);
    return T;
}

std::function<void(Digest &)> mult_normal(int d)
{
    // Both functions take their turn on one stream, so a change in the draws of the first also
    // shows in the results of the second. The odd dimension 7 in the table matters as well:
    // normals are made in pairs, and an odd number per call leaves one in the pair cache for the
    // next call.
    return [d](Digest &digest) {
        const std::vector<double> T = triangular(d);
        std::vector<double> mean(d), out(d), work(d);
        // Runs from -1 in steps of 0.5, up to 2 for d = 7, so that entries of both signs and a
        // zero are added.
        for (int i = 0; i < d; ++i)
            mean[i] = 0.5 * i - 1.0;
        for (int round = 0; round < 50; ++round) {
            simul_mult_normal_zero_mean(out.data(), T.data(), d, work.data());
            digest.add(out);
            simul_mult_normal(out.data(), mean.data(), T.data(), d, work.data());
            digest.add(out);
        }
    };
}

std::function<void(Digest &)> mixture_mult_normal(int d)
{
    return [d](Digest &digest) {
        const int K = 3;
        const std::vector<double> probs = rising_probabilities(K);
        // means holds K rows of d numbers, one row per component. factors starts empty and grows
        // by one d by d block per component, so both arrays are indexed by component first.
        std::vector<double> means(static_cast<std::size_t>(K) * d), factors, out(d), work(d);
        for (int k = 0; k < K; ++k) {
            for (int i = 0; i < d; ++i)
                means[static_cast<std::size_t>(k) * d + i] = k - 0.25 * i;
            // The components share one factor and differ in their means, k - 0.25 * i. A wrong
            // choice of component therefore shows through the mean.
            const std::vector<double> T = triangular(d);
            factors.insert(factors.end(), T.begin(), T.end());
        }
        for (int round = 0; round < 50; ++round) {
            simul_mixture_mult_normal(out.data(), K, probs.data(), means.data(), factors.data(), d,
                                      work.data());
            digest.add(out);
        }
    };
}

std::function<void(Digest &)> direction(int d)
{
    // Dimensions 1 and 2 are in the table as edge cases beside 10. On a line the direction can be
    // only -1 or 1, yet the row still records 58 draws for 50 results.
    return [d](Digest &digest) {
        std::vector<double> out(d);
        for (int round = 0; round < 50; ++round) {
            simul_uniform_direction(out.data(), d);
            digest.add(out);
        }
    };
}

// The compositions of the C++ layer (variates/compositions.hpp).
std::function<void(Digest &)> multinomial(int n, int K)
{
    return [n, K](Digest &d) {
        const std::vector<double> probs = rising_probabilities(K);
        std::vector<double> after(K);
        // Has to run before the loop: every multinomial() call below reads after together with
        // probs. It depends on probs alone, so one computation serves all the calls.
        variates::sums_after(probs.data(), K, after.data());
        std::vector<int> counts(K);
        for (int i = 0; i < kCalls; ++i) {
            // The row with K = 5 records 1600 draws for 400 calls, four per call, one fewer than
            // there are categories: the last count is what the others leave of n.
            variates::multinomial(n, probs.data(), after.data(), K, counts.data());
            d.add(counts);
        }
    };
}

// alpha is taken by value and copied into the lambda, since the rows pass braced lists that are
// gone once the case is built. The two rows cover small and larger shapes, which differ in cost:
// 4060 draws for shapes of at most 0.08, 2904 for shapes from 0.5 to 3.
std::function<void(Digest &)> dirichlet(std::vector<double> alpha)
{
    return [alpha](Digest &d) {
        std::vector<double> x(alpha.size());
        for (int i = 0; i < kCalls; ++i) {
            variates::dirichlet(alpha.data(), static_cast<int>(alpha.size()), x.data());
            d.add(x);
        }
    };
}

// One row of the tables below: a stream and what it must reproduce. The last member has a default,
// so that most rows can leave it out.
struct StreamCase {
    const char *name;
    std::function<void(Digest &)> draw;
    std::uint64_t digest;
    // Number of rand() calls the whole stream makes, rejected attempts included, not the number
    // per result.
    long draws;
    // The digest where libm takes its plain path, for a stream whose 400
    // calls already meet a result it rounds apart (test_long_streams.cpp);
    // 0 where it is the same.
    std::uint64_t plain_libm_digest = 0;
};

// Found by GoogleTest when it prints a parameter. Without it the bytes of the struct would be
// dumped, among them pointers inside std::function that can differ from run to run.
void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

// Shared by the two suites below, Streams and Compositions, so that both tables go through the
// same test body.
class Stream : public testing::TestWithParam<StreamCase> {};

TEST_P(Stream, KeepsEveryResultAndDraw)
{
    const StreamCase &c = GetParam();
    // A normal left in the cache by an earlier test would become the first one of this stream, and
    // the digest would depend on which tests ran before. Emptying comes before the seeding, so
    // that any rand() call it makes cannot shift the stream.
    scripted::empty_pair_cache();
    setseedrng(20261220);
    Digest digest;
    // Created after the seeding and just before the stream runs, so that the preparation is not
    // counted.
    scripted::DrawCount drawn;
    c.draw(digest);
    // Checked beside the digest because a digest of results cannot show a draw made after the last
    // result.
    EXPECT_EQ(drawn(), c.draws);
    // A row with digest 0 here has one value for both paths, so the level of libm is asked for
    // only where a second digest exists.
    const bool plain_libm = c.plain_libm_digest != 0 && libm_level() == LibmLevel::plain;
    // On failure the digest obtained is printed in hexadecimal, the form in which the table holds
    // it.
    EXPECT_EQ(digest.value(), plain_libm ? c.plain_libm_digest : c.digest)
        << std::hex << "0x" << digest.value();
}

// The three mixture arrays are at namespace scope so that a lambda without captures can use them.
// They run in parallel: component k has probability, mean and sd at index k.
const double kMixtureMeans[] = {-2.0, 0.0, 3.0};
const double kMixtureSds[] = {1.0, 0.5, 2.0};
const double kMixtureProbs[] = {0.2, 0.5, 0.3};

// The test body empties the cache and seeds anew for each row, so rows can be added, moved or run
// alone without changing the numbers of another. The digest of Uniform appears again for
// StdUniform in the second suite: both functions must give the same bits.
INSTANTIATE_TEST_SUITE_P(
    Streams, Stream,
    testing::Values(
        StreamCase{"Uniform", repeat(uniformrng), 0x274b9d628564956du, 400},
        StreamCase{"ContinuousUniform", repeat([] {
                       double x;
                       simul_cont_uniform(&x, -2.0, 3.0);
                       return x;
                   }),
                   0x2de0b17aec01c077u, 400},
        StreamCase{"Die", repeat([] { return integerrng(1, 6); }), 0x18b582cc3d53eab5u, 400},
        StreamCase{"WidestIntegers", repeat([] { return integerrng(INT_MIN, INT_MAX); }),
                   0xe74633a9a3677d17u, 400},
        StreamCase{"NegativeWidth", repeat([] { return integerrng(5, 2); }), 0xc56e2cc0881e2685u,
                   400},
        StreamCase{"StdNormal", repeat(normalrng), 0x8b9494309bd7bc27u, 502},
        StreamCase{"Normal", repeat([] {
                       double x;
                       // Takes 502 draws, as many as StdNormal: shifting and scaling must cost no
                       // rand() call.
                       simul_normal(&x, 3.0, 2.0);
                       return x;
                   }),
                   0x1af35ecb51429f51u, 502},
        StreamCase{"TruncatedNormalWide", truncated(0.0, 1.0, -1.5, 1.5), 0xe1b9f19234003e60u, 584},
        StreamCase{"TruncatedUniformAroundZero", truncated(0.0, 1.0, -1.0, 1.0),
                   0x1cc0b1514a93d5d8u, 902},
        StreamCase{"TruncatedUniformFromMean", truncated(0.0, 1.0, 0.0, 2.0), 0xb9809f3947d68510u,
                   1416},
        StreamCase{"TruncatedOneSidedTail", truncated(0.0, 1.0, 2.0, INFINITY), 0xc45bfb060b45d87fu,
                   850},
        StreamCase{"TruncatedExponential", truncated(0.0, 1.0, 1.0, 3.0), 0xc2dc71e75ff54776u, 905},
        StreamCase{"TruncatedUniformAbove", truncated(0.0, 1.0, 1.0, 1.5), 0xdcdeaf9eacfdcc99u,
                   1084},
        StreamCase{"TruncatedUniformBelow", truncated(0.0, 1.0, -1.5, -1.0), 0x729febc1c346a199u,
                   1084},
        StreamCase{"TruncatedExponentialBelow", truncated(0.0, 1.0, -3.0, -1.0),
                   0x51ab2d9a7f52a776u, 905},
        StreamCase{"TruncatedFarTail", truncated(0.0, 1.0, 40.0, 41.0), 0x894bcc7922a9bafau, 800},
        StreamCase{"TruncatedShifted", truncated(10.0, 2.0, 11.0, 16.0), 0xacafe2fe9cb0f1a6u, 938},
        StreamCase{"MixtureOfNormals", repeat([] {
                       // The 926 draws are 400 to choose the components and 526 for the normals.
                       return mixnormalrng(3, kMixtureProbs, kMixtureMeans, kMixtureSds);
                   }),
                   0xd10cedf74282de86u, 926},
        StreamCase{"GammaTinyShape", repeat([] { return gammarng(0.01, 1.0); }),
                   0x9aba726ddf72aa2bu, 802},
        StreamCase{"GammaHalf", repeat([] { return gammarng(0.5, 2.0); }), 0x2965edfff68fe220u,
                   1088},
        StreamCase{"GammaOne", repeat([] { return gammarng(1.0, 1.5); }), 0xbc0b77f0fc7aad71u, 400},
        StreamCase{"GammaThree", repeat([] { return gammarng(3.0, 1.0); }), 0xe9fe6b67124d89du,
                   931},
        StreamCase{"GammaHundred", repeat([] { return gammarng(100.0, 1.0); }), 0x2c1b042382ede354u,
                   916},
        StreamCase{"InverseGamma", repeat([] { return invgammarng(3.0, 2.0); }),
                   0x6372aa3fbf4f531fu, 931},
        StreamCase{"InverseGammaSmall", repeat([] { return invgammarng(0.5, 1.0); }),
                   0xc183802acf76acfdu, 1088},
        StreamCase{"BetaHalves", repeat([] { return betarng(0.5, 0.5); }), 0xc8216f8562acefb5u,
                   2170, 0x7ae28741ac546002u},
        StreamCase{"Beta", repeat([] { return betarng(2.0, 3.0); }), 0x5a6176db3802dbbdu, 1890},
        StreamCase{"BetaTinyShapes", repeat([] { return betarng(1e-3, 1e-3); }), 0x35acdea21dcabb0u,
                   1600},
        StreamCase{"GeneralBeta", repeat([] { return gbetarng(2.0, 3.0, -1.0, 4.0); }),
                   0x357777ca58c2bc5du, 1890},
        StreamCase{"ChiSquaredOne", repeat([] {
                       double x;
                       // With one degree of freedom the count is again the 502 of StdNormal, one
                       // normal per result.
                       simul_chi_squared(&x, 1);
                       return x;
                   }),
                   0x17e5bee8fbe8cacau, 502},
        StreamCase{"ChiSquaredThirty", repeat([] {
                       double x;
                       // The cost grows with the degrees of freedom: 15166 draws for 400 results
                       // are about 38 each, which fits 30 normals at roughly 1.26 draws apiece.
                       simul_chi_squared(&x, 30);
                       return x;
                   }),
                   0xca05978070346866u, 15166},
        StreamCase{"Exponential", repeat([] { return exponentialrng(2.0); }), 0xffb782702b4e274bu,
                   400},
        StreamCase{"StdCauchy", repeat(stdcauchyrng), 0x2bac96479e5b6bafu, 400},
        StreamCase{"Cauchy", repeat([] { return cauchyrng(1.0, 2.0); }), 0x3e66cb620930845cu, 400},
        StreamCase{"DiscreteTwo", discrete(2), 0x8b00f6a0f6fa8e55u, 400},
        StreamCase{"DiscreteFive", discrete(5), 0x3ed32a3c1bbcf415u, 400},
        StreamCase{"DiscreteNine", discrete(9), 0x4df493ec137fe898u, 400},
        StreamCase{"DiscreteTen", discrete(10), 0x4cc4c31b868067d7u, 400},
        StreamCase{"DiscreteHundred", discrete(100), 0xd9768975ccca4e30u, 400},
        StreamCase{"BinomialSmall", binomial(20, 0.3), 0xf4822ba0e60d94dcu, 400},
        StreamCase{"BinomialRare", binomial(1000, 0.01), 0xf302d6e9ac75f321u, 400},
        StreamCase{"BinomialInversionAtTheLimit", binomial(1022, 0.5), 0xfc896cf4c26dd2b4u, 400},
        StreamCase{"BinomialJustPastTheLimit", binomial(1023, 0.5), 0x1c9c9d3ff829eb3bu, 936},
        StreamCase{"BinomialMirroredInversion", binomial(2000, 0.9851), 0xd95562c9a75737a4u, 400},
        StreamCase{"BinomialMirroredBtpe", binomial(2000, 0.985), 0x16705a11993ac62eu, 1338},
        StreamCase{"BinomialNearTheSparedPow", binomial(1440, 0.5), 0xae6ac28316e62090u, 930},
        StreamCase{"BinomialMillion", binomial(1000000, 0.5), 0x1aefc6c4d666359cu, 906},
        StreamCase{"BinomialLargestN", binomial(INT_MAX, 1e-6), 0x3836975a939cd180u, 904},
        StreamCase{"PoissonHalf", poisson(0.5), 0x1f594457a1416694u, 400},
        StreamCase{"PoissonBelowFive", poisson(4.9), 0x79dbaf3c99f0c7u, 400},
        StreamCase{"PoissonFive", poisson(5.0), 0x5372e54d3c815189u, 2462},
        StreamCase{"PoissonThirty", poisson(30.0), 0xd2100c888ad123a1u, 12226},
        StreamCase{"PoissonLargestMultiplication", poisson(708.0), 0x4a71489df78f91c6u, 283729},
        StreamCase{"PoissonPtrs", poisson(1000.0), 0x8f94db9058ab07feu, 926},
        StreamCase{"PoissonBillion", poisson(1e9), 0x762bc7f965fbe80cu, 910},
        StreamCase{"PoissonSaturated", poisson(5e9), 0x62cec0dee6f915e5u, 400},
        StreamCase{"PermutationTen", permutation(10), 0xdb933c73a0648c25u, 180},
        StreamCase{"PermutationThousand", permutation(1000), 0x3233e8e9e750681du, 19980},
        StreamCase{"OrderedSample", sample(simul_indices_ordered_sample_no_replacement, 1000, 100),
                   0xaffc4e6fef464f6au, 2000},
        StreamCase{"OrderedSampleDense",
                   sample(simul_indices_ordered_sample_no_replacement, 100, 90),
                   0xccc508218e7767a9u, 1800},
        StreamCase{"ReservoirSample", sample(simul_indices_sample_no_replacement, 1000, 100),
                   0xa1847dfb1ab267efu, 18000},
        StreamCase{"LhsDesign", design(generate_LHS_design, 10, 3, 10), 0xff7dcf243d6ce6a6u, 1140},
        StreamCase{"LargeLhsDesign", design(generate_large_LHS_design, 10, 3, 30),
                   0xd30540a96657c3a0u, 1140},
        StreamCase{"MultivariateNormal", mult_normal(7), 0x3c81844b1777e529u, 894},
        StreamCase{"MixtureOfMultivariateNormals", mixture_mult_normal(5), 0xea3c35239d50b47fu,
                   378},
        StreamCase{"DirectionOnALine", direction(1), 0x2df2f4e962ec73c5u, 58},
        StreamCase{"DirectionInThePlane", direction(2), 0x99a098c1114479cdu, 120},
        StreamCase{"DirectionInTenDimensions", direction(10), 0x5c3e605a50d11ddu, 628}),
    CaseName());

// The compositions, recorded when they were added, on glibc 2.36's libm
// taking its FMA path; two of them meet a result its plain path rounds
// apart, and hold that path's digest too.
INSTANTIATE_TEST_SUITE_P(
    Compositions, Stream,
    testing::Values(
        StreamCase{"StdUniform", repeat(variates::std_uniform), 0x274b9d628564956du, 400},
        StreamCase{"StdExponential", repeat(variates::std_exponential), 0xb8c294df79ccd29bu, 400},
        StreamCase{"StdGamma", repeat([] { return variates::std_gamma(2.5); }), 0x4a0e3f4e681ce710u,
                   936},
        StreamCase{"Lognormal", repeat([] { return variates::lognormal(0.5, 0.75); }),
                   0x84c1f0f901c6b632u, 502, 0x87c020ff009a2996u},
        StreamCase{"StudentT", repeat([] { return variates::student_t(3.0); }), 0x86f1b1bc5d812e99u,
                   1472},
        StreamCase{"StudentTSmallDf", repeat([] { return variates::student_t(0.5); }),
                   0x15e63ff629247f0bu, 1488},
        StreamCase{"SnedecorF", repeat([] { return variates::snedecor_f(4.0, 9.0); }),
                   0x4db7db0004b66daau, 1890},
        StreamCase{"Weibull", repeat([] { return variates::weibull(1.5, 2.0); }),
                   0x38d4ea4eca123895u, 400},
        StreamCase{"Laplace", repeat([] { return variates::laplace(1.0, 2.0); }),
                   0xe688a40eb8c1345eu, 400},
        StreamCase{"Logistic", repeat([] { return variates::logistic(1.0, 2.0); }),
                   0x12b08087f5c4721bu, 400},
        StreamCase{"Pareto", repeat([] { return variates::pareto(3.0); }), 0x891bf5eaee843d48u,
                   400},
        StreamCase{"Rayleigh", repeat([] { return variates::rayleigh(2.0); }), 0x18729a85894f5ee2u,
                   400},
        StreamCase{"Gumbel", repeat([] { return variates::gumbel(1.0, 2.0); }), 0xa1fb70f9336ec94au,
                   400},
        StreamCase{"Triangular", repeat([] { return variates::triangular(-1.0, 0.5, 3.0); }),
                   0xd9d9dc8d18258532u, 400},
        StreamCase{"Geometric", repeat([] { return variates::geometric(0.2); }),
                   0x201d25577de1934cu, 400},
        StreamCase{"GeometricRare", repeat([] { return variates::geometric(1e-6); }),
                   0xe35fea61f2c46057u, 400},
        StreamCase{"GeometricFailures", repeat([] { return variates::geometric_failures(0.2); }),
                   0xdae738d17148ee59u, 400},
        StreamCase{"NegativeBinomial", repeat([] { return variates::negative_binomial(2.5, 0.4); }),
                   0x3383826fecf9d753u, 2024},
        StreamCase{"NegativeBinomialLargeMean",
                   repeat([] { return variates::negative_binomial(20.0, 0.05); }),
                   0xd4b363167286fea5u, 152796},
        StreamCase{"Hypergeometric",
                   repeat([] { return variates::hypergeometric(30.0, 20.0, 10.0); }),
                   0xd8c9364e2619f1cu, 4000},
        StreamCase{"HypergeometricByItsComplement",
                   repeat([] { return variates::hypergeometric(30.0, 20.0, 40.0); }),
                   0x1403784aed94d726u, 4000},
        StreamCase{"Multinomial", multinomial(50, 5), 0x43b355490ef8b539u, 1600},
        StreamCase{"DirichletByGammas", dirichlet({0.5, 1.5, 3.0}), 0x817340375fee7545u, 2904},
        StreamCase{"DirichletByLogGammas", dirichlet({0.05, 0.02, 0.08}), 0x8ebb974a9d08f8efu, 4060,
                   0xc90aaf9e5999c564u}),
    CaseName());
