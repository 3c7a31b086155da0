// Inverse Wishart matrices from the Bartlett-Wishart factor C of
// simul_chol_wishart (Smith and Hocking, "Wishart variate generator",
// Applied Statistics 21, 1972): C^-1 by a triangular solve, M = (C^-1)' C^-1,
// the inverse of the Wishart matrix W = C C', by a rank-n update, and M's
// Cholesky factor by LAPACK.
#include "variates.h"

#include <cblas.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "error_line.h"

// gfortran-built LAPACK takes the length of each character argument as a
// hidden trailing argument.
extern "C" void dpotrf_(const char *uplo, const int *n, double *a, const int *lda, int *info,
                        std::size_t uplo_length);

namespace {

std::int64_t element_count(int n)
{
    return static_cast<std::int64_t>(n) * n;
}

// C is lower triangular, so it is singular exactly when a diagonal element
// is zero (nu < n leaves Bartlett diagonals at 0.0; so does a zero on the
// scale factor's diagonal).
bool has_zero_diagonal(const double *lower, int n)
{
    for (int i = 0; i < n; ++i)
        if (lower[static_cast<std::int64_t>(i) * n + i] == 0.0)
            return true;
    return false;
}

bool all_finite(const double *matrix, int n)
{
    const std::int64_t count = element_count(n);
    for (std::int64_t k = 0; k < count; ++k)
        if (!std::isfinite(matrix[k]))
            return false;
    return true;
}

void fill_with_nan(double *matrix, int n)
{
    const std::int64_t count = element_count(n);
    for (std::int64_t k = 0; k < count; ++k)
        matrix[k] = NAN;
}

void set_identity(double *matrix, int n)
{
    for (int i = 0; i < n; ++i) {
        double *row = matrix + static_cast<std::int64_t>(i) * n;
        for (int j = 0; j < n; ++j)
            row[j] = j == i ? 1.0 : 0.0;
    }
}

void copy_matrix(double *to, const double *from, int n)
{
    const std::int64_t count = element_count(n);
    for (std::int64_t k = 0; k < count; ++k)
        to[k] = from[k];
}

// The answer when there is no inverse to give: the error line, and NaN in
// both outputs.
void report_no_result(double *out, double *factor, int n)
{
    variates_internal::print_error_line(variates_internal::kInverseWishartFactorisation);
    fill_with_nan(out, n);
    fill_with_nan(factor, n);
}

}  // namespace

void simul_invwishart(double *out, double *factor, const double *scale, int n, int uplo, double nu)
{
    simul_chol_wishart(out, scale, n, uplo, nu);
    // Nothing to invert, and CBLAS or LAPACK given a leading dimension of 0
    // may end the process.
    if (n < 1)
        return;
    // Solving with a singular C would divide by zero and return infinities
    // that look like a draw, and what a solve makes of a C that is not finite
    // (an infinite nu or scale) differs between BLAS: report either as a
    // failed factorisation instead.
    if (has_zero_diagonal(out, n) || !all_finite(out, n)) {
        report_no_result(out, factor, n);
        return;
    }
    set_identity(factor, n);
    cblas_dtrsm(CblasRowMajor, CblasLeft, CblasLower, CblasNoTrans, CblasNonUnit, n, n, 1.0, out, n,
                factor, n);
    // The transposed product: (C^-1)' C^-1 is the inverse of W = C C', an
    // inverse Wishart matrix. C^-1 (C^-1)' would invert C'C instead, which
    // for n >= 2 is not the inverse of any Wishart matrix.
    cblas_dsyrk(CblasRowMajor, CblasLower, CblasTrans, n, n, 1.0, factor, n, 0.0, out, n);
    // An M that overflowed (a tiny scale) has no factor, and what dpotrf_
    // makes of infinities differs between LAPACKs: report it as the singular
    // case is reported, whatever the LAPACK.
    if (!all_finite(out, n)) {
        report_no_result(out, factor, n);
        return;
    }
    copy_matrix(factor, out, n);
    // Column-major "U" is the row-major lower triangle: dpotrf_ turns M
    // there into the row-major lower factor F with M = F F'.
    const char upper = 'U';
    int info = 0;
    dpotrf_(&upper, &n, factor, &n, &info, 1);
    if (info != 0)
        variates_internal::print_error_line(variates_internal::kInverseWishartFactorisation);
}
