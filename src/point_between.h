// The point a fraction of the way from one end of an interval to the other,
// shared by the continuous uniform and the generalised beta.
#ifndef VARIATES_POINT_BETWEEN_H
#define VARIATES_POINT_BETWEEN_H

#include <cmath>

namespace variates_internal {

// Ends whose difference is not finite: too far apart, or infinite. The point
// stays between them. Both terms of a (1 - t) + b t are bounded by their
// ends, so the sum is too; for ends -inf and +inf, where it is inf - inf,
// the point is the limit over ever wider finite intervals: the end on t's
// side of 1/2, and 0 at 1/2.
inline double point_between_far_ends(double a, double b, double t)
{
    if (std::isnan(t))
        return t;
    if (a == b || t == 0.0)
        return a;
    if (t == 1.0)
        return b;
    const double weighted = a * (1.0 - t) + b * t;
    if (std::isnan(weighted) && std::isinf(a) && std::isinf(b))
        return t < 0.5 ? a : t > 0.5 ? b : 0.0;
    return weighted;
}

// (b - a) t + a for t in [0, 1]: the difference first, then the product,
// then the sum, wherever b - a is finite. NaN ends or a NaN t give NaN.
inline double point_between(double a, double b, double t)
{
    const double width = b - a;
    if (std::isfinite(width))
        return width * t + a;
    return point_between_far_ends(a, b, t);
}

}  // namespace variates_internal

#endif
