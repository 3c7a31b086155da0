/*
 * Checks the discrete generators discreterng, binomialrng and poissonrng by comparing large
 * samples with exact probabilities and requiring a p-value above fit::kMinPValue. The categorical
 * tests tally the draws themselves and pass the counts to chi_square_p. The binomial and Poisson
 * tests hand a draw function, a Boost cdf, the mean and the standard deviation to integer_fit_p,
 * once for each table entry. Every test seeds before its first draw, so its sample does not depend
 * on which tests ran earlier.
 */
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "case_name.h"
#include "goodness_of_fit.h"
#include "variates.h"

namespace {

struct BinomialCase {
    const char *name;
    int n;
    double p;
    long draws;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BinomialCase.
void PrintTo(const BinomialCase &c, std::ostream *os)
{
    *os << c.name;
}

struct PoissonCase {
    const char *name;
    double mean;
    long draws;
};

void PrintTo(const PoissonCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

TEST(FitDiscrete, ShortVectorLeavesTheRemainderToTheLast)
{
    setseedrng(11);
    // The last entry is NaN, so the 0.5 expected for category 3 comes from the remainder, 1 - 0.2
    // - 0.3.
    const double probs[] = {0.2, 0.3, std::nan("")};
    std::vector<long> counts(3, 0);
    // Categories are numbered from 1, hence the shift by one to index counts.
    for (int i = 0; i < 100000; ++i)
        ++counts[discreterng(probs, 3) - 1];
    EXPECT_GT(fit::chi_square_p(counts, {0.2, 0.3, 0.5}), fit::kMinPValue);
}

TEST(FitDiscrete, OverfullVectorDrawsOnlyTheFirstTwo)
{
    setseedrng(12);
    // The running sum passes 1 at the second entry, so category 2 keeps 1 - 0.6 = 0.4 and the last
    // two get nothing.
    const double probs[] = {0.6, 0.6, 0.1, 0.1};
    std::vector<long> counts(4, 0);
    for (int i = 0; i < 100000; ++i)
        ++counts[discreterng(probs, 4) - 1];
    EXPECT_EQ(counts[2] + counts[3], 0);
    // The empty categories stay out of the fit, since an expected count of 0 would be a zero
    // divisor in the chi-square statistic.
    EXPECT_GT(fit::chi_square_p({counts[0], counts[1]}, {0.6, 0.4}), fit::kMinPValue);
}

TEST(FitDiscrete, TenCategories)
{
    setseedrng(13);
    const std::vector<double> probs{0.01, 0.04, 0.2, 0.05, 0.1, 0.15, 0.05, 0.3, 0.06, 0.04};
    std::vector<long> counts(10, 0);
    for (int i = 0; i < 200000; ++i)
        ++counts[discreterng(probs.data(), 10) - 1];
    EXPECT_GT(fit::chi_square_p(counts, probs), fit::kMinPValue);
}

class FitBinomial : public testing::TestWithParam<BinomialCase> {};

TEST_P(FitBinomial, MatchesTheExactDistribution)
{
    const BinomialCase &c = GetParam();
    setseedrng(5150);
    const boost::math::binomial dist(c.n, c.p);
    const double p = fit::integer_fit_p([&] { return static_cast<double>(binomialrng(c.n, c.p)); },
                                        [&](double k) {
                                            // Boost's cdf raises a domain error for k outside [0,
                                            // n], so both tails are answered here.
                                            return k < 0 ? 0.0 : k >= c.n ? 1.0 : cdf(dist, k);
                                        },
                                        mean(dist), standard_deviation(dist), c.draws);
    EXPECT_GT(p, fit::kMinPValue);
}

// Neighbouring cases straddle numeric limits: 0.5^1022 is the smallest normal double and 0.5^1023
// is subnormal, while 2000 trials expect 30 failures at p = 0.985 and 29.8 at 0.9851. The test
// checks only the distribution, so nothing fails if binomialrng changes method elsewhere than the
// names say.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitBinomial,
    testing::Values(BinomialCase{"InversionSmall", 10, 0.3, 100000},
                    BinomialCase{"InversionAtTheLimit", 1022, 0.5, 100000},
                    BinomialCase{"InversionLargeNRareSuccess", 1000000, 1e-4, 100000},
                    BinomialCase{"InversionLargestN", INT_MAX, 2e-7, 100000},
                    BinomialCase{"BtpeJustPastTheLimit", 1023, 0.5, 200000},
                    BinomialCase{"BtpeModerate", 5000, 0.2, 200000},
                    BinomialCase{"BtpeTenThousand", 10000, 0.5, 200000},
                    BinomialCase{"BtpeMillion", 1000000, 0.3, 200000},
                    BinomialCase{"BtpeHundredMillion", 100000000, 0.5, 200000},
                    BinomialCase{"BtpeLargestNSmallP", INT_MAX, 1e-6, 200000},
                    BinomialCase{"BtpeMirroredAtMeanThirty", 2000, 0.985, 200000},
                    BinomialCase{"MirroredInversionBelowMeanThirty", 2000, 0.9851, 200000},
                    BinomialCase{"BtpeMirroredManyTrials", 100000, 0.999, 200000},
                    BinomialCase{"MirroredInversionNearlyCertain", 10000, 0.9995, 100000}),
    CaseName());

class FitPoisson : public testing::TestWithParam<PoissonCase> {};

TEST_P(FitPoisson, MatchesTheExactDistribution)
{
    const PoissonCase &c = GetParam();
    setseedrng(6160);
    const boost::math::poisson dist(c.mean);
    // Counts past INT_MAX are delivered as INT_MAX.
    const double p = fit::integer_fit_p([&] { return static_cast<double>(poissonrng(c.mean)); },
                                        [&](double k) {
                                            // All probability from INT_MAX upwards falls on that
                                            // one count; at mean 2147483647 this is about half of
                                            // it.
                                            return k < 0 ? 0.0 : k >= INT_MAX ? 1.0 : cdf(dist, k);
                                        },
                                        c.mean, std::sqrt(c.mean), c.draws);
    EXPECT_GT(p, fit::kMinPValue);
}

// The means lie on both sides of 5 and of 708.396, where e^-mean reaches the smallest normal
// double, about 2.2e-308.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitPoisson,
    testing::Values(PoissonCase{"InversionSmall", 0.5, 100000},
                    PoissonCase{"InversionJustBelowFive", 4.99, 100000},
                    PoissonCase{"MultiplicationAtFive", 5.0, 100000},
                    PoissonCase{"Multiplication", 50.0, 100000},
                    PoissonCase{"MultiplicationAtLargestMean", 708.39641853226408, 50000},
                    PoissonCase{"PtrsJustPastLargestMean", 708.4, 200000},
                    PoissonCase{"PtrsThousand", 1000.0, 200000},
                    PoissonCase{"PtrsMillion", 1e6, 200000},
                    PoissonCase{"PtrsBillion", 1e9, 200000},
                    PoissonCase{"PtrsSaturatingHalfTheTime", 2147483647.0, 200000}),
    CaseName());
