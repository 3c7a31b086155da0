// Gamma variates, by a method chosen from the shape: the GS rejection method
// of Ahrens and Dieter (Computing 12, 1974) below 1, inversion of the
// exponential at 1, and the squeeze method of Marsaglia and Tsang (ACM TOMS
// 26, 2000) above 1. Each yields a unit-rate variate, divided by the rate.
#include "variates.h"

#include <cmath>
#include <limits>

#include "gamma_small_shape.h"
#include "uniform_source.h"

using variates_internal::draw_uniform;

namespace {

// d and c are the names of Marsaglia and Tsang's paper. Per trial one normal
// (another, with no uniform, while t <= 0), then one uniform.
double gamma_large_shape(double shape)
{
    const double d = shape - 0.3333333333333333;
    const double c = 1.0 / std::sqrt(9.0 * d);
    for (;;) {
        double z, t;
        do {
            simul_std_normal(&z);
            t = c * z + 1.0;
        } while (t <= 0.0);
        const double v = t * (t * t);
        const double u = draw_uniform();
        const double w = z * z;
        if (u < 1.0 - w * (0.0331 * w))
            return d * v;
        // For an infinite shape the right side is infinity times 0, a NaN:
        // the comparison rejects, so only the squeeze accepts and the
        // variate is infinite.
        if (std::log(u) < d * ((1.0 - v) + std::log(v)) + (0.5 * z) * z)
            return d * v;
    }
}

}  // namespace

namespace variates_internal {

double gamma_small_shape(double shape, SmallShapeLog *log_variate)
{
    // e to 7 figures, not the double nearest e: the stream depends on it.
    const double e = 2.718282;
    const double b = (e + shape) / e;
    for (;;) {
        const double p = draw_uniform() * b;
        if (p > 1.0) {
            const double x = -std::log((b - p) / shape);  // always above 1
            const double log_x = std::log(x);
            if (std::log(draw_uniform()) <= (shape - 1.0) * log_x) {
                *log_variate = {log_x, log_x, 1.0};
                return x;
            }
        } else {
            const double log_p = std::log(p);
            const double log_x = (1.0 / shape) * log_p;
            const double x = std::exp(log_x);
            // An x that underflows to 0 is always accepted: log u <= 0.
            if (std::log(draw_uniform()) <= -x) {
                *log_variate = {log_x, log_p, shape};
                return x;
            }
        }
    }
}

}  // namespace variates_internal

void simul_gamma(double *out, double shape, double rate)
{
    // Negated tests, so that a NaN shape or rate is refused too.
    if (!(rate > 0.0) || !(shape > 0.0)) {
        *out = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    double x;
    if (shape < 1.0) {
        variates_internal::SmallShapeLog log_x;
        x = variates_internal::gamma_small_shape(shape, &log_x);
    } else if (shape > 1.0) {
        x = gamma_large_shape(shape);
    } else {
        x = -std::log(draw_uniform());
    }
    *out = x / rate;
}

double gammarng(double shape, double rate)
{
    double x;
    simul_gamma(&x, shape, rate);
    return x;
}
