// Exponential variates by inversion of the distribution function:
// -log(u) / rate (Devroye, Non-Uniform Random Variate Generation, 1986).
#include "variates.h"

#include <cmath>

#include "uniform_source.h"

void simul_exponential(double *out, double rate)
{
    // u is never 0, so the logarithm is finite.
    *out = -std::log(variates_internal::draw_uniform()) / rate;
}

double exponentialrng(double rate)
{
    double x;
    simul_exponential(&x, rate);
    return x;
}
