// Stirling's series for the logarithm of the gamma function, shared by the
// rejection methods of the binomial and Poisson generators.
#ifndef VARIATES_STIRLING_H
#define VARIATES_STIRLING_H

namespace variates_internal {

// log Gamma(x) - ((x - 0.5) log x - x + log(2 pi) / 2): the series
// 1/(12x) - 1/(360x^3) + 1/(1260x^5) - 1/(1680x^7) + 1/(1188x^9), with the
// coefficients over their common denominator 166320. For x >= 10 the first
// omitted term is below 2e-14.
inline double log_gamma_stirling_remainder(double x)
{
    const double x2 = x * x;
    return (13860.0 - (462.0 - (132.0 - (99.0 - 140.0 / x2) / x2) / x2) / x2) / x / 166320.0;
}

}  // namespace variates_internal

#endif
