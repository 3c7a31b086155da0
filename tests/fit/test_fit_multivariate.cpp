// Fixed-seed statistical checks of the multivariate and matrix generators:
// marginals by chi-square against exact distribution functions, and sample
// moments against their known values (moments.h).
#include <gtest/gtest.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "goodness_of_fit.h"
#include "moments.h"
#include "variates.h"

namespace {

using fit::expect_mean;
using fit::Moments;
using fit::VectorMoments;

// p-value of a stored sample against the distribution function `cdf`.
template <typename Cdf>
double sample_p(const std::vector<double> &sample, Cdf cdf)
{
    std::size_t next = 0;
    return fit::equiprobable_p([&] { return sample[next++]; }, cdf,
                               static_cast<long>(sample.size()));
}

// Covariance of a lower factor T: T T'.
std::vector<double> covariance_of(const std::vector<double> &t, int d)
{
    std::vector<double> sigma(d * d, 0.0);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < d; ++j)
            for (int k = 0; k <= std::min(i, j); ++k)
                sigma[i * d + j] += t[i * d + k] * t[j * d + k];
    return sigma;
}

}  // namespace

TEST(FitMultivariate, MultNormalMeanCovarianceAndMarginal)
{
    constexpr int d = 3;
    constexpr long draws = 200000;
    const std::vector<double> mean = {1.0, -2.0, 0.5};
    const std::vector<double> factor = {2.0, 0.0, 0.0, -0.6, 1.2, 0.0, 0.3, 0.9, 0.7};
    const std::vector<double> sigma = covariance_of(factor, d);
    setseedrng(61);
    std::vector<double> out(d), work(d), last_component;
    VectorMoments moments(mean);
    for (long r = 0; r < draws; ++r) {
        simul_mult_normal(out.data(), mean.data(), factor.data(), d, work.data());
        moments.add(out);
        last_component.push_back(out[d - 1]);
    }
    moments.expect(mean, sigma);
    const boost::math::normal marginal(mean[d - 1], std::sqrt(sigma[d * d - 1]));
    EXPECT_GT(sample_p(last_component, [&](double x) { return cdf(marginal, x); }),
              fit::kMinPValue);
}

TEST(FitMultivariate, MixtureMeanCovarianceAndMarginal)
{
    constexpr int d = 2;
    constexpr long draws = 200000;
    const std::vector<double> probs = {0.3, 0.7};
    const std::vector<double> means = {-2.0, 1.0, 3.0, 0.0};
    const std::vector<double> factors = {1.0, 0.0, 0.5, 0.5, 0.5, 0.0, -1.0, 2.0};
    std::vector<std::vector<double>> sigmas;
    for (int k = 0; k < 2; ++k)
        sigmas.push_back(covariance_of(
            std::vector<double>(factors.begin() + 4 * k, factors.begin() + 4 * k + 4), d));
    // Mixture moments: sum of p_k mu_k, and sum of p_k (Sigma_k + mu_k mu_k') - mu mu'.
    std::vector<double> mu(d, 0.0), cov(d * d, 0.0);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < d; ++i)
            mu[i] += probs[k] * means[k * d + i];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < d; ++i)
            for (int j = 0; j < d; ++j)
                cov[i * d + j] +=
                    probs[k] * (sigmas[k][i * d + j] + means[k * d + i] * means[k * d + j]);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < d; ++j)
            cov[i * d + j] -= mu[i] * mu[j];

    setseedrng(62);
    std::vector<double> out(d), work(d), first_component;
    VectorMoments moments(mu);
    for (long r = 0; r < draws; ++r) {
        simul_mixture_mult_normal(out.data(), 2, probs.data(), means.data(), factors.data(), d,
                                  work.data());
        moments.add(out);
        first_component.push_back(out[0]);
    }
    moments.expect(mu, cov);
    const boost::math::normal component1(means[0], std::sqrt(sigmas[0][0]));
    const boost::math::normal component2(means[2], std::sqrt(sigmas[1][0]));
    EXPECT_GT(sample_p(first_component,
                       [&](double x) {
                           return probs[0] * cdf(component1, x) + probs[1] * cdf(component2, x);
                       }),
              fit::kMinPValue);
}

// In three dimensions each coordinate of a uniform direction is uniform on
// [-1, 1] (Archimedes), the mean is 0 and E[x x'] = I / 3.
TEST(FitMultivariate, UniformDirectionIsIsotropic)
{
    constexpr int d = 3;
    constexpr long draws = 200000;
    setseedrng(63);
    std::vector<double> out(d), first_coordinate;
    const std::vector<double> zero(d, 0.0);
    VectorMoments moments(zero);
    for (long r = 0; r < draws; ++r) {
        simul_uniform_direction(out.data(), d);
        moments.add(out);
        first_coordinate.push_back(out[0]);
    }
    const std::vector<double> identity_over_3 = {1.0 / 3, 0, 0, 0, 1.0 / 3, 0, 0, 0, 1.0 / 3};
    moments.expect(zero, identity_over_3);
    EXPECT_GT(sample_p(first_coordinate, [](double x) { return (x + 1.0) / 2.0; }),
              fit::kMinPValue);
}

// E[W] = nu Sigma, and W(i, i) / Sigma(i, i) is chi-squared with nu degrees
// of freedom.
TEST(FitMultivariate, WishartMeanAndDiagonal)
{
    constexpr int n = 3;
    constexpr long draws = 50000;
    constexpr double nu = 5.0;
    const std::vector<double> scale = {1.5, 0.0, 0.0, 0.4, 0.8, 0.0, -0.3, 0.2, 1.1};
    const std::vector<double> sigma = covariance_of(scale, n);
    setseedrng(64);
    std::vector<double> out(n * n), factor(n * n), last_diagonal;
    std::vector<Moments> entries(n * n);
    for (long r = 0; r < draws; ++r) {
        simul_wishart(out.data(), factor.data(), scale.data(), n, 122, nu);
        for (int k = 0; k < n * n; ++k)
            entries[k].add(out[k]);
        last_diagonal.push_back(out[n * n - 1] / sigma[n * n - 1]);
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            expect_mean(entries[i * n + j], nu * sigma[i * n + j], "E[W]");
    const boost::math::chi_squared chi_squared(nu);
    EXPECT_GT(sample_p(last_diagonal, [&](double x) { return cdf(chi_squared, x); }),
              fit::kMinPValue);
}

// M is the inverse of a Wishart(Sigma, nu) matrix, so E[M] = Sigma^-1 /
// (nu - n - 1). With T = [1 0; 0.5 2], Sigma = T T' = [1 0.5; 0.5 4.25] and
// Sigma^-1 = [1.0625 -0.125; -0.125 0.25]. Inverting C'C instead of C C'
// would give E[M(1, 1)] = 1 / (nu - 2), 18% low at nu = 10.
TEST(FitMultivariate, InverseWishartMean)
{
    constexpr int n = 2;
    constexpr long draws = 200000;
    constexpr double nu = 10.0;
    const std::vector<double> scale = {1.0, 0.0, 0.5, 2.0};
    const double divisor = nu - n - 1.0;
    setseedrng(65);
    std::vector<double> out(n * n), factor(n * n);
    Moments m11, m21, m22;
    for (long r = 0; r < draws; ++r) {
        simul_invwishart(out.data(), factor.data(), scale.data(), n, 122, nu);
        m11.add(out[0]);
        m21.add(out[2]);
        m22.add(out[3]);
    }
    expect_mean(m11, 1.0625 / divisor, "M(1, 1)");
    expect_mean(m21, -0.125 / divisor, "M(2, 1)");
    expect_mean(m22, 0.25 / divisor, "M(2, 2)");
}
