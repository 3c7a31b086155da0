// Cauchy variates by inversion of the distribution function:
// tan((u - 1/2) * pi) (Devroye, Non-Uniform Random Variate Generation, 1986).
#include "variates.h"

#include <cmath>

#include "uniform_source.h"

void simul_std_cauchy(double *out)
{
    // pi to 15 figures, 7 ulps below the double nearest pi: the stream
    // depends on it, and with |u - 0.5| < 0.5 it keeps the tangent finite.
    const double pi = 3.14159265358979;
    *out = std::tan((variates_internal::draw_uniform() - 0.5) * pi);
}

double stdcauchyrng(void)
{
    double x;
    simul_std_cauchy(&x);
    return x;
}

void simul_cauchy(double *out, double location, double scale)
{
    simul_std_cauchy(out);
    *out = scale * *out + location;
}

double cauchyrng(double location, double scale)
{
    double x;
    simul_cauchy(&x, location, scale);
    return x;
}
