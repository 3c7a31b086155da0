// variates/compositions.hpp: distributions NumPy and R users reach for every
// day, each built exactly from the library's generators: a composition draws
// only through the C functions, in the order written here, and adds only the
// arithmetic written here. docs/reference.md lists each one's draws.
//
// "u" is one uniform of uniformrng, in (0, 1): never 0 or 1, so every
// logarithm below is finite. None of these checks its parameters; the
// family table's rules do (a front-end refuses before anything is drawn).
#ifndef VARIATES_COMPOSITIONS_HPP
#define VARIATES_COMPOSITIONS_HPP

#include <cmath>
#include <cstddef>

#include "../variates.h"

namespace variates {

// ---- From one uniform, by inversion ----

// The standard uniform itself (NumPy's random()): u.
inline double std_uniform()
{
    return uniformrng();
}

// exp(meanlog + sdlog * z) for one normal z: simul_normal, then exp.
inline double lognormal(double meanlog, double sdlog)
{
    double x;
    simul_normal(&x, meanlog, sdlog);
    return std::exp(x);
}

// scale * (-log u)^(1 / shape); a shape of 0 is the point mass at 0, drawn
// without a uniform, as NumPy has it.
inline double weibull(double shape, double scale)
{
    if (shape == 0.0)
        return 0.0;
    return scale * std::pow(-std::log(uniformrng()), 1.0 / shape);
}

// loc + scale * log(2u) below u = 1/2, loc - scale * log(2 - 2u) from it.
// 2u and 2 - 2u are exact for the uniform's values k * 2^-31.
inline double laplace(double loc, double scale)
{
    const double u = uniformrng();
    const double twice = u + u;
    return u < 0.5 ? loc + scale * std::log(twice) : loc - scale * std::log(2.0 - twice);
}

// loc + scale * log(u / (1 - u)); 1 - u is exact.
inline double logistic(double loc, double scale)
{
    const double u = uniformrng();
    return loc + scale * std::log(u / (1.0 - u));
}

// NumPy's Pareto II (Lomax) with shape a: u^(-1 / a) - 1, as expm1(-log(u) / a).
inline double pareto(double a)
{
    return std::expm1(-std::log(uniformrng()) / a);
}

// scale * sqrt(-2 log u).
inline double rayleigh(double scale)
{
    return scale * std::sqrt(-2.0 * std::log(uniformrng()));
}

// loc - scale * log(-log u); -log u lies in (0, 21.5].
inline double gumbel(double loc, double scale)
{
    return loc - scale * std::log(-std::log(uniformrng()));
}

// Inversion of the triangular law on [left, right] with its mode: with
// width = right - left and the shares below = (mode - left) / width and
// above = (right - mode) / width, u <= below gives
// left + width * sqrt(u * below), and otherwise
// right - width * sqrt((1 - u) * above). The width multiplies the root, not
// the product under it, which would overflow from widths of about 1e154
// and underflow below about 1e-154.
inline double triangular(double left, double mode, double right)
{
    const double u = uniformrng();
    const double width = right - left;
    const double below = (mode - left) / width;
    if (u <= below)
        return left + width * std::sqrt(u * below);
    return right - width * std::sqrt((1.0 - u) * ((right - mode) / width));
}

// Trials up to and including the first success, 1, 2, ...:
// ceil(log(u) / log1p(-p)), at least 1; p = 1 gives 1 after its uniform.
inline double geometric(double p)
{
    const double u = uniformrng();
    if (p == 1.0)
        return 1.0;
    return std::fmax(1.0, std::ceil(std::log(u) / std::log1p(-p)));
}

// Failures before the first success, 0, 1, ... (R's convention): one less
// than geometric(p), from the same uniform.
inline double geometric_failures(double p)
{
    return geometric(p) - 1.0;
}

// ---- From normals and gammas ----

// A chi-squared variate of real degrees of freedom: gamma(df / 2, rate 1/2).
inline double real_chi_squared(double df)
{
    return gammarng(df / 2.0, 0.5);
}

// Student's t: z / sqrt(c / df), the normal z drawn first, then the
// chi-squared c = gamma(df / 2, rate 1/2).
inline double student_t(double df)
{
    const double z = normalrng();
    const double c = real_chi_squared(df);
    return z / std::sqrt(c / df);
}

// Snedecor's F: (c1 / dfnum) / (c2 / dfden) for the chi-squared variates
// c1 of dfnum and then c2 of dfden degrees of freedom.
inline double snedecor_f(double dfnum, double dfden)
{
    const double c1 = real_chi_squared(dfnum);
    const double c2 = real_chi_squared(dfden);
    return (c1 / dfnum) / (c2 / dfden);
}

// The gamma with NumPy's standard_gamma: rate 1.
inline double std_gamma(double shape)
{
    return shape == 0.0 ? 0.0 : gammarng(shape, 1.0);
}

// The exponential of rate 1.
inline double std_exponential()
{
    return exponentialrng(1.0);
}

// Failures before the n-th success (n may be fractional): a Poisson count
// whose mean is a gamma variate of shape n and rate p / (1 - p), the gamma
// drawn first. p = 1 gives 0 without a draw. A count past INT_MAX is
// INT_MAX, as the Poisson generator delivers it: most counts are, once the
// gamma variate passes about 2^31, and all from 2^32 on.
inline double negative_binomial(double n, double p)
{
    if (p == 1.0)
        return 0.0;
    return poissonrng(gammarng(n, p / (1.0 - p)));
}

// ---- Vectors ----

// after[k] = x[k + 1] + ... + x[K - 1], added from the last entry, so that
// after[K - 1] = 0 and a short tail keeps its precision (1 less the sum of
// the entries before it would lose it).
inline void sums_after(const double *x, int K, double *after)
{
    double tail = 0.0;
    for (int k = K - 1; k >= 0; --k) {
        after[k] = tail;
        tail += x[k];
    }
}

// Counts of n trials over K categories by conditional binomials: category
// k takes binomial(trials left, p[k] / (p[k] + after[k])), after being
// sums_after(p), for k < K - 1, and the last category the trials left.
// Each share is of the probability the vector itself leaves, not of 1 less
// the entries before: a vector summing to 1 only within rounding still
// gives a category of probability 0, the last included, no trial, and a
// last positive category takes every trial left (its share is exactly 1).
// Once no trial remains nothing more is drawn.
inline void multinomial(int n, const double *p, const double *after, int K, int *counts)
{
    for (int k = 0; k < K; ++k)
        counts[k] = 0;
    int remaining = n;
    for (int k = 0; k + 1 < K && remaining > 0; ++k) {
        counts[k] = binomialrng(remaining, p[k] / (p[k] + after[k]));
        remaining -= counts[k];
    }
    if (K > 0)
        counts[K - 1] += remaining;
}

// Below this largest concentration any of the Dirichlet's gamma variates
// may underflow to 0 (at 0.01 one in about 1700 does, at 0.001 about half,
// and all of them at once give 0 / 0): the variates are then drawn as
// logarithms.
inline constexpr double kDirichletLogarithmsBelow = 0.1;

// The logarithm of a unit gamma variate of shape a, log(g) + log(u) / a,
// for g a unit gamma variate of shape a + 1, drawn first, and then the
// uniform u: g * u^(1/a) is gamma of shape a, and its logarithm does not
// underflow.
inline double log_gamma_variate(double a)
{
    const double g = gammarng(a + 1.0, 1.0);
    return std::log(g) + std::log(uniformrng()) / a;
}

// A point of the K-simplex from concentrations alpha > 0. With the largest
// alpha at least 0.1: K unit gammas g[k], in order, each divided by their
// sum (added in order). Below: the logarithms l[k] of K unit gammas, in
// order, by log_gamma_variate, and x[k] = exp(l[k] - m) / s, m being the
// largest l[k] and s the sum of the exp(l[k] - m), added in order; a
// component below the double range is 0, and every other keeps its
// precision. (Stick breaking with beta variates, x[k] = rest * v and
// rest *= 1 - v, would lose every rest below 2^-53 of the stick to the
// rounding of v near 1, which at these concentrations is one draw in a
// hundred.)
inline void dirichlet(const double *alpha, int K, double *x)
{
    if (K <= 0)
        return;
    double largest = 0.0;
    for (int k = 0; k < K; ++k)
        largest = std::fmax(largest, alpha[k]);
    double sum = 0.0;
    if (largest < kDirichletLogarithmsBelow) {
        double top = -HUGE_VAL;
        for (int k = 0; k < K; ++k) {
            x[k] = log_gamma_variate(alpha[k]);
            top = std::fmax(top, x[k]);
        }
        for (int k = 0; k < K; ++k) {
            x[k] = std::exp(x[k] - top);
            sum += x[k];
        }
    } else {
        for (int k = 0; k < K; ++k) {
            x[k] = gammarng(alpha[k], 1.0);
            sum += x[k];
        }
    }
    for (int k = 0; k < K; ++k)
        x[k] /= sum;
}

// Good items in a sample of nsample drawn without replacement from ngood
// good and nbad bad ones, by drawing items one at a time: an item is good
// when u * (items left) < (good items left). The smaller of the sample and
// its complement is drawn (good items in the sample are then ngood less
// those in the complement), so a call takes min(nsample, total - nsample)
// uniforms.
inline double hypergeometric(double ngood, double nbad, double nsample)
{
    const double total = ngood + nbad;
    const bool complement = nsample > total - nsample;
    const double draws = complement ? total - nsample : nsample;
    double good = ngood, left = total, found = 0.0;
    for (double i = 0; i < draws; ++i) {
        if (uniformrng() * left < good) {
            found += 1.0;
            good -= 1.0;
        }
        left -= 1.0;
    }
    return complement ? ngood - found : found;
}

}  // namespace variates

#endif  // VARIATES_COMPOSITIONS_HPP
