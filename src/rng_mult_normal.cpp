// Multivariate normal vectors mean + T z from a lower factor T of the
// covariance (Sigma = T T') and d standard normals z: the Cholesky
// construction (Gentle, "Random Number Generation and Monte Carlo Methods",
// 2nd ed., 2003).
#include "variates.h"

#include "error_line.h"
#include "lower_factor_product.h"

using variates_internal::multiply_lower_factor;

namespace {

// All d normals are drawn before any output element is formed, whatever the
// factor holds, so the stream does not depend on the factor.
void draw_standard_normals(double *work, int d)
{
    for (int i = 0; i < d; ++i)
        simul_std_normal(&work[i]);
}

}  // namespace

void simul_mult_normal_zero_mean(double *out, const double *factor, int d, double *work)
{
    if (d < 1) {
        variates_internal::print_error_line(variates_internal::kZeroMeanNormalDimension);
        return;
    }
    if (d == 1) {
        // The one variate goes straight to out; the workspace stays as it was.
        simul_std_normal(out);
        out[0] *= factor[0];
        return;
    }
    draw_standard_normals(work, d);
    multiply_lower_factor(out, nullptr, factor, d, work);
}

void simul_mult_normal(double *out, const double *mean, const double *factor, int d, double *work)
{
    if (d < 1) {
        variates_internal::print_error_line(variates_internal::kNormalDimension);
        return;
    }
    if (d == 1) {
        simul_std_normal(work);
        out[0] = factor[0] * work[0] + mean[0];
        return;
    }
    draw_standard_normals(work, d);
    multiply_lower_factor(out, mean, factor, d, work);
}
