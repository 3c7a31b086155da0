// Multivariate normals, their mixtures, directions and the Wishart family:
// one C call per draw, each draw a row of an n x d matrix or a slice of a
// d x d x n array. R matrices are column-major and the library's row-major:
// the conversions below are the only arithmetic added, besides the
// Cholesky factorisation of a covariance given in place of a factor.
#include "front_end.h"

using namespace front_end;

namespace {

Scale scale_kind(SEXP is_factor, bool full_rank = false)
{
    if (flag(is_factor))
        return Scale::factor;
    return full_rank ? Scale::full_rank_covariance : Scale::covariance;
}

}  // namespace

// mean is NULL for the zero-mean form.
extern "C" SEXP vr_mvnorm(SEXP n, SEXP mean, SEXP scale, SEXP is_factor)
{
    const int count = int_count(n, "n");
    const char *name = flag(is_factor) ? "factor" : "sigma";
    const int d = order(scale, name);
    const bool zero_mean = Rf_isNull(mean);
    if (!zero_mean)
        enforce([&] {
            checks::same_length(XLENGTH(mean), d, "mean", "one value per row of " + std::string(name));
            checks::all_finite(REAL(mean), d, "mean");
        });
    const double *factor = scale_factor(scale, d, scale_kind(is_factor), name);
    double *row = r_doubles(d), *work = r_doubles(d);
    SEXP out = PROTECT(Rf_allocMatrix(REALSXP, count, d));
    for (int i = 0; i < count; ++i) {
        if (zero_mean)
            simul_mult_normal_zero_mean(row, factor, d, work);
        else
            simul_mult_normal(row, REAL(mean), factor, d, work);
        set_row(REAL(out), count, i, row, d);
        allow_interrupt(i);
    }
    UNPROTECT(1);
    return out;
}

// mean: a K x d R matrix, row k for component k; scales: a list of K
// d x d matrices.
extern "C" SEXP vr_mvnormmix(SEXP n, SEXP prob, SEXP mean, SEXP scales, SEXP is_factor)
{
    const int count = int_count(n, "n");
    const char *name = flag(is_factor) ? "factor" : "sigma";
    const std::size_t K = XLENGTH(prob);
    enforce([&] {
        checks::probabilities(REAL(prob), K, "prob");
        checks::same_length(XLENGTH(scales), K, name, "one matrix per probability");
    });
    const int d = order(VECTOR_ELT(scales, 0), name);
    const std::size_t cells = static_cast<std::size_t>(d) * d;
    enforce([&] {
        checks::same_length(XLENGTH(mean), K * d, "mean", "one row per probability and one column per row of " +
                                                                 std::string(name) + "[[1]]");
        checks::all_finite(REAL(mean), K * d, "mean");
    });
    double *means = r_doubles(K * d), *factors = r_doubles(K * cells);
    for (std::size_t k = 0; k < K; ++k) {
        for (int j = 0; j < d; ++j)
            means[k * d + j] = REAL(mean)[k + j * K];
        char component[64];
        std::snprintf(component, sizeof component, "%s[[%zu]]", name, k + 1);
        SEXP matrix = VECTOR_ELT(scales, k);
        const int d_k = order(matrix, component);
        enforce([&] { checks::same_length(d_k, d, component, "as many rows as " + std::string(name) + "[[1]]"); });
        const double *factor = scale_factor(matrix, d, scale_kind(is_factor), component);
        std::copy(factor, factor + cells, factors + k * cells);
    }
    double *row = r_doubles(d), *work = r_doubles(d);
    SEXP out = PROTECT(Rf_allocMatrix(REALSXP, count, d));
    for (int i = 0; i < count; ++i) {
        simul_mixture_mult_normal(row, static_cast<int>(K), REAL(prob), means, factors, d, work);
        set_row(REAL(out), count, i, row, d);
        allow_interrupt(i);
    }
    UNPROTECT(1);
    return out;
}

extern "C" SEXP vr_direction(SEXP n, SEXP d)
{
    const int count = int_count(n, "n");
    const int dims = int_count(d, "d", 1);
    double *row = r_doubles(dims);
    SEXP out = PROTECT(Rf_allocMatrix(REALSXP, count, dims));
    for (int i = 0; i < count; ++i) {
        simul_uniform_direction(row, dims);
        set_row(REAL(out), count, i, row, dims);
        allow_interrupt(i);
    }
    UNPROTECT(1);
    return out;
}

namespace {

enum class WishartKind { factor, wishart, inverse };

// The C functions give a lower triangle with zeros above: a factor goes to
// R as it is, a Wishart or inverse Wishart matrix made symmetric.
void set_slice(double *slice, const double *lower, int d, bool symmetric)
{
    const std::size_t n = static_cast<std::size_t>(d);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j) {
            slice[i + j * n] = lower[i * n + j];
            slice[j + i * n] = symmetric || i == j ? lower[i * n + j] : 0.0;
        }
}

// The selector of simul_chol_wishart (CblasLower): the factor's lower
// triangle is read.
constexpr int kLowerTriangle = 122;

SEXP wishart_draws(WishartKind kind, SEXP n, SEXP df, SEXP scale, SEXP is_factor)
{
    const int count = int_count(n, "n");
    const bool inverse = kind == WishartKind::inverse;
    const char *name = flag(is_factor) ? "factor" : "Sigma";
    const int d = order(scale, name);
    const double nu = Rf_asReal(df);
    enforce([&] {
        if (inverse)
            checks::inverse_wishart_df(nu, d, "df");
        else
            checks::wishart_df(nu, d, "df");
    });
    const double *factor = scale_factor(scale, d, scale_kind(is_factor, inverse), name);
    const std::size_t cells = static_cast<std::size_t>(d) * d;
    double *matrix = r_doubles(cells), *matrix_factor = r_doubles(cells);
    SEXP out = PROTECT(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(cells) * count));
    for (int i = 0; i < count; ++i) {
        if (kind == WishartKind::factor)
            simul_chol_wishart(matrix, factor, d, kLowerTriangle, nu);
        else if (kind == WishartKind::wishart)
            simul_wishart(matrix, matrix_factor, factor, d, kLowerTriangle, nu);
        else
            simul_invwishart(matrix, matrix_factor, factor, d, kLowerTriangle, nu);
        set_slice(REAL(out) + static_cast<std::size_t>(i) * cells, matrix, d, kind != WishartKind::factor);
        allow_interrupt(i);
    }
    SEXP dim = PROTECT(Rf_allocVector(INTSXP, 3));
    INTEGER(dim)[0] = d;
    INTEGER(dim)[1] = d;
    INTEGER(dim)[2] = count;
    Rf_setAttrib(out, R_DimSymbol, dim);
    UNPROTECT(2);
    return out;
}

}  // namespace

extern "C" SEXP vr_wishartfactor(SEXP n, SEXP df, SEXP scale, SEXP is_factor)
{
    return wishart_draws(WishartKind::factor, n, df, scale, is_factor);
}

extern "C" SEXP vr_wishart(SEXP n, SEXP df, SEXP scale, SEXP is_factor)
{
    return wishart_draws(WishartKind::wishart, n, df, scale, is_factor);
}

extern "C" SEXP vr_invwishart(SEXP n, SEXP df, SEXP scale, SEXP is_factor)
{
    return wishart_draws(WishartKind::inverse, n, df, scale, is_factor);
}
