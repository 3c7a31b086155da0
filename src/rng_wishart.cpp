// Wishart matrices by the Bartlett decomposition (Bartlett, "On the theory
// of statistical regression", Proc. Royal Soc. Edinburgh 53, 1933; Smith and
// Hocking, "Wishart variate generator", Applied Statistics 21, 1972): a
// lower factor B of standard normals with chi-distributed diagonal, scaled
// to C = T B by the scale factor T, and W = C C'.
#include "variates.h"

#include <cblas.h>

#include <cmath>
#include <cstdint>

#include "error_line.h"

namespace {

// From this nu on (+inf included) a diagonal's sum of squared normals would
// run to hours, or never end; below it the sums are made as they stand.
constexpr double kLargestSummedNu = 2147483647.0;

// sqrt of the sum of floor(a) squared normals, a = (nu - row) + 1 for the
// 1-based row; 0.0 without a draw when a < 1 or a is NaN.
double draw_bartlett_diagonal(double nu, int row)
{
    const double a = (nu - static_cast<double>(row)) + 1.0;
    if (!(a >= 1.0))
        return 0.0;
    if (nu >= kLargestSummedNu) {
        // The same chi-squared variate in O(1): twice a gamma variate of half
        // the degrees of freedom (+inf for nu = +inf).
        double chi_squared;
        simul_gamma(&chi_squared, std::floor(a) * 0.5, 0.5);
        return std::sqrt(chi_squared);
    }
    double sum_of_squares = 0.0;
    // The normals go to a local, not the matrix.
    for (std::int64_t k = 1; static_cast<double>(k) <= a; ++k) {
        double z;
        simul_std_normal(&z);
        sum_of_squares += z * z;
    }
    return std::sqrt(sum_of_squares);
}

// Row by row, left to right: the normals below the diagonal come before the
// row's diagonal draws.
void draw_bartlett_factor(double *factor, int n, double nu)
{
    for (int i = 0; i < n; ++i) {
        double *row = factor + static_cast<std::int64_t>(i) * n;
        for (int j = 0; j < n; ++j) {
            if (j < i)
                simul_std_normal(&row[j]);
            else if (j > i)
                row[j] = 0.0;
            else
                row[j] = draw_bartlett_diagonal(nu, i + 1);
        }
    }
}

void zero_strict_upper_triangle(double *matrix, int n)
{
    for (int i = 0; i + 1 < n; ++i) {
        double *row = matrix + static_cast<std::int64_t>(i) * n;
        for (int j = i + 1; j < n; ++j)
            row[j] = 0.0;
    }
}

}  // namespace

void simul_chol_wishart(double *factor, const double *scale, int n, int uplo, double nu)
{
    draw_bartlett_factor(factor, n, nu);
    // With n < 1 there is nothing to scale, and a CBLAS given a leading
    // dimension of 0 may end the process: make no call then.
    if (uplo == CblasLower) {
        if (n >= 1)
            cblas_dtrmm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasNonUnit, n, n, 1.0,
                        scale, n, factor, n);
    } else if (uplo == CblasUpper) {
        if (n >= 1)
            cblas_dtrmm(CblasRowMajor, CblasLeft, CblasUpper, CblasTrans, CblasNonUnit, n, n, 1.0,
                        scale, n, factor, n);
    } else {
        variates_internal::print_error_line(variates_internal::kWishartTriangle);
    }
    zero_strict_upper_triangle(factor, n);
}

void simul_wishart(double *out, double *factor, const double *scale, int n, int uplo, double nu)
{
    simul_chol_wishart(factor, scale, n, uplo, nu);
    if (n < 1)
        return;
    cblas_dsyrk(CblasRowMajor, CblasLower, CblasNoTrans, n, n, 1.0, factor, n, 0.0, out, n);
    zero_strict_upper_triangle(out, n);
}
