// variates/matrix_rules.hpp: the rules for the matrices of the multivariate
// normal and the Wishart family, and the lower factors they give.
#ifndef VARIATES_MATRIX_RULES_HPP
#define VARIATES_MATRIX_RULES_HPP

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "linalg.hpp"
#include "rules.hpp"

namespace variates {
namespace rules {

inline std::size_t square_cells(int d)
{
    return d > 0 ? static_cast<std::size_t>(d) * static_cast<std::size_t>(d) : 0;
}

// Whether all count values are finite, read on their bits: an infinity or
// a NaN has every exponent bit set, and adding 1 to the exponent field then
// carries into the sign bit. Without a branch per value the loop vectorises
// and runs at the speed of reading the values.
inline bool finite_row(const double *x, std::size_t count)
{
    constexpr std::uint64_t exponent = 0x7ff0000000000000, one = std::uint64_t{1} << 52;
    std::uint64_t carried = 0;
    for (std::size_t j = 0; j < count; ++j) {
        std::uint64_t bits;
        std::memcpy(&bits, x + j, sizeof bits);
        carried |= (bits & exponent) + one;
    }
    return (carried >> 63) == 0;
}

// The order of a rows x columns matrix argument: square, with at least one row.
inline int order(std::size_t rows, std::size_t columns, const char *parameter)
{
    require(rows == columns, parameter, "must be a square matrix");
    require(rows >= 1, parameter, "must have at least one row");
    return int_size(rows, parameter);
}

// A lower factor T as given (d x d, row-major, only its lower triangle
// read): finite, with a non-zero diagonal, so that T T' is a covariance of
// full rank.
inline void lower_factor(const double *T, int d, const char *parameter)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        require(finite_row(T + i * n, i + 1), parameter,
                "must hold finite entries in its lower triangle");
        require(T[i * n + i] != 0.0, parameter, "must have a non-zero diagonal");
    }
}

// An upper factor: the transpose of a lower one, held to the same rule.
inline void upper_factor(const double *T, int d, const char *parameter)
{
    std::vector<double> lower(square_cells(d));
    linalg::transpose(T, d, lower.data());
    lower_factor(lower.data(), d, parameter);
}

// The lower factor of a symmetric positive semi-definite matrix (a zero
// column for a direction of zero variance, as NumPy takes singular
// covariances), or of a positive definite one, within the tolerance
// relative to the variances; the refusal says why there is none.
inline std::vector<double> covariance_factor(const double *C, int d, const char *parameter,
                                             bool definite, double tolerance = linalg::kTolerance)
{
    std::vector<double> T(square_cells(d));
    switch (linalg::cholesky(C, d, T.data(), {true, !definite, tolerance})) {
    case linalg::factoring::ok:
        return T;
    case linalg::factoring::not_finite:
        refuse(parameter, "must hold finite entries");
    case linalg::factoring::not_symmetric:
        refuse(parameter, "must be symmetric");
    case linalg::factoring::not_semidefinite:
        refuse(parameter, "must be positive semi-definite");
    case linalg::factoring::singular:
        break;
    }
    refuse(parameter, "must be positive definite");
}

// The lower factor of Psi^-1 for a symmetric positive definite Psi: with
// Psi = L L', Psi^-1 = (L^-1)' L^-1, factored again.
inline std::vector<double> inverse_factor(const double *Psi, int d, const char *parameter)
{
    const std::vector<double> L = covariance_factor(Psi, d, parameter, true);
    const std::vector<double> inverse =
        linalg::transpose_times(linalg::lower_inverse(L.data(), d), d);
    for (double x : inverse)
        require(std::isfinite(x), parameter, "must be positive definite, not near singular");
    return covariance_factor(inverse.data(), d, parameter, true);
}

// Degrees of freedom of a Wishart law of dimension d. The generators draw
// Wishart(floor(nu)), build row i from nu - i + 1 degrees of freedom and
// count the squared normals of a diagonal term in an int: the law holds for
// whole nu >= d - 1 below 2^31 - 1 (d - 1 is the singular law of rank
// d - 1); the inverse needs an invertible matrix, nu >= d.
inline void wishart_df(double nu, int d, bool inverse, const char *parameter)
{
    require(is_whole(nu), parameter,
            "must be a whole number (the generator draws Wishart(floor(nu)))");
    if (inverse && nu < std::max(d, 1))
        refuse(parameter, "must be at least the dimension " + std::to_string(d) +
                              ", so that the matrix is invertible");
    if (!inverse && d > 1 && nu < d - 1)
        refuse(parameter, "must be at least " + std::to_string(d - 1) +
                              " (the dimension less 1) for the Wishart law");
    require(nu >= 1, parameter, "must be at least 1");
    require(nu < 2147483647.0, parameter, "must be below 2147483647 (2^31 - 1)");
}

}  // namespace rules
}  // namespace variates

#endif  // VARIATES_MATRIX_RULES_HPP
