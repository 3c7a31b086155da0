// variates_checks.hpp: the parameter rules every front-end enforces.
//
// The C functions take what they are given and answer as their header
// comments say (a NaN, a bound, an error line). A front-end (the tool, the
// Python and R packages, variates.hpp) instead refuses, before anything is
// drawn, whatever does not ask for the law the user means. Each rule lives
// here once, as a function that throws variates::parameter_error naming the
// parameter in the caller's own spelling ("--shape", "shape", "lam"), so the
// front-ends only translate the exception into their ecosystem's error.
//
// Header-only and free of the library's symbols: packages built outside the
// CMake tree compile the same rules.
#ifndef VARIATES_CHECKS_HPP
#define VARIATES_CHECKS_HPP

#include <climits>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace variates {

// A parameter outside what its distribution allows. what() reads
// "<parameter> <rule>", e.g. "shape must be finite and greater than 0".
class parameter_error : public std::invalid_argument {
public:
    parameter_error(const std::string &parameter, const std::string &rule)
        : std::invalid_argument(parameter + " " + rule), parameter_(parameter), rule_(rule)
    {
    }
    const std::string &parameter() const { return parameter_; }
    const std::string &rule() const { return rule_; }

private:
    std::string parameter_;
    std::string rule_;
};

namespace checks {

// How far a probability vector's sum may stray from 1: the square root of
// the double epsilon, as NumPy allows.
inline constexpr double kProbabilitySumTolerance = 1.4901161193847656e-08;

// Poisson means up to 2^30 keep every count that occurs far below INT_MAX.
inline constexpr double kLargestPoissonMean = 1073741824.0;

inline void require(bool holds, const std::string &parameter, const std::string &rule)
{
    if (!holds)
        throw parameter_error(parameter, rule);
}

inline void finite(double x, const std::string &name) { require(std::isfinite(x), name, "must be finite"); }

inline void positive(double x, const std::string &name)
{
    require(std::isfinite(x) && x > 0, name, "must be finite and greater than 0");
}

inline void non_negative(double x, const std::string &name)
{
    require(std::isfinite(x) && x >= 0, name, "must be finite and not negative");
}

inline void probability(double p, const std::string &name)
{
    require(p >= 0 && p <= 1, name, "must lie in [0, 1]");
}

inline void at_least(long long value, long long least, const std::string &name)
{
    require(value >= least, name, "must be at least " + std::to_string(least));
}

// A size the C interface can take: 0..INT_MAX, or 1..INT_MAX with least 1.
inline int size(long long value, const std::string &name, long long least = 0)
{
    at_least(value, least, name);
    require(value <= INT_MAX, name, "must not exceed " + std::to_string(INT_MAX));
    return static_cast<int>(value);
}

inline void same_length(std::size_t length, std::size_t expected, const std::string &name,
                        const std::string &what)
{
    require(length == expected, name, "needs " + what);
}

// A whole number in [least, most], given as a double (degrees of freedom).
inline long long whole(double x, double least, double most, const std::string &name)
{
    require(std::isfinite(x) && x == std::floor(x), name, "must be a whole number");
    require(x >= least && x <= most, name,
            "must lie in " + std::to_string(static_cast<long long>(least)) + ".." +
                std::to_string(static_cast<long long>(most)));
    return static_cast<long long>(x);
}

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
    require(!std::isnan(lower), lower_name, "must be a number");
    require(!std::isnan(upper), upper_name, "must be a number");
    require(upper >= lower, upper_name, "must not be below " + lower_name);
    require(!(std::isinf(lower) && lower == upper), upper_name,
            "must not equal " + lower_name + " at infinity");
}

// K >= 1 finite non-negative entries that add up to 1 within the tolerance.
inline void probabilities(const double *p, std::size_t K, const std::string &name)
{
    require(K >= 1, name, "needs at least one probability");
    require(K <= static_cast<std::size_t>(INT_MAX), name, "has too many entries for a C int");
    double total = 0.0;
    for (std::size_t k = 0; k < K; ++k) {
        require(std::isfinite(p[k]) && p[k] >= 0, name, "must hold finite, non-negative entries");
        total += p[k];
    }
    require(std::fabs(total - 1.0) <= kProbabilitySumTolerance, name, "must add up to 1");
}

inline void probabilities(const std::vector<double> &p, const std::string &name)
{
    probabilities(p.data(), p.size(), name);
}

inline void all_finite(const double *x, std::size_t count, const std::string &name)
{
    for (std::size_t i = 0; i < count; ++i)
        require(std::isfinite(x[i]), name, "must hold finite entries");
}

inline void all_non_negative(const double *x, std::size_t count, const std::string &name)
{
    for (std::size_t i = 0; i < count; ++i)
        require(std::isfinite(x[i]) && x[i] >= 0, name, "must hold finite, non-negative entries");
}

inline void poisson_mean(double mean, const std::string &name)
{
    non_negative(mean, name);
    require(mean <= kLargestPoissonMean, name, "must not exceed 2^30, so that counts fit a C int");
}

// n indices out of a population of N.
inline void sample_size(long long population, long long n, const std::string &population_name,
                        const std::string &n_name)
{
    size(population, population_name);
    size(n, n_name);
    require(n <= population, n_name, "must not exceed " + population_name);
}

// A lower factor T (d x d, row-major, only its lower triangle read): finite
// with a non-zero diagonal, so that T T' is a covariance of full rank.
inline void lower_factor(const double *factor, int d, const std::string &name)
{
    for (int i = 0; i < d; ++i) {
        for (int j = 0; j <= i; ++j)
            require(std::isfinite(factor[static_cast<std::size_t>(i) * d + j]), name,
                    "must hold finite entries in its lower triangle");
        require(factor[static_cast<std::size_t>(i) * d + i] != 0.0, name,
                "must have a non-zero diagonal");
    }
}

// The lower factor T, T T' = covariance, of a symmetric positive
// semi-definite d x d matrix (row-major). A pivot within the tolerance of 0
// gives a zero column, so singular covariances are taken as NumPy takes
// them; asymmetry or a negative pivot beyond the tolerance is refused.
// The tolerance is 1e-8 relative to the largest diagonal entry.
inline std::vector<double> covariance_factor(const double *covariance, int d, const std::string &name)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    all_finite(covariance, n * n, name);
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        largest = std::fmax(largest, std::fabs(covariance[i * n + i]));
    const double tolerance = 1e-8 * largest;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j)
            require(std::fabs(covariance[i * n + j] - covariance[j * n + i]) <= tolerance, name,
                    "must be symmetric");

    std::vector<double> factor(n * n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        double pivot = covariance[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            pivot -= factor[j * n + k] * factor[j * n + k];
        require(pivot >= -tolerance, name, "must be positive semi-definite");
        const bool degenerate = pivot <= tolerance;
        factor[j * n + j] = degenerate ? 0.0 : std::sqrt(pivot);
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = covariance[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                sum -= factor[i * n + k] * factor[j * n + k];
            if (degenerate)
                require(std::fabs(sum) <= std::sqrt(tolerance * largest), name,
                        "must be positive semi-definite");
            else
                factor[i * n + j] = sum / factor[j * n + j];
        }
    }
    return factor;
}

inline std::vector<double> covariance_factor(const std::vector<double> &covariance, int d,
                                             const std::string &name)
{
    same_length(covariance.size(), static_cast<std::size_t>(d) * static_cast<std::size_t>(d), name,
                "d * d values");
    return covariance_factor(covariance.data(), d, name);
}

// Degrees of freedom of a Wishart law of dimension n. The generators use
// floor(nu) and build the factor from chi-squared variates with nu - i + 1
// degrees of freedom for row i, so the law holds for whole numbers nu with
// nu >= n - 1 (nu = n - 1 is the singular Wishart law of rank n - 1); the
// inverse needs an invertible matrix, nu >= n.
inline void whole_df(double nu, const std::string &name)
{
    require(std::isfinite(nu) && nu == std::floor(nu), name,
            "must be a whole number (the generator draws Wishart(floor(nu)))");
}

inline double wishart_df(double nu, int n, const std::string &name)
{
    whole_df(nu, name);
    if (n > 1)
        require(nu >= n - 1, name,
                "must be at least " + std::to_string(n - 1) + " (the dimension less 1) for the Wishart law");
    else
        require(nu >= 1, name, "must be at least 1");
    return nu;
}

inline double inverse_wishart_df(double nu, int n, const std::string &name)
{
    whole_df(nu, name);
    require(nu >= n && nu >= 1, name,
            "must be at least the dimension " + std::to_string(n) + ", so that the matrix is invertible");
    return nu;
}

// ---- Rules the command-line tool needs besides ----

// A seed: any int, or the unsigned value srand() takes, -2^31..2^32 - 1.
// setseedrng takes an int and passes its bits to srand(), so the int
// returned has the seed's 32 bits: seeds above INT_MAX come back negative.
inline int seed(long long value, const std::string &name)
{
    require(value >= INT_MIN && value <= 4294967295LL, name, "must lie in -2147483648..4294967295");
    return static_cast<int>(static_cast<unsigned int>(value));
}

// The Wishart generators count the squared normals of a diagonal term in an
// int, so nu must stay below 2^31 - 1.
inline void wishart_df_below_int_max(double nu, const std::string &name)
{
    require(nu < INT_MAX, name, "must be below 2147483647 (2^31 - 1)");
}

// A lower factor (d x d, row-major), as covariance_factor returns it, of a
// matrix that must be invertible: a zero on its diagonal stands for a
// singular matrix.
inline void full_rank_factor(const double *factor, int d, const std::string &name)
{
    for (int i = 0; i < d; ++i)
        require(factor[static_cast<std::size_t>(i) * d + i] != 0.0, name,
                "must be positive definite, so that the matrix is invertible");
}

// ---- Rules the R package needs ----

// A parameter vector that R recycles over the draws must hold something.
inline void not_empty(std::size_t length, const std::string &name)
{
    require(length >= 1, name, "needs at least one value");
}

// The dimensions of a matrix argument: square, with at least one row.
inline int square(long long rows, long long columns, const std::string &name)
{
    require(rows == columns, name, "must be a square matrix");
    require(rows >= 1, name, "must have at least one row");
    require(rows <= INT_MAX, name, "has too many rows for a C int");
    return static_cast<int>(rows);
}

// The lower factor of a covariance of full rank, as the inverse Wishart
// needs (a zero column would make its Wishart matrix singular).
inline std::vector<double> positive_definite_factor(const double *covariance, int d,
                                                    const std::string &name)
{
    std::vector<double> factor = covariance_factor(covariance, d, name);
    full_rank_factor(factor.data(), d, name);
    return factor;
}

// ---- Scale matrices of the Wishart family (the Python package) ----

// A scale factor in the triangle the selector names (upper: the transpose
// of a lower factor), held to the rule of lower_factor.
inline void triangular_factor(const double *factor, int d, bool upper, const std::string &name)
{
    if (!upper) {
        lower_factor(factor, d, name);
        return;
    }
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    std::vector<double> transposed(n * n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            transposed[j * n + i] = factor[i * n + j];
    lower_factor(transposed.data(), d, name);
}

// The lower factor of scale^-1 for a symmetric positive definite scale:
// with scale = L L', scale^-1 = (L^-1)' L^-1, factored again.
inline std::vector<double> inverse_scale_factor(const double *scale, int d, const std::string &name)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    const std::vector<double> L = positive_definite_factor(scale, d, name);
    std::vector<double> inverse(n * n, 0.0);  // L^-1, lower, by forward substitution
    for (std::size_t j = 0; j < n; ++j) {
        inverse[j * n + j] = 1.0 / L[j * n + j];
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = 0.0;
            for (std::size_t k = j; k < i; ++k)
                sum += L[i * n + k] * inverse[k * n + j];
            inverse[i * n + j] = -sum / L[i * n + i];
        }
    }
    std::vector<double> product(n * n, 0.0);  // (L^-1)' L^-1
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = 0.0;
            for (std::size_t k = i; k < n; ++k)
                sum += inverse[k * n + i] * inverse[k * n + j];
            product[i * n + j] = product[j * n + i] = sum;
        }
    for (double x : product)
        require(std::isfinite(x), name, "must be positive definite, not near singular");
    return positive_definite_factor(product.data(), d, name);
}

}  // namespace checks
}  // namespace variates

#endif  // VARIATES_CHECKS_HPP
