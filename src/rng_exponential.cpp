// Exponential variates by inversion of the distribution function:
// -log(u) / rate (Devroye, Non-Uniform Random Variate Generation, 1986).
#include "variates.h"

#include <cmath>

#include "uniform_source.h"

void simul_exponential(double *out, double rate)
{
    // u is never 0, so the logarithm is finite. Adding +0.0 turns a rate of
    // -0.0 into +0.0, so that both zeros give +infinity, and leaves every
    // other rate as it is.
    *out = -std::log(variates_internal::draw_uniform()) / (rate + 0.0);
}

double exponentialrng(double rate)
{
    double x;
    simul_exponential(&x, rate);
    return x;
}
