// front_end.h: what the package's .Call routines share: the parameter
// rules of variates_checks.hpp turned into R errors, R's recycling of
// parameter vectors, R matrices read as the library's row-major ones, and
// the draw loops.
//
// R leaves a routine by longjmp on an error or an interrupt, which skips C++
// destructors. So the rules, which build strings and throw, run inside
// refused(), and the R error is raised only once it has returned and the
// exception is gone. Every frame that may longjmp (Rf_error,
// R_CheckUserInterrupt, allocVector, R_alloc) holds only objects without
// destructors; memory comes from R.
#ifndef VARIATES_R_FRONT_END_H
#define VARIATES_R_FRONT_END_H

#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "variates.h"
#include "variates_checks.hpp"

namespace front_end {

namespace checks = variates::checks;

// Runs the rules; a refusal leaves "invalid 'name': rule" in message.
template <class Rules>
bool refused(const Rules &rules, char *message, std::size_t size) noexcept
{
    try {
        rules();
        return false;
    } catch (const variates::parameter_error &e) {
        std::snprintf(message, size, "invalid '%s': %s", e.parameter().c_str(), e.rule().c_str());
    } catch (const std::exception &e) {
        std::snprintf(message, size, "%s", e.what());
    }
    return true;
}

template <class Rules>
void enforce(const Rules &rules)
{
    char message[512];
    if (refused(rules, message, sizeof message))
        Rf_error("%s", message);
}

// A parameter vector recycled as R recycles: draw i takes entry i mod length.
struct Recycled {
    const double *values;
    R_xlen_t length;
    double operator[](R_xlen_t i) const { return values[i % length]; }
};

inline Recycled recycled(SEXP x) { return {REAL(x), XLENGTH(x)}; }

// Applies a rule to every entry of a parameter vector; with several entries
// a refusal names the one at fault, counting from 1 ("shape[3]").
template <class Rule>
void each(SEXP x, const char *name, Rule rule)
{
    const R_xlen_t length = XLENGTH(x);
    checks::not_empty(static_cast<std::size_t>(length), name);
    const double *values = REAL(x);
    for (R_xlen_t i = 0; i < length; ++i) {
        try {
            rule(values[i], name);
        } catch (const variates::parameter_error &e) {
            if (length == 1)
                throw;
            throw variates::parameter_error(std::string(name) + "[" + std::to_string(i + 1) + "]",
                                            e.rule());
        }
    }
}

// Applies a rule to the pairs of entries the first n draws take together.
template <class Rule>
void each_pair(R_xlen_t n, SEXP first, SEXP second, Rule rule)
{
    const Recycled a = recycled(first), b = recycled(second);
    for (R_xlen_t i = 0; i < n; ++i)
        rule(a[i], b[i]);
}

inline void whole_count(double x, const std::string &name) { checks::whole(x, 0, INT_MAX, name); }
inline void whole_positive(double x, const std::string &name) { checks::whole(x, 1, INT_MAX, name); }

// A count the C interface takes as an int, from an R number.
inline int int_count(SEXP x, const char *name, double least = 0)
{
    const double value = Rf_asReal(x);
    enforce([&] { checks::whole(value, least, INT_MAX, name); });
    return static_cast<int>(value);
}

// The number of draws n: a whole number up to R's longest vector.
inline R_xlen_t draws(SEXP n)
{
    const double count = Rf_asReal(n);
    enforce([&] { checks::whole(count, 0, static_cast<double>(R_XLEN_T_MAX), "n"); });
    return static_cast<R_xlen_t>(count);
}

inline bool flag(SEXP x) { return Rf_asLogical(x) == TRUE; }

// Lets the user interrupt a long run; a check every 2^16 draws costs
// nothing measurable.
inline void allow_interrupt(R_xlen_t i)
{
    if ((i & 0xffff) == 0xffff)
        R_CheckUserInterrupt();
}

template <class T>
T *cells(SEXP x);
template <>
inline double *cells<double>(SEXP x) { return REAL(x); }
template <>
inline int *cells<int>(SEXP x) { return INTEGER(x); }

// n draws, one C call each in storage order, into an R vector.
template <class T, class Draw>
SEXP draw_vector(SEXPTYPE type, R_xlen_t n, Draw draw)
{
    SEXP out = PROTECT(Rf_allocVector(type, n));
    T *x = cells<T>(out);
    for (R_xlen_t i = 0; i < n; ++i) {
        x[i] = draw(i);
        allow_interrupt(i);
    }
    UNPROTECT(1);
    return out;
}

template <class Draw>
SEXP doubles(R_xlen_t n, Draw draw)
{
    return draw_vector<double>(REALSXP, n, draw);
}

template <class Draw>
SEXP integers(R_xlen_t n, Draw draw)
{
    return draw_vector<int>(INTSXP, n, draw);
}

inline double *r_doubles(std::size_t count)
{
    return reinterpret_cast<double *>(R_alloc(count > 0 ? count : 1, sizeof(double)));
}

// The order d of a square R matrix (a double matrix, dim attribute set).
inline int order(SEXP matrix, const char *name)
{
    SEXP dim = Rf_getAttrib(matrix, R_DimSymbol);
    const bool two_dims = TYPEOF(dim) == INTSXP && XLENGTH(dim) == 2;
    const long long rows = two_dims ? INTEGER(dim)[0] : XLENGTH(matrix);
    const long long columns = two_dims ? INTEGER(dim)[1] : 1;
    int d = 0;
    enforce([&] { d = checks::square(rows, columns, name); });
    return d;
}

// A d x d R matrix (column-major) as the row-major matrix the library reads.
inline double *row_major(SEXP matrix, int d)
{
    const std::size_t n = static_cast<std::size_t>(d);
    double *out = r_doubles(n * n);
    const double *in = REAL(matrix);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            out[i * n + j] = in[j * n + i];
    return out;
}

// What the multivariate and Wishart functions take for their scale.
enum class Scale { covariance, full_rank_covariance, factor };

// The lower factor T, row-major, of an R matrix given as a covariance
// (T T' = covariance, by the Cholesky factorisation of the checks) or as
// the factor itself, whose upper triangle is never read.
inline double *scale_factor(SEXP matrix, int d, Scale scale, const char *name)
{
    double *given = row_major(matrix, d);
    enforce([&] {
        if (scale == Scale::factor) {
            checks::lower_factor(given, d, name);
            return;
        }
        const std::vector<double> factor = scale == Scale::full_rank_covariance
                                               ? checks::positive_definite_factor(given, d, name)
                                               : checks::covariance_factor(given, d, name);
        std::copy(factor.begin(), factor.end(), given);
    });
    return given;
}

// Writes the row-major d-vector v as row i of the column-major n x d matrix x.
inline void set_row(double *x, R_xlen_t n, R_xlen_t i, const double *v, int d)
{
    for (int j = 0; j < d; ++j)
        x[i + static_cast<R_xlen_t>(j) * n] = v[j];
}

}  // namespace front_end

#endif  // VARIATES_R_FRONT_END_H
