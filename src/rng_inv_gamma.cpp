// Inverse gamma variates as the reciprocal of a gamma variate (see Devroye,
// Non-Uniform Random Variate Generation, 1986).
#include "variates.h"

void simul_inv_gamma(double *out, double shape, double scale)
{
    // The reciprocal of the gamma variate after its division by the scale,
    // not scale over the unit-rate variate: the two differ in the last bit.
    simul_gamma(out, shape, scale);
    *out = 1.0 / *out;
}

double invgammarng(double shape, double scale)
{
    double x;
    simul_inv_gamma(&x, shape, scale);
    return x;
}
