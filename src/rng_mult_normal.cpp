// Multivariate normal vectors mean + T z from a lower factor T of the
// covariance (Sigma = T T') and d standard normals z: the Cholesky
// construction (Gentle, "Random Number Generation and Monte Carlo Methods",
// 2nd ed., 2003).
#include "variates.h"

#include <cstdint>

#include "error_line.h"

namespace {

// All d normals are drawn before any output element is formed, whatever the
// factor holds, so the stream does not depend on the factor.
void draw_standard_normals(double *work, int d)
{
    for (int i = 0; i < d; ++i)
        simul_std_normal(&work[i]);
}

// out[i] = start + sum over j <= i of T(i, j) * z[j], added in ascending j;
// the strict upper triangle of the factor is never read.
//
// Four rows at a time: each row still adds its own terms one by one in
// ascending j, so every sum is the row-by-row sum to the last bit, but the
// four chains of additions overlap instead of waiting on one another.
void multiply_lower_factor(double *out, const double *mean, const double *factor,
                         int d, const double *z)
{
    int i = 0;
    // d - i >= 4, not i + 4 <= d, which overflows for d near INT_MAX.
    for (; d - i >= 4; i += 4) {
        const double *row0 = factor + static_cast<std::int64_t>(i) * d;
        const double *row1 = row0 + d, *row2 = row1 + d, *row3 = row2 + d;
        double sum0 = mean != nullptr ? mean[i] : 0.0;
        double sum1 = mean != nullptr ? mean[i + 1] : 0.0;
        double sum2 = mean != nullptr ? mean[i + 2] : 0.0;
        double sum3 = mean != nullptr ? mean[i + 3] : 0.0;
        for (int j = 0; j <= i; ++j) {
            sum0 += row0[j] * z[j];
            sum1 += row1[j] * z[j];
            sum2 += row2[j] * z[j];
            sum3 += row3[j] * z[j];
        }
        // The ends of rows i + 1 to i + 3, past column i.
        sum1 += row1[i + 1] * z[i + 1];
        for (int j = i + 1; j <= i + 2; ++j)
            sum2 += row2[j] * z[j];
        for (int j = i + 1; j <= i + 3; ++j)
            sum3 += row3[j] * z[j];
        out[i] = sum0;
        out[i + 1] = sum1;
        out[i + 2] = sum2;
        out[i + 3] = sum3;
    }
    for (; i < d; ++i) {
        const double *row = factor + static_cast<std::int64_t>(i) * d;
        double sum = mean != nullptr ? mean[i] : 0.0;
        for (int j = 0; j <= i; ++j)
            sum += row[j] * z[j];
        out[i] = sum;
    }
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

void simul_mult_normal(double *out, const double *mean, const double *factor, int d,
                       double *work)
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
