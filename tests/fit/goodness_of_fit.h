// Pearson chi-square goodness-of-fit helpers for the fixed-seed statistical
// tests. Each test draws a sample from a fixed seed, so it is deterministic;
// kMinPValue is the rate at which a correct generator would fail over random
// seeds, and is small enough that a handful of tests rarely all pass by luck
// while a wrong distribution of the sizes used fails by many orders.
#ifndef VARIATES_TESTS_GOODNESS_OF_FIT_H
#define VARIATES_TESTS_GOODNESS_OF_FIT_H

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <vector>

namespace fit {

constexpr double kMinPValue = 1e-3;

// p-value of observed counts against cell probabilities. Neighbouring cells
// are pooled until each expects at least 5 observations.
inline double chi_square_p(const std::vector<long> &observed,
                           const std::vector<double> &probabilities)
{
    double total = 0;
    for (long o : observed)
        total += static_cast<double>(o);
    std::vector<double> obs, expct;
    double o_acc = 0, e_acc = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        o_acc += static_cast<double>(observed[i]);
        e_acc += probabilities[i] * total;
        if (e_acc >= 5.0) {
            obs.push_back(o_acc);
            expct.push_back(e_acc);
            o_acc = e_acc = 0;
        }
    }
    if (!obs.empty()) {
        obs.back() += o_acc;
        expct.back() += e_acc;
    }
    if (obs.size() < 2)
        return 1.0;
    double statistic = 0;
    for (std::size_t i = 0; i < obs.size(); ++i)
        statistic += (obs[i] - expct[i]) * (obs[i] - expct[i]) / expct[i];
    boost::math::chi_squared dist(static_cast<double>(obs.size() - 1));
    return boost::math::cdf(boost::math::complement(dist, statistic));
}

// Draws `count` variates and tests them against the continuous distribution
// function `cdf` over `buckets` cells of equal probability.
template <typename Draw, typename Cdf>
double equiprobable_p(Draw draw, Cdf cdf, long count, int buckets = 100)
{
    std::vector<long> observed(buckets, 0);
    for (long i = 0; i < count; ++i) {
        const double p = cdf(draw());
        int cell = static_cast<int>(std::floor(p * buckets));
        if (cell < 0)
            cell = 0;
        if (cell >= buckets)
            cell = buckets - 1;
        ++observed[cell];
    }
    return chi_square_p(observed, std::vector<double>(buckets, 1.0 / buckets));
}

// A named case of a continuous law: draws from a fixed seed against the
// distribution function.
struct FitCase {
    const char *name;
    unsigned seed;
    std::function<double()> draw;
    std::function<double(double)> cdf;
};

inline void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

// The distribution function of a Boost.Math distribution.
template <typename Dist>
std::function<double(double)> cdf_of(Dist dist)
{
    return [dist](double x) { return cdf(dist, x); };
}

// Chi-square p-value of `count` integer draws against the distribution
// function `cdf`, over cells of `width` consecutive counts spanning
// mean +- 8 sd, at least 20 cells per sd; the end cells take the tails.
template <typename Draw, typename Cdf>
double integer_fit_p(Draw draw, Cdf cdf, double mean, double sd, long count)
{
    const double width = std::max(1.0, std::floor(sd / 20.0));
    const double lowest = std::max(0.0, std::floor(mean - 8.0 * sd));
    const int cells = static_cast<int>(std::ceil(16.0 * sd / width)) + 2;
    std::vector<double> probabilities(cells);
    double below = 0.0;
    for (int j = 0; j + 1 < cells; ++j) {
        const double upto = cdf(lowest + (j + 1) * width - 1.0);
        probabilities[j] = upto - below;
        below = upto;
    }
    probabilities[cells - 1] = 1.0 - below;

    std::vector<long> observed(cells, 0);
    for (long i = 0; i < count; ++i) {
        const double cell = std::floor((draw() - lowest) / width);
        ++observed[static_cast<int>(std::clamp(cell, 0.0, cells - 1.0))];
    }
    return chi_square_p(observed, probabilities);
}

}  // namespace fit

#endif
