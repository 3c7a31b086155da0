// variates_checks.hpp: the parameter rules as functions of one value, for
// C++ programs that check their own parameters as the front-ends do.
//
// The rules themselves live in variates/rules.hpp and the factorisation in
// variates/linalg.hpp; the front-ends take them from the family table
// (variates/families.hpp). Each function here throws
// variates::parameter_error naming the parameter as the caller spells it,
// and builds no string unless it throws.
//
// Header-only and free of the library's symbols: packages built outside the
// CMake tree compile the same rules.
#ifndef VARIATES_CHECKS_HPP
#define VARIATES_CHECKS_HPP

#include <climits>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "variates/matrix_rules.hpp"
#include "variates/rules.hpp"

namespace variates {
namespace checks {

using rules::kLargestPoissonMean;
using rules::kProbabilitySumTolerance;

[[noreturn]] inline void refuse(const std::string &parameter, const std::string &rule)
{
    throw parameter_error(parameter, rule);
}

inline void require(bool holds, const std::string &parameter, const std::string &rule)
{
    if (!holds)
        refuse(parameter, rule);
}

inline void check(rules::rule r, double x, const std::string &name)
{
    if (!rules::holds(r, x))
        refuse(name, rules::text(r, x));
}

// ---- One number ----

inline void finite(double x, const std::string &name)
{
    check(rules::rule::finite, x, name);
}
inline void positive(double x, const std::string &name)
{
    check(rules::rule::positive, x, name);
}
inline void non_negative(double x, const std::string &name)
{
    check(rules::rule::non_negative, x, name);
}
inline void probability(double p, const std::string &name)
{
    check(rules::rule::probability, p, name);
}
inline void poisson_mean(double mean, const std::string &name)
{
    check(rules::rule::poisson_mean, mean, name);
}

inline void at_least(long long value, long long least, const std::string &name)
{
    if (value < least)
        refuse(name, "must be at least " + std::to_string(least));
}

// A size the C interface can take: 0..INT_MAX, or 1..INT_MAX with least 1.
inline int size(long long value, const std::string &name, long long least = 0)
{
    at_least(value, least, name);
    if (value > INT_MAX)
        refuse(name, "must not exceed " + std::to_string(INT_MAX));
    return static_cast<int>(value);
}

// A whole number in [least, most], given as a double (degrees of freedom).
inline long long whole(double x, double least, double most, const std::string &name)
{
    require(rules::is_whole(x), name, "must be a whole number");
    if (!(x >= least && x <= most))
        refuse(name, "must lie in " + std::to_string(static_cast<long long>(least)) + ".." +
                         std::to_string(static_cast<long long>(most)));
    return static_cast<long long>(x);
}

// A seed: any int, or the unsigned value srand() takes, -2^31..2^32 - 1,
// returned as the int with the seed's 32 bits that setseedrng takes.
inline int seed(long long value, const std::string &name)
{
    require(value >= INT_MIN && value <= 4294967295LL, name, "must lie in -2147483648..4294967295");
    return static_cast<int>(static_cast<unsigned int>(value));
}

// ---- Two numbers ----

// Finite ends with upper >= lower (continuous uniform, generalised beta).
inline void interval(double lower, double upper, const std::string &lower_name,
                     const std::string &upper_name)
{
    finite(lower, lower_name);
    finite(upper, upper_name);
    require(upper >= lower, upper_name, "must not be below " + lower_name);
}

inline void integer_range(long long lower, long long upper, const std::string &lower_name,
                          const std::string &upper_name)
{
    require(lower >= INT_MIN && lower <= INT_MAX, lower_name, "must fit a C int");
    require(upper >= INT_MIN && upper <= INT_MAX, upper_name, "must fit a C int");
    require(upper >= lower, upper_name, "must not be below " + lower_name);
}

// The bounds of a truncated normal: numbers, in order, and not one infinite
// point (the interval must hold some mass).
inline void truncation(double lower, double upper, const std::string &lower_name,
                       const std::string &upper_name)
{
    check(rules::rule::number, lower, lower_name);
    check(rules::rule::number, upper, upper_name);
    if (!rules::holds(rules::relation::truncation, lower, upper))
        rules::refuse(rules::relation::truncation, lower, upper, lower_name.c_str(),
                      upper_name.c_str());
}

// n indices out of a population of N.
inline void sample_size(long long population, long long n, const std::string &population_name,
                        const std::string &n_name)
{
    size(population, population_name);
    size(n, n_name);
    require(n <= population, n_name, "must not exceed " + population_name);
}

// ---- Vectors ----

inline void same_length(std::size_t length, std::size_t expected, const std::string &name,
                        const std::string &what)
{
    require(length == expected, name, "needs " + what);
}

inline void not_empty(std::size_t length, const std::string &name)
{
    require(length >= 1, name, "needs at least one value");
}

// K >= 1 finite non-negative entries that add up to 1 within the tolerance.
inline void probabilities(const double *p, std::size_t K, const std::string &name)
{
    rules::probabilities(p, K, name.c_str());
}

inline void probabilities(const std::vector<double> &p, const std::string &name)
{
    probabilities(p.data(), p.size(), name);
}

inline void all_finite(const double *x, std::size_t count, const std::string &name)
{
    rules::finite_entries(x, count, name.c_str());
}

inline void all_non_negative(const double *x, std::size_t count, const std::string &name)
{
    rules::non_negative_entries(x, count, name.c_str());
}

// ---- Matrices ----

// The dimensions of a matrix argument: square, with at least one row.
inline int square(long long rows, long long columns, const std::string &name)
{
    require(rows >= 0 && columns >= 0, name, "must be a square matrix");
    return rules::order(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns),
                        name.c_str());
}

// A lower factor T (d x d, row-major, only its lower triangle read): finite
// with a non-zero diagonal, so that T T' is a covariance of full rank.
inline void lower_factor(const double *factor, int d, const std::string &name)
{
    rules::lower_factor(factor, d, name.c_str());
}

// A scale factor in the triangle the selector names (upper: the transpose
// of a lower factor), held to the rule of lower_factor.
inline void triangular_factor(const double *factor, int d, bool upper, const std::string &name)
{
    if (upper)
        rules::upper_factor(factor, d, name.c_str());
    else
        rules::lower_factor(factor, d, name.c_str());
}

// The lower factor T, T T' = covariance, of a symmetric positive
// semi-definite d x d matrix (row-major), by linalg::cholesky: a direction
// of zero variance gives a zero column, as NumPy takes singular covariances.
inline std::vector<double> covariance_factor(const double *covariance, int d,
                                             const std::string &name)
{
    return rules::covariance_factor(covariance, d, name.c_str(), false);
}

inline std::vector<double> covariance_factor(const std::vector<double> &covariance, int d,
                                             const std::string &name)
{
    same_length(covariance.size(), rules::square_cells(d), name, "d * d values");
    return covariance_factor(covariance.data(), d, name);
}

// The lower factor of a covariance of full rank.
inline std::vector<double> positive_definite_factor(const double *covariance, int d,
                                                    const std::string &name)
{
    return rules::covariance_factor(covariance, d, name.c_str(), true);
}

// A lower factor (d x d, row-major) of a matrix that must be invertible: a
// zero on its diagonal stands for a singular matrix.
inline void full_rank_factor(const double *factor, int d, const std::string &name)
{
    for (int i = 0; i < d; ++i)
        require(factor[static_cast<std::size_t>(i) * d + i] != 0.0, name,
                "must be positive definite");
}

// The lower factor of scale^-1 for a symmetric positive definite scale.
inline std::vector<double> inverse_scale_factor(const double *scale, int d, const std::string &name)
{
    return rules::inverse_factor(scale, d, name.c_str());
}

// ---- Degrees of freedom of the Wishart family ----

inline void whole_df(double nu, const std::string &name)
{
    require(rules::is_whole(nu), name,
            "must be a whole number (the generator draws Wishart(floor(nu)))");
}

// The Wishart generators count the squared normals of a diagonal term in an
// int, so nu must stay below 2^31 - 1 (wishart_df includes this rule).
inline void wishart_df_below_int_max(double nu, const std::string &name)
{
    require(nu < INT_MAX, name, "must be below 2147483647 (2^31 - 1)");
}

inline double wishart_df(double nu, int n, const std::string &name)
{
    rules::wishart_df(nu, n, false, name.c_str());
    return nu;
}

inline double inverse_wishart_df(double nu, int n, const std::string &name)
{
    rules::wishart_df(nu, n, true, name.c_str());
    return nu;
}

}  // namespace checks
}  // namespace variates

#endif  // VARIATES_CHECKS_HPP
