// Fixed-seed goodness of fit of the compositions (variates/compositions.hpp)
// against Boost.Math's exact distributions: each law by chi-square, the
// multinomial through its binomial marginals and the Dirichlet through its
// beta marginals, each with its covariance and its sum.
#include <gtest/gtest.h>

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/extreme_value.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/laplace.hpp>
#include <boost/math/distributions/logistic.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/negative_binomial.hpp>
#include <boost/math/distributions/pareto.hpp>
#include <boost/math/distributions/rayleigh.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/triangular.hpp>
#include <boost/math/distributions/uniform.hpp>
#include <boost/math/distributions/weibull.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "case_name.h"
#include "goodness_of_fit.h"
#include "moments.h"
#include "variates.h"
#include "variates/compositions.hpp"

namespace {

namespace math = boost::math;

using fit::cdf_of;
using fit::FitCase;

// NumPy's Pareto II (Lomax) is Pareto I of scale 1 moved down by 1.
std::function<double(double)> lomax_cdf(double shape)
{
    const math::pareto_distribution<double> pareto(1.0, shape);
    return [pareto](double x) { return math::cdf(pareto, x + 1.0); };
}

}  // namespace

class FitComposition : public testing::TestWithParam<FitCase> {};

TEST_P(FitComposition, MatchesTheExactDistribution)
{
    const FitCase &c = GetParam();
    // Seeding right before the draws makes the sample independent of the tests that ran earlier in
    // the same process.
    setseedrng(static_cast<int>(c.seed));
    // Under the right law cdf(draw()) is uniform, so each of the 100 default cells expects 1000 of
    // the 100000 draws, far above the 5 at which cells are pooled.
    EXPECT_GT(fit::equiprobable_p(c.draw, c.cdf, 100000), fit::kMinPValue);
}

// The parameters stand twice in each case, in the draw and in the cdf, and must be changed
// together. The seeds differ, so that no two cases share a stream.
INSTANTIATE_TEST_SUITE_P(
    Continuous, FitComposition,
    testing::Values(
        FitCase{"StdUniform", 201, variates::std_uniform,
                cdf_of(math::uniform_distribution<double>(0.0, 1.0))},
        FitCase{"StdExponential", 202, variates::std_exponential,
                cdf_of(math::exponential_distribution<double>(1.0))},
        FitCase{"StdGammaSmallShape", 203, [] { return variates::std_gamma(0.3); },
                cdf_of(math::gamma_distribution<double>(0.3, 1.0))},
        FitCase{"StdGammaLargeShape", 204, [] { return variates::std_gamma(4.5); },
                cdf_of(math::gamma_distribution<double>(4.5, 1.0))},
        FitCase{"Lognormal", 205, [] { return variates::lognormal(0.5, 0.75); },
                cdf_of(math::lognormal_distribution<double>(0.5, 0.75))},
        FitCase{"LognormalWide", 206, [] { return variates::lognormal(-1.0, 2.5); },
                cdf_of(math::lognormal_distribution<double>(-1.0, 2.5))},
        // Student's t and F with gamma shapes df / 2 below, at and above 1.
        FitCase{"StudentTSmallDf", 207, [] { return variates::student_t(0.8); },
                cdf_of(math::students_t_distribution<double>(0.8))},
        FitCase{"StudentTTwoDf", 208, [] { return variates::student_t(2.0); },
                cdf_of(math::students_t_distribution<double>(2.0))},
        FitCase{"StudentTThirtyDf", 209, [] { return variates::student_t(30.0); },
                cdf_of(math::students_t_distribution<double>(30.0))},
        FitCase{"FSmallDfs", 210, [] { return variates::snedecor_f(0.7, 2.5); },
                cdf_of(math::fisher_f_distribution<double>(0.7, 2.5))},
        FitCase{"F", 211, [] { return variates::snedecor_f(4.0, 9.0); },
                cdf_of(math::fisher_f_distribution<double>(4.0, 9.0))},
        FitCase{"FLargeDfs", 212, [] { return variates::snedecor_f(30.0, 50.0); },
                cdf_of(math::fisher_f_distribution<double>(30.0, 50.0))},
        FitCase{"WeibullSmallShape", 213, [] { return variates::weibull(0.4, 1.0); },
                cdf_of(math::weibull_distribution<double>(0.4, 1.0))},
        FitCase{"Weibull", 214, [] { return variates::weibull(1.5, 2.0); },
                cdf_of(math::weibull_distribution<double>(1.5, 2.0))},
        FitCase{"WeibullLargeShape", 215, [] { return variates::weibull(8.0, 0.5); },
                cdf_of(math::weibull_distribution<double>(8.0, 0.5))},
        FitCase{"Laplace", 216, [] { return variates::laplace(1.0, 2.0); },
                cdf_of(math::laplace_distribution<double>(1.0, 2.0))},
        FitCase{"Logistic", 217, [] { return variates::logistic(1.0, 2.0); },
                cdf_of(math::logistic_distribution<double>(1.0, 2.0))},
        FitCase{"ParetoHeavyTail", 218, [] { return variates::pareto(0.5); }, lomax_cdf(0.5)},
        FitCase{"Pareto", 219, [] { return variates::pareto(3.0); }, lomax_cdf(3.0)},
        FitCase{"Rayleigh", 220, [] { return variates::rayleigh(2.0); },
                cdf_of(math::rayleigh_distribution<double>(2.0))},
        FitCase{"Gumbel", 221, [] { return variates::gumbel(1.0, 2.0); },
                cdf_of(math::extreme_value_distribution<double>(1.0, 2.0))},
        FitCase{"Triangular", 222, [] { return variates::triangular(-1.0, 0.5, 3.0); },
                cdf_of(math::triangular_distribution<double>(-1.0, 0.5, 3.0))},
        FitCase{"TriangularModeAtTheLeft", 223, [] { return variates::triangular(0.0, 0.0, 2.0); },
                cdf_of(math::triangular_distribution<double>(0.0, 0.0, 2.0))},
        FitCase{"TriangularModeAtTheRight", 224, [] { return variates::triangular(0.0, 2.0, 2.0); },
                cdf_of(math::triangular_distribution<double>(0.0, 2.0, 2.0))}),
    CaseName());

// ---- Counts ----

namespace {

// A case of an integer law. Unlike FitCase it carries a mean and an sd, from which integer_fit_p
// lays out its cells. They only place the cells: the cell probabilities come from cdf.
struct CountCase {
    const char *name;
    unsigned seed;
    std::function<double()> draw;
    std::function<double(double)> cdf;  // P(X <= k) for any real k
    double mean, sd;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CountCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CountCase &c, std::ostream *os)
{
    *os << c.name;
}

// Boost's geometric counts the failures before the first success.
CountCase geometric(const char *name, unsigned seed, double p, bool failures)
{
    const math::geometric_distribution<double> law(p);
    // The number of trials is the number of failures plus one, so the trial-counting form is
    // Boost's law moved up by 1: the cdf is 0 below 1, the mean grows by 1 and the sd stays. For p
    // = 0.3 the means are 2.33 failures and 3.33 trials, both with sd 2.79.
    const double shift = failures ? 0.0 : 1.0;
    return {
        name,
        seed,
        [p, failures] {
            return failures ? variates::geometric_failures(p) : variates::geometric(p);
        },
        [law, shift](double k) { return k < shift ? 0.0 : math::cdf(law, std::floor(k) - shift); },
        1.0 / p - 1.0 + shift,
        std::sqrt(1.0 - p) / p};
}

CountCase negative_binomial(const char *name, unsigned seed, double size, double p)
{
    // Boost also counts the failures before the success number size, with a real size allowed, so
    // no shift is needed. For size 2.5 and p 0.4 the mean is 2.5 * 0.6 / 0.4 = 3.75. Negative k is
    // answered in the lambda because Boost treats it as a domain error.
    const math::negative_binomial_distribution<double> law(size, p);
    return {name,
            seed,
            [size, p] { return variates::negative_binomial(size, p); },
            [law](double k) { return k < 0.0 ? 0.0 : math::cdf(law, std::floor(k)); },
            math::mean(law),
            math::standard_deviation(law)};
}

// Boost's hypergeometric: r good items, n drawn, N in all; its cdf takes
// only counts that can occur.
CountCase hypergeometric(const char *name, unsigned seed, unsigned good, unsigned bad,
                         unsigned drawn)
{
    const math::hypergeometric_distribution<double> law(good, drawn, good + bad);
    // Once the bad items run out the remaining draws must be good. With 30 good, 20 bad and 40
    // drawn the count lies in 20..30. The subtraction is unsigned and is made only when drawn >
    // bad, so it cannot wrap.
    const double lowest = drawn > bad ? drawn - bad : 0.0, highest = std::fmin(good, drawn);
    return {
        name,
        seed,
        [=] { return variates::hypergeometric(good, bad, drawn); },
        [law, lowest, highest](double k) {
            // integer_fit_p also asks for counts outside the support. For 30 good, 20 bad and 40
            // drawn its cells start at 12, though the least count is 20, and run past 30. Those
            // must give 0 or 1 here without reaching Boost.
            return k < lowest ? 0.0 : k >= highest ? 1.0 : math::cdf(law, static_cast<unsigned>(k));
        },
        math::mean(law),
        math::standard_deviation(law)};
}

}  // namespace

class FitCount : public testing::TestWithParam<CountCase> {};

TEST_P(FitCount, MatchesTheExactDistribution)
{
    const CountCase &c = GetParam();
    setseedrng(static_cast<int>(c.seed));
    // The cell width follows the sd. For p = 0.3 (sd 2.79) every count has its own cell; for p =
    // 1e-4 (sd about 9999.5) a cell spans 499 counts, which makes 323 cells before pooling.
    EXPECT_GT(fit::integer_fit_p(c.draw, c.cdf, c.mean, c.sd, 100000), fit::kMinPValue);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FitCount,
    testing::Values(geometric("Geometric", 231, 0.3, false),
                    geometric("GeometricRare", 232, 1e-4, false),
                    geometric("GeometricNearlyCertain", 233, 0.95, false),
                    geometric("GeometricFailures", 234, 0.3, true),
                    negative_binomial("NegativeBinomial", 235, 2.5, 0.4),
                    negative_binomial("NegativeBinomialSmallSize", 236, 0.3, 0.05),
                    negative_binomial("NegativeBinomialLargeSize", 237, 50.0, 0.5),
                    negative_binomial("NegativeBinomialLargeMean", 238, 1.0, 1e-4),
                    hypergeometric("Hypergeometric", 239, 30, 20, 10),
                    hypergeometric("HypergeometricByItsComplement", 240, 30, 20, 40),
                    // 25 items left out of 775: a draw of 31 items or more
                    // takes uniforms 31 apart in glibc's rand(), whose lag
                    // shows there (validation/catalogue.py checks it).
                    hypergeometric("HypergeometricLargePopulation", 241, 500, 300, 775)),
    CaseName());

// ---- Vectors ----

namespace {

// Vectors drawn per case, and so also the size of the sample behind each marginal test and each
// moment.
constexpr long kVectors = 100000;

// One case type serves both vector laws. The Dirichlet cases leave trials at its default of 0, and
// their test does not read it.
struct VectorCase {
    const char *name;
    unsigned seed;
    std::vector<double> parameters;  // probabilities, or concentrations
    int trials = 0;                  // the multinomial's
};

void PrintTo(const VectorCase &c, std::ostream *os)
{
    *os << c.name;
}

// p-value of a stored sample against a distribution function.
template <typename Cdf>
double sample_p(const std::vector<double> &sample, Cdf cdf, bool integer = false, double mean = 0,
                double sd = 0)
{
    // The fit helpers pull their variates from a function, so the stored sample is replayed
    // through one. next is captured by reference and advances once per call; both helpers call
    // draw exactly count times, which keeps the index inside the sample.
    std::size_t next = 0;
    const auto draw = [&] { return sample[next++]; };
    const long count = static_cast<long>(sample.size());
    // mean and sd matter only for integer samples, where they place the cells. The continuous
    // branch ignores them.
    return integer ? fit::integer_fit_p(draw, cdf, mean, sd, count)
                   : fit::equiprobable_p(draw, cdf, count);
}

}  // namespace

class FitMultinomial : public testing::TestWithParam<VectorCase> {};

// Each count is binomial(n, p[k]); Cov(N_i, N_j) = n p_i (delta_ij - p_j);
// the counts add up to n.
TEST_P(FitMultinomial, HasBinomialMarginalsAndItsCovariance)
{
    const VectorCase &c = GetParam();
    const std::vector<double> &p = c.parameters;
    const int K = static_cast<int>(p.size()), n = c.trials;
    std::vector<double> after(K), mean(K), covariance(K * K);
    // Computed once from p and passed with it to every draw below, so the two arrays must stay in
    // step.
    variates::sums_after(p.data(), K, after.data());
    for (int i = 0; i < K; ++i) {
        // For n = 3 and p = {0.6, 0.3, 0.05, 0.05} the first mean is 1.8, its variance 3 * 0.6 *
        // 0.4 = 0.72 and its covariance with the second count -3 * 0.6 * 0.3 = -0.54. The matrix
        // is stored by rows, as VectorMoments expects.
        mean[i] = n * p[i];
        for (int j = 0; j < K; ++j)
            covariance[i * K + j] = n * p[i] * ((i == j ? 1.0 : 0.0) - p[j]);
    }
    setseedrng(static_cast<int>(c.seed));
    std::vector<int> counts(K);
    std::vector<std::vector<double>> marginals(K);
    // The products are taken about the exact mean, not the sample mean, so their expectation is
    // the covariance itself with no small-sample correction.
    fit::VectorMoments moments(mean);
    long wrong_totals = 0;
    for (long r = 0; r < kVectors; ++r) {
        variates::multinomial(n, p.data(), after.data(), K, counts.data());
        int total = 0;
        for (int k = 0; k < K; ++k) {
            marginals[k].push_back(counts[k]);
            total += counts[k];
        }
        // Wrong totals are counted and checked once after the loop, so a broken generator gives
        // one failure with a count instead of up to 100000 messages.
        wrong_totals += total != n;
        moments.add(std::vector<double>(counts.begin(), counts.end()));
    }
    EXPECT_EQ(wrong_totals, 0);
    // A category of probability 0 has a standard error of 0 as long as it is never drawn. Its
    // moments then pass because they equal 0 exactly, with no tolerance.
    moments.expect(mean, covariance);
    for (int k = 0; k < K; ++k) {
        // The chi-square cannot judge such a category. With sd 0 there are two cells of
        // probabilities 1 and 0, they pool into one, and chi_square_p returns 1.0 even if some
        // counts were not 0. The largest count is checked instead.
        if (p[k] == 0.0) {
            EXPECT_EQ(*std::max_element(marginals[k].begin(), marginals[k].end()), 0.0)
                << "category " << k;
            continue;
        }
        const math::binomial_distribution<double> law(n, p[k]);
        const auto cdf = [&](double x) {
            // The cells reach past n, where Boost's cdf does not accept a count. For n = 3 and p =
            // 0.6 there are 16 cells, and the cdf is asked for values up to 14.
            return x < 0 ? 0.0 : x >= n ? 1.0 : math::cdf(law, std::floor(x));
        };
        EXPECT_GT(sample_p(marginals[k], cdf, true, math::mean(law), math::standard_deviation(law)),
                  fit::kMinPValue)
            << "category " << k;
    }
}

// In the second case all three trials fall in the first two categories with probability 0.9^3 =
// 0.729, so the last two are often left with none.
INSTANTIATE_TEST_SUITE_P(
    Vectors, FitMultinomial,
    testing::Values(VectorCase{"WithAZeroProbability", 251, {0.1, 0.0, 0.25, 0.4, 0.25}, 30},
                    VectorCase{"RunningOutOfTrials", 252, {0.6, 0.3, 0.05, 0.05}, 3},
                    VectorCase{"ManyTrials", 253, {0.02, 0.5, 0.48}, 2000}),
    CaseName());

class FitDirichlet : public testing::TestWithParam<VectorCase> {};

// Each component is beta(alpha_k, alpha_0 - alpha_k), alpha_0 the sum;
// Cov(x_i, x_j) = (alpha_i alpha_0 delta_ij - alpha_i alpha_j) /
// (alpha_0^2 (alpha_0 + 1)); the components add up to 1. A component
// close to 1 is judged by 1 - x, the sum of the others, which the double
// near 1 cannot resolve.
TEST_P(FitDirichlet, HasBetaMarginalsAndItsCovariance)
{
    const VectorCase &c = GetParam();
    const std::vector<double> &alpha = c.parameters;
    const int K = static_cast<int>(alpha.size());
    double a0 = 0.0;
    for (double a : alpha)
        a0 += a;
    std::vector<double> mean(K), covariance(K * K);
    for (int i = 0; i < K; ++i) {
        // For alpha = {0.5, 1.5, 3} the sum is 5, the means are 0.1, 0.3 and 0.6, the first
        // variance is (2.5 - 0.25) / 150 = 0.015 and the first two components have covariance
        // -0.75 / 150 = -0.005.
        mean[i] = alpha[i] / a0;
        for (int j = 0; j < K; ++j)
            covariance[i * K + j] = (alpha[i] * a0 * (i == j ? 1.0 : 0.0) - alpha[i] * alpha[j]) /
                                    (a0 * a0 * (a0 + 1.0));
    }
    setseedrng(static_cast<int>(c.seed));
    std::vector<double> x(K);
    // Cdf values are stored rather than components, because the accurate 1 - x[k] needs the other
    // components of the same vector, which the next draw overwrites.
    std::vector<std::vector<double>> cells(K);  // each component's cdf, as a uniform
    fit::VectorMoments moments(mean);
    double worst_sum = 0.0;
    for (long r = 0; r < kVectors; ++r) {
        variates::dirichlet(alpha.data(), K, x.data());
        moments.add(x);
        double sum = 0.0;
        for (double v : x)
            sum += v;
        worst_sum = std::fmax(worst_sum, std::fabs(sum - 1.0));
        for (int k = 0; k < K; ++k) {
            // Summed from the other components rather than taken as 1.0 - x[k]: a remainder of
            // 1e-20 survives here, while the subtraction would give 0.
            double rest = 0.0;
            for (int j = 0; j < K; ++j)
                rest += j == k ? 0.0 : x[j];
            const math::beta_distribution<double> law(alpha[k], a0 - alpha[k]),
                rest_law(a0 - alpha[k], alpha[k]);
            // If X is beta(a, b) then 1 - X is beta(b, a), so P(X <= x) = P(1 - X >= 1 - x), the
            // upper tail of rest_law at rest. Both branches give the same probability; 0.5 only
            // decides which end is resolved better.
            cells[k].push_back(x[k] <= 0.5 ? math::cdf(law, x[k])
                                           : math::cdf(math::complement(rest_law, rest)));
        }
    }
    // Allows a few roundings per component: for K = 3 the bound is 12 epsilon, about 2.7e-15.
    EXPECT_LE(worst_sum, 4.0 * K * std::numeric_limits<double>::epsilon());
    moments.expect(mean, covariance);
    // The stored values are already uniform under the right law, so the cdf to test against is the
    // identity, over 100 equal cells.
    for (int k = 0; k < K; ++k)
        EXPECT_GT(sample_p(cells[k], [](double u) { return u; }), fit::kMinPValue)
            << "component " << k;
}

// The largest concentration is exactly 0.1 in the second case and below 0.1 in the last two.
// Concentrations this small push most vectors towards a corner, with one component near 1, so
// these cases rely on the rest_law branch.
INSTANTIATE_TEST_SUITE_P(
    Vectors, FitDirichlet,
    testing::Values(VectorCase{"ByGammas", 261, {0.5, 1.5, 3.0}},
                    VectorCase{"ByGammasFromTheThreshold", 262, {0.1, 0.3, 0.02}},
                    VectorCase{"ByLogGammas", 263, {0.05, 0.02, 0.08}},
                    VectorCase{"ByLogGammasInFour", 264, {0.09, 0.01, 0.03, 0.06}}),
    CaseName());
