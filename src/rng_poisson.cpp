// Poisson counts. Below a mean of 5, sequential inversion from 0; from 5 up
// to 1022 ln 2, Knuth's multiplication method (uniforms multiplied until the
// product falls below exp(-mean)); beyond, where exp(-mean) is no longer a
// normal double, the PTRS transformed rejection method of Hörmann, "The
// transformed rejection method for generating Poisson random variables",
// Insurance: Mathematics and Economics 12 (1993) 39-45.
#include "variates.h"

#include <climits>
#include <cmath>

#include "stirling.h"
#include "uniform_source.h"

using variates_internal::draw_uniform;

namespace {

// 1022 ln 2 as a double: the largest mean whose exp(-mean) is a normal
// double. Above it the products of the multiplication method are coarsely
// rounded, and from about 745 on exp(-mean) is 0 and the loop never ends.
constexpr double kLargestMultiplicationMean = 708.39641853226408;

// From this mean on a count within the int range has probability below
// exp(-6e8): the count saturates at INT_MAX without a search.
constexpr double kSaturatingMean = 0x1p32;

// Sequential inversion with one uniform. A u equal to a running sum stops
// there: the walk moves on only while u > F.
void poisson_by_inversion(int *out, double mean)
{
    *out = 0;
    double probability = std::exp(-mean);
    const double u = draw_uniform();
    if (!(u > probability))
        return;
    double running_sum = probability;
    int k = 0;
    do {
        ++k;
        probability = probability * mean / k;
        running_sum += probability;
    } while (u > running_sum);
    *out = k;
}

// log(mean^k e^-mean / k!) for a count k >= 0. From k = 10 on by Stirling's
// formula, arranged so that the large terms cancel exactly: mean - (k + 1)
// is exact near the mean, and log(mean / (k + 1)) is taken with log1p.
double log_poisson_probability(double k, double mean, double log_mean)
{
    if (k < 10.0)
        return k * log_mean - mean - std::lgamma(k + 1.0);
    const double k1 = k + 1.0;
    return k * std::log1p((mean - k1) / k1) - (mean - k1) - 0.5 * std::log(k1) -
           0.91893853320467274 - variates_internal::log_gamma_stirling_remainder(k1);
}

// PTRS for means of 10 and above: two uniforms per trial, about 1.1 trials
// on average. The published hat constant 1/alpha is enlarged by 0.05%: as
// published the hat falls up to 0.02% short of the probabilities about 1.7
// standard deviations above the mean for means below about 2000, and the
// enlarged hat covers them for every mean served here, keeping the quick
// acceptance box inside the probabilities.
double poisson_by_ptrs(double mean)
{
    const double sqrt_mean = std::sqrt(mean);
    const double log_mean = std::log(mean);
    const double b = 0.931 + 2.53 * sqrt_mean;
    const double a = -0.059 + 0.02483 * b;
    const double log_inv_alpha = std::log((1.1239 + 1.1328 / (b - 3.4)) * 1.0005);
    const double v_r = 0.9277 - 3.6224 / (b - 2.0);
    for (;;) {
        const double u = draw_uniform() - 0.5;
        const double v = draw_uniform();
        const double us = 0.5 - std::fabs(u);
        const double k = std::floor((2.0 * a / us + b) * u + mean + 0.43);
        if (us >= 0.07 && v <= v_r)
            return k;
        if (k < 0.0 || (us < 0.013 && v > us))
            continue;
        if (std::log(v) + log_inv_alpha - std::log(a / (us * us) + b) <=
            log_poisson_probability(k, mean, log_mean))
            return k;
    }
}

// Multiplication method: a count of k consumes k + 1 uniforms. A product
// equal to the limit does not end the loop. A NaN mean gives a NaN limit,
// which ends it after one uniform with 0.
void simul_poisson_PM_multiplication(int *out, double mean)
{
    int count = 0;
    const double limit = std::exp(-mean);
    double product = 1.0;
    do {
        product *= draw_uniform();
        ++count;
    } while (product >= limit);
    *out = count - 1;
}

}  // namespace

void simul_poisson(int *out, double mean)
{
    if (mean < 5.0) {
        poisson_by_inversion(out, mean);
    } else if (!(mean > kLargestMultiplicationMean)) {  // NaN included
        simul_poisson_PM_multiplication(out, mean);
    } else if (mean < kSaturatingMean) {
        const double count = poisson_by_ptrs(mean);
        *out = count > INT_MAX ? INT_MAX : static_cast<int>(count);
    } else {
        (void)draw_uniform();  // one uniform, as every call consumes at least one
        *out = INT_MAX;
    }
}

int poissonrng(double mean)
{
    int count;
    simul_poisson(&count, mean);
    return count;
}
