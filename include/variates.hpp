// variates.hpp: a header-only C++ layer over variates.h.
//
// Every function here calls exactly one function of the C interface (or, for
// the matrix helpers, none) and returns its result by value; it consumes the
// same uniforms and normals as the C function it wraps, and draws nothing of
// its own. Vector and matrix arguments come as pointer and size or, from
// C++20, as std::span; results are std::vector<double>, std::vector<int> or
// variates::Matrix. Arguments whose sizes disagree throw std::invalid_argument
// before anything is drawn, and so does a sample larger than its population,
// where the C function would abort the process, and an empty mixture, an
// empty probability vector or a dimension below 1. The inverse Wishart
// throws variates::library_error where the C function prints its error
// line. Like the C functions, none of these is thread-safe: serialise calls.
//
// The names are those of the family table (variates/families.hpp, included
// from C++20), shared with the tool and the bindings, which take their
// parameter rules from it; these wrappers themselves check only sizes, and
// otherwise pass every value to the C function unchanged. The matrices and
// the one Cholesky factorisation are in variates/linalg.hpp, the rules as
// functions of one value in variates_checks.hpp.
//
// Link as for variates.h: -lvariates -llapack -lblas -lm (pkg-config variates).
#ifndef VARIATES_HPP
#define VARIATES_HPP

#include <climits>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>
#if __cplusplus >= 202002L && __has_include(<span>)
#include <span>
#define VARIATES_HAVE_SPAN 1
#endif

#include "variates.h"
#include "variates/compositions.hpp"
#include "variates/failure.hpp"
#include "variates/linalg.hpp"
#include "variates/stream.hpp"
#include "variates_checks.hpp"
#ifdef VARIATES_HAVE_SPAN
#include "variates/families.hpp"
#endif

namespace variates {

namespace detail {

inline int checked_size(std::size_t size, const char *what)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::invalid_argument(std::string("variates: too many ") + what);
    return static_cast<int>(size);
}

inline void require(bool condition, const char *message)
{
    if (!condition)
        throw std::invalid_argument(message);
}

inline void require_components(int K, const char *function)
{
    if (K < 1)
        throw std::invalid_argument(std::string("variates::") + function +
                                    ": needs at least one component");
}

inline void require_dimension(int d, const char *function)
{
    if (d < 1)
        throw std::invalid_argument(std::string("variates::") + function +
                                    ": the dimension must be at least 1");
}

}  // namespace detail

// ---- Uniform source and uniform variates ----

inline void seed(int seed)
{
    setseedrng(seed);
}
inline double uniform()
{
    return uniformrng();
}
inline double uniform(double a, double b)
{
    double x;
    simul_cont_uniform(&x, a, b);
    return x;
}
inline int integer(int a, int b)
{
    return integerrng(a, b);
}

// ---- Normal variates ----

inline double std_normal()
{
    return normalrng();
}
inline double normal(double mean, double sd)
{
    double x;
    simul_normal(&x, mean, sd);
    return x;
}
inline double truncated_normal(double mean, double sd, double lower, double upper)
{
    double x;
    simul_2sdtranc_normal(&x, mean, sd, lower, upper);
    return x;
}
// Mixture of K >= 1 normals: probs, means and sds hold K entries each.
inline double normal_mixture(const double *probs, const double *means, const double *sds, int K)
{
    detail::require_components(K, "normal_mixture");
    return mixnormalrng(K, probs, means, sds);
}

// ---- Gamma family and other continuous variates ----

inline double gamma(double shape, double rate)
{
    return gammarng(shape, rate);
}
inline double inverse_gamma(double shape, double scale)
{
    return invgammarng(shape, scale);
}
inline double beta(double a, double b)
{
    return betarng(a, b);
}
inline double generalised_beta(double a, double b, double lower, double upper)
{
    return gbetarng(a, b, lower, upper);
}
inline double chi_squared(int df)
{
    double x;
    simul_chi_squared(&x, df);
    return x;
}
inline double exponential(double rate)
{
    return exponentialrng(rate);
}
inline double std_cauchy()
{
    return stdcauchyrng();
}
inline double cauchy(double location, double scale)
{
    return cauchyrng(location, scale);
}

// ---- Discrete variates ----

// Category 1..K from probs (K >= 1 entries).
inline int discrete(const double *probs, int K)
{
    detail::require_components(K, "discrete");
    return discreterng(probs, K);
}
inline int binomial(int n, double p)
{
    return binomialrng(n, p);
}
inline int poisson(double mean)
{
    return poissonrng(mean);
}

// ---- Sampling and designs ----

inline void permutation(int *values, int n)
{
    simul_permutation(values, n);
}

// n distinct indices of 1..N in increasing order.
inline std::vector<int> ordered_sample(int N, int n)
{
    detail::require(n <= N, "variates::ordered_sample: sample larger than the population");
    std::vector<int> out(n > 0 ? static_cast<std::size_t>(n) : 0);
    simul_indices_ordered_sample_no_replacement(out.data(), N, n);
    return out;
}

// n distinct indices of 1..N in reservoir order.
inline std::vector<int> sample(int N, int n)
{
    detail::require(n <= N, "variates::sample: sample larger than the population");
    std::vector<int> out(n > 0 ? static_cast<std::size_t>(n) : 0);
    simul_indices_sample_no_replacement(out.data(), N, n);
    return out;
}

namespace detail {

inline std::size_t design_cells(int points, int dims)
{
    if (points <= 0 || dims <= 0)
        return 0;
    return static_cast<std::size_t>(points) * static_cast<std::size_t>(dims);
}

}  // namespace detail

// Latin hypercube design of `points` points in `dims` dimensions, row-major
// (row k is point k), drawn one dimension at a time.
inline std::vector<double> lhs_design(int points, int dims)
{
    std::vector<double> design(detail::design_cells(points, dims));
    std::vector<int> perm(points > 0 ? static_cast<std::size_t>(points) : 0);
    generate_LHS_design(design.data(), points, dims, perm.data());
    return design;
}

// The same layout with all permutations drawn first.
inline std::vector<double> large_lhs_design(int points, int dims)
{
    std::vector<double> design(detail::design_cells(points, dims));
    std::vector<int> perm(design.size());
    generate_large_LHS_design(design.data(), points, dims, perm.data());
    return design;
}

// ---- Multivariate and matrix variates ----

// mean + T z for the lower factor T (d x d, row-major, d * d values).
inline std::vector<double> multivariate_normal(const double *mean, const double *factor, int d)
{
    detail::require_dimension(d, "multivariate_normal");
    std::vector<double> out(d > 0 ? static_cast<std::size_t>(d) : 0), work(out.size());
    simul_mult_normal(out.data(), mean, factor, d, work.data());
    return out;
}
inline std::vector<double> multivariate_normal(const std::vector<double> &mean,
                                               const Matrix &factor)
{
    detail::require(mean.size() == static_cast<std::size_t>(factor.size()),
                    "variates::multivariate_normal: mean and factor differ in dimension");
    return multivariate_normal(mean.data(), factor.data(), factor.size());
}

// T z for the lower factor T.
inline std::vector<double> multivariate_normal(const double *factor, int d)
{
    detail::require_dimension(d, "multivariate_normal");
    std::vector<double> out(d > 0 ? static_cast<std::size_t>(d) : 0), work(out.size());
    simul_mult_normal_zero_mean(out.data(), factor, d, work.data());
    return out;
}
inline std::vector<double> multivariate_normal(const Matrix &factor)
{
    return multivariate_normal(factor.data(), factor.size());
}

// Mixture of K multivariate normals in d dimensions: probs K values, means
// K * d (row k - 1 for component k), factors K blocks of d * d.
inline std::vector<double> multivariate_normal_mixture(const double *probs, int K,
                                                       const double *means, const double *factors,
                                                       int d)
{
    detail::require_components(K, "multivariate_normal_mixture");
    detail::require_dimension(d, "multivariate_normal_mixture");
    std::vector<double> out(d > 0 ? static_cast<std::size_t>(d) : 0), work(out.size());
    simul_mixture_mult_normal(out.data(), K, probs, means, factors, d, work.data());
    return out;
}
inline std::vector<double> multivariate_normal_mixture(
    const std::vector<double> &probs, const std::vector<std::vector<double>> &means,
    const std::vector<Matrix> &factors)
{
    const int K = detail::checked_size(probs.size(), "components");
    detail::require(
        K >= 1 && means.size() == probs.size() && factors.size() == probs.size(),
        "variates::multivariate_normal_mixture: need one mean and one factor per component");
    const int d = factors[0].size();
    std::vector<double> all_means, all_factors;
    for (int k = 0; k < K; ++k) {
        detail::require(means[k].size() == static_cast<std::size_t>(d) && factors[k].size() == d,
                        "variates::multivariate_normal_mixture: components differ in dimension");
        all_means.insert(all_means.end(), means[k].begin(), means[k].end());
        all_factors.insert(all_factors.end(), factors[k].values().begin(),
                           factors[k].values().end());
    }
    return multivariate_normal_mixture(probs.data(), K, all_means.data(), all_factors.data(), d);
}

// A direction uniform on the unit sphere in d dimensions.
inline std::vector<double> uniform_direction(int d)
{
    std::vector<double> out(d > 0 ? static_cast<std::size_t>(d) : 0);
    simul_uniform_direction(out.data(), d);
    return out;
}

// A matrix variate with its triangular factor.
struct FactoredMatrix {
    Matrix matrix;  // lower triangle, zeros above
    Matrix factor;  // lower triangular
};

// Lower Wishart factor C for nu degrees of freedom and the scale factor
// (its `triangle` read, as simul_chol_wishart does).
inline Matrix wishart_factor(const Matrix &scale_factor, double nu,
                             Triangle triangle = Triangle::lower)
{
    Matrix factor(scale_factor.size());
    simul_chol_wishart(factor.data(), scale_factor.data(), scale_factor.size(),
                       static_cast<int>(triangle), nu);
    return factor;
}

namespace detail {

using MatrixDraw = void (*)(double *out, double *factor, const double *scale, int n, int uplo,
                            double nu);

inline FactoredMatrix factored_draw(MatrixDraw draw, const Matrix &scale_factor, double nu,
                                    Triangle triangle)
{
    const int n = scale_factor.size();
    FactoredMatrix w{Matrix(n), Matrix(n)};
    draw(w.matrix.data(), w.factor.data(), scale_factor.data(), n, static_cast<int>(triangle), nu);
    return w;
}

}  // namespace detail

// Wishart matrix W = C C' and its factor C.
inline FactoredMatrix wishart(const Matrix &scale_factor, double nu,
                              Triangle triangle = Triangle::lower)
{
    return detail::factored_draw(simul_wishart, scale_factor, nu, triangle);
}

// Inverse Wishart matrix and its lower Cholesky factor. A drawn Wishart
// matrix that cannot be inverted and factored in double precision throws
// variates::library_error (its draws are spent).
inline FactoredMatrix inverse_wishart(const Matrix &scale_factor, double nu,
                                      Triangle triangle = Triangle::lower)
{
    return with_library_output_checked(
        [&] { return detail::factored_draw(simul_invwishart, scale_factor, nu, triangle); });
}

#ifdef VARIATES_HAVE_SPAN
// ---- std::span overloads (C++20) ----

inline double normal_mixture(std::span<const double> probs, std::span<const double> means,
                             std::span<const double> sds)
{
    detail::require(means.size() == probs.size() && sds.size() == probs.size(),
                    "variates::normal_mixture: probs, means and sds differ in length");
    return normal_mixture(probs.data(), means.data(), sds.data(),
                          detail::checked_size(probs.size(), "components"));
}
inline int discrete(std::span<const double> probs)
{
    return discrete(probs.data(), detail::checked_size(probs.size(), "categories"));
}
inline void permutation(std::span<int> values)
{
    permutation(values.data(), detail::checked_size(values.size(), "values"));
}
// Fills `out` with out.size() distinct indices of 1..N.
inline void ordered_sample(std::span<int> out, int N)
{
    const int n = detail::checked_size(out.size(), "indices");
    detail::require(n <= N, "variates::ordered_sample: sample larger than the population");
    simul_indices_ordered_sample_no_replacement(out.data(), N, n);
}
inline void sample(std::span<int> out, int N)
{
    const int n = detail::checked_size(out.size(), "indices");
    detail::require(n <= N, "variates::sample: sample larger than the population");
    simul_indices_sample_no_replacement(out.data(), N, n);
}
// Fills `out` with a unit vector of out.size() dimensions.
inline void uniform_direction(std::span<double> out)
{
    simul_uniform_direction(out.data(), detail::checked_size(out.size(), "dimensions"));
}
inline std::vector<double> multivariate_normal(std::span<const double> mean,
                                               std::span<const double> factor)
{
    const int d = detail::checked_size(mean.size(), "dimensions");
    detail::require(factor.size() == mean.size() * mean.size(),
                    "variates::multivariate_normal: factor is not d x d");
    return multivariate_normal(mean.data(), factor.data(), d);
}
inline std::vector<double> multivariate_normal_mixture(std::span<const double> probs,
                                                       std::span<const double> means,
                                                       std::span<const double> factors, int d)
{
    const int K = detail::checked_size(probs.size(), "components");
    const std::size_t dims = d > 0 ? static_cast<std::size_t>(d) : 0;
    detail::require(
        K >= 1 && means.size() == probs.size() * dims &&
            factors.size() == probs.size() * dims * dims,
        "variates::multivariate_normal_mixture: need K * d means and K * d * d factor values");
    return multivariate_normal_mixture(probs.data(), K, means.data(), factors.data(), d);
}
#endif

// ---- Names of 0.1, kept for one release ----

[[deprecated("use variates::inverse_gamma")]] inline double inv_gamma(double shape, double scale)
{
    return inverse_gamma(shape, scale);
}
[[deprecated("use variates::generalised_beta")]] inline double gen_beta(double a, double b,
                                                                        double lower, double upper)
{
    return generalised_beta(a, b, lower, upper);
}
[[deprecated("use variates::permutation")]] inline void permute(int *values, int n)
{
    permutation(values, n);
}
[[deprecated("use variates::wishart_factor")]] inline Matrix chol_wishart(
    const Matrix &scale_factor, double nu, Triangle triangle = Triangle::lower)
{
    return wishart_factor(scale_factor, nu, triangle);
}
[[deprecated("use variates::inverse_wishart")]] inline FactoredMatrix inv_wishart(
    const Matrix &scale_factor, double nu, Triangle triangle = Triangle::lower)
{
    return inverse_wishart(scale_factor, nu, triangle);
}
[[deprecated("use variates::multivariate_normal")]] inline std::vector<double> mult_normal(
    const std::vector<double> &mean, const Matrix &factor)
{
    return multivariate_normal(mean, factor);
}

}  // namespace variates

#endif  // VARIATES_HPP
