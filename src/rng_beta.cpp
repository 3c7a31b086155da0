// Beta variates as g1 / (g1 + g2) for independent unit-rate gamma variates of
// the two shapes, and the generalised beta as a beta variate mapped onto an
// interval (Devroye, Non-Uniform Random Variate Generation, 1986).
#include "variates.h"

#include <cmath>

#include "gamma_small_shape.h"
#include "point_between.h"

namespace {

using variates_internal::SmallShapeLog;
using variates_internal::wide_log;

// The unit-rate gamma variate of simul_gamma(out, shape, 1.0), with the same
// draws. Only shapes below 1 can give 0, and for them the logarithm is kept.
double unit_gamma(double shape, SmallShapeLog *log_variate)
{
    if (shape > 0.0 && shape < 1.0)
        return variates_internal::gamma_small_shape(shape, log_variate);
    double g;
    simul_gamma(&g, shape, 1.0);
    return g;
}

// g1 / (g2 + g1) where the sum is infinite. Two finite variates, from shapes
// near the top of the double range, overflow only in their sum: their halves
// (exact) give the same ratio. An infinite variate, from an infinite shape,
// outweighs any finite one, as in the limit of ever larger shapes: 1 or 0.
// Two infinite ones have no ratio and give NaN, as inf / inf.
double ratio_of_unbounded_sum(double g1, double g2)
{
    if (std::isfinite(g1) && std::isfinite(g2))
        return (g1 * 0.5) / (g2 * 0.5 + g1 * 0.5);
    if (std::isfinite(g2))
        return 1.0;
    return g1 / (g2 + g1);
}

// g1 / (g2 + g1) where both variates underflowed to 0, from their
// logarithms. Below shapes of about 1e-308 both logarithms overflow to -inf
// in double and their difference is NaN; the long double quotients, which
// stay finite down to the smallest subnormal shape, are compared instead.
double ratio_of_vanished(const SmallShapeLog &log_g1, const SmallShapeLog &log_g2)
{
    const double difference = log_g2.value - log_g1.value;
    if (!std::isnan(difference))
        return 1.0 / (1.0 + std::exp(difference));
    const long double wide = wide_log(log_g2) - wide_log(log_g1);
    return static_cast<double>(1.0L / (1.0L + std::exp(wide)));
}

// Both gamma variates are always drawn, the first with all its trials before
// the second, whatever the first gave.
double draw_beta(double a, double b)
{
    SmallShapeLog log_g1{0.0, 0.0, 1.0}, log_g2{0.0, 0.0, 1.0};
    const double g1 = unit_gamma(a, &log_g1);
    const double g2 = unit_gamma(b, &log_g2);
    // With tiny shapes both may underflow to 0, where g1 / (g2 + g1) would
    // be 0 / 0; the ratio of the true variates follows from their logarithms.
    if (g1 == 0.0 && g2 == 0.0)
        return ratio_of_vanished(log_g1, log_g2);
    const double sum = g2 + g1;
    if (std::isinf(sum))
        return ratio_of_unbounded_sum(g1, g2);
    return g1 / sum;
}

}  // namespace

void simul_beta(double *out, double a, double b)
{
    *out = draw_beta(a, b);
}

double betarng(double a, double b)
{
    return draw_beta(a, b);
}

void simul_gen_beta(double *out, double a, double b, double lower, double upper)
{
    simul_beta(out, a, b);
    *out = variates_internal::point_between(lower, upper, *out);
}

double gbetarng(double a, double b, double lower, double upper)
{
    double x;
    simul_gen_beta(&x, a, b, lower, upper);
    return x;
}
