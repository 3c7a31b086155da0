// Standard normal variates by Marsaglia's polar method (Marsaglia and Bray,
// 1964), with the second variate of each pair held for the next request.
#include "variates.h"

#include <cmath>

#include "uniform_source.h"

namespace {

// The pair cache, shared by every generator that draws a normal. It is zero
// at load, never emptied by anyone but simul_std_normal, and survives
// setseedrng.
int normalrng_polar_IR = 0;
double normalrng_polar_AN = 0.0;

}  // namespace

void simul_std_normal(double *out)
{
    if (normalrng_polar_IR != 0) {
        *out = normalrng_polar_AN;
        normalrng_polar_IR = 0;
        return;
    }
    double x, y, s;
    do {
        const double u1 = variates_internal::draw_uniform();
        x = u1 + u1 - 1.0;
        const double u2 = variates_internal::draw_uniform();
        y = u2 + u2 - 1.0;
        s = x * x + y * y;
    } while (s >= 1.0 || s == 0.0);
    const double f = std::sqrt((std::log(s) * -2.0) / s);
    normalrng_polar_IR = 1;
    normalrng_polar_AN = x * f;
    *out = y * f;
}

double normalrng(void)
{
    double z;
    simul_std_normal(&z);
    return z;
}

void simul_normal(double *out, double mean, double sd)
{
    simul_std_normal(out);
    *out = sd * *out + mean;
}
