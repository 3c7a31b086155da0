// Normal variates truncated to [lower, upper] by accept-reject with a normal,
// uniform or translated-exponential proposal chosen from the standardised
// bounds (C. P. Robert, "Simulation of truncated normal variables",
// Statistics and Computing 5, 1995).
#include "variates.h"

#include <cmath>

#include "uniform_source.h"

namespace {

// sqrt(2 pi): below this width around zero the uniform proposal accepts more
// often than plain normal draws.
constexpr double kSwitchWidth = 2.5066282746310002;

// exp(0.5) held to 15 significant digits on purpose: it is 8 ulps above the
// nearest double and fixes where the proposal test switches. Do not "fix" it.
constexpr double kSqrtE = 1.64872127070013;

// Uniform proposal on [lo, hi]; accepts with exp((m^2 - z^2) / 2), m the
// point of the interval nearest to zero. Both uniforms are drawn every try.
double unifRejection(double lo, double hi)
{
    const double width = hi - lo;
    const double product = hi * lo;
    for (;;) {
        const double z = width * variates_internal::draw_uniform() + lo;
        double ratio;
        if (product <= 0.0)
            ratio = std::exp(z * (-0.5 * z));
        else if (hi < 0.0)
            ratio = std::exp(0.5 * (hi * hi - z * z));
        else
            ratio = std::exp(0.5 * (lo * lo - z * z));
        if (ratio >= variates_internal::draw_uniform())
            return z;
    }
}

// Exponential proposal of rate alpha translated to lo, for 0 < lo < hi. A
// proposal at or past hi is dropped after its one uniform.
double expRejection(double lo, double hi, double alpha)
{
    for (;;) {
        const double z = lo - (1.0 / alpha) * std::log(variates_internal::draw_uniform());
        if (z >= hi)
            continue;
        const double ratio = std::exp((z - alpha) * (-0.5 * (z - alpha)));
        if (ratio >= variates_internal::draw_uniform())
            return z;
    }
}

// Standard normal draws until one falls in [lo, hi], ends included.
double normalRejection(double lo, double hi)
{
    double z;
    do {
        simul_std_normal(&z);
    } while (!(lo <= z && z <= hi));
    return z;
}

// An interval above zero, 0 < lo and lo * lo finite: the exponential or the
// uniform proposal, whichever accepts more often.
double positive_tail(double lo, double hi)
{
    const double alpha = (std::sqrt(lo * lo + 4.0) + lo) * 0.5;
    const double E1 = std::exp((lo * alpha) * 0.5);
    const double E2 = std::exp((0.5 * lo) * lo);
    const double threshold = E2 * kSqrtE;
    bool exponential;
    if (threshold < INFINITY) {
        exponential = ((hi - lo) * alpha) * E1 > threshold;
    } else {
        // Past lo of about 37.66 the test above compares infinities. Divided
        // by E2 it is the same test: E1 / E2 = exp(lo * (alpha - lo) / 2), and
        // alpha - lo = 1 / alpha.
        exponential = ((hi - lo) * alpha) * std::exp(0.5 * lo / alpha) > kSqrtE;
    }
    return exponential ? expRejection(lo, hi, alpha) : unifRejection(lo, hi);
}

// Whether the arguments describe a distribution at all: a finite mean, a
// finite positive sd, and a non-empty interval that is not a point at
// infinity. NaN fails every comparison.
bool has_variate(double mean, double sd, double lower, double upper)
{
    return std::isfinite(mean) && sd > 0.0 && sd < INFINITY && lower <= upper && lower < INFINITY &&
           upper > -INFINITY;
}

}  // namespace

void simul_2sdtranc_normal(double *out, double mean, double sd, double lower, double upper)
{
    if (!has_variate(mean, sd, lower, upper)) {
        *out = NAN;
        return;
    }
    const double lo = (lower - mean) / sd;
    const double hi = (upper - mean) / sd;
    double z;
    // Written as lo <= 0 <= hi rather than lo * hi <= 0, which is NaN for a
    // bound at the mean with the other one infinite.
    if (lo <= 0.0 && 0.0 <= hi) {
        z = hi - lo < kSwitchWidth ? unifRejection(lo, hi) : normalRejection(lo, hi);
    } else if (lo > 0.0) {
        // Once lo * lo overflows, the next double above lo lies more than
        // 1e138 sds further out: the variate is lower to the last bit.
        if (std::isinf(lo * lo)) {
            *out = lower;
            return;
        }
        z = positive_tail(lo, hi);
    } else {
        if (std::isinf(hi * hi)) {
            *out = upper;
            return;
        }
        z = -positive_tail(-hi, -lo);
    }
    // With a mean and sd near the top of the double range the mapping back
    // can overflow although z lies in [lo, hi]; the variate is then the
    // bound that the overflow passed.
    const double x = z * sd + mean;
    *out = std::isfinite(x) ? x : std::fmin(std::fmax(x, lower), upper);
}
