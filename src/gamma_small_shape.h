// The gamma method for shapes below 1, shared with the beta generator, which
// needs the logarithm of a variate that underflows to 0.
#ifndef VARIATES_GAMMA_SMALL_SHAPE_H
#define VARIATES_GAMMA_SMALL_SHAPE_H

namespace variates_internal {

// The natural logarithm of a variate of gamma_small_shape. A variate
// p^(1/shape) has (1 / shape) * log p for its logarithm, and that product
// overflows to -inf once 1 / shape is large (1 / shape itself is inf for a
// subnormal shape), so log p and the shape are kept too: numerator / divisor
// in a wider type is the logarithm for every shape.
struct SmallShapeLog {
    double value;      // in double, as the method computes it; may be -inf
    double numerator;  // log p, or the logarithm itself for a variate above 1
    double divisor;    // the shape, or 1
};

// A unit-rate gamma variate for 0 < shape < 1, drawn exactly as
// simul_gamma(out, shape, 1.0) draws it (two uniforms per trial), with its
// logarithm, which says more than the variate where that underflows to 0.
double gamma_small_shape(double shape, SmallShapeLog *log_variate);

// The logarithm of the variate as numerator / divisor in long double, finite
// for every shape above 0: |log p| <= 31 log 2 and the shape is at least
// about 4.9e-324.
inline long double wide_log(const SmallShapeLog &log_variate)
{
    return static_cast<long double>(log_variate.numerator) / log_variate.divisor;
}

}  // namespace variates_internal

#endif
