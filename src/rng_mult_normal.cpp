// Multivariate normal vectors mean + T z from a lower factor T of the
// covariance (Sigma = T T') and d standard normals z: the Cholesky
// construction (Gentle, "Random Number Generation and Monte Carlo Methods",
// 2nd ed., 2003).
#include "variates.h"

#include <cstdint>

#include "error_line.h"

namespace {

constexpr const char *kSourcePath = "../src/rng_mult_normal";

// All d normals are drawn before any output element is formed, whatever the
// factor holds, so the stream does not depend on the factor.
void drawStandardNormals(double *work, int d)
{
    for (int i = 0; i < d; ++i)
        simul_std_normal(&work[i]);
}

// out[i] = start + sum over j <= i of T(i, j) * z[j], added in ascending j;
// the strict upper triangle of the factor is never read.
void multiplyLowerFactor(double *out, const double *mean, const double *factor,
                         int d, const double *z)
{
    for (int i = 0; i < d; ++i) {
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
        variates_internal::print_error_line(kSourcePath, 66);
        return;
    }
    if (d == 1) {
        // The one variate goes straight to out; the workspace stays as it was.
        simul_std_normal(out);
        out[0] *= factor[0];
        return;
    }
    drawStandardNormals(work, d);
    multiplyLowerFactor(out, nullptr, factor, d, work);
}

void simul_mult_normal(double *out, const double *mean, const double *factor, int d,
                       double *work)
{
    if (d < 1) {
        variates_internal::print_error_line(kSourcePath, 104);
        return;
    }
    if (d == 1) {
        simul_std_normal(work);
        out[0] = factor[0] * work[0] + mean[0];
        return;
    }
    drawStandardNormals(work, d);
    multiplyLowerFactor(out, mean, factor, d, work);
}
