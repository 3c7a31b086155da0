#include "arguments.h"

#include <string>

#include "variates/linalg.hpp"
#include "variates/matrix_rules.hpp"
#include "variates/rules.hpp"

namespace front_end {

using families::kind;
using variates::rules::refuse;

numbers::numbers(SEXP x, const char *name, const char *refusal)
    : size_(static_cast<std::size_t>(Rf_xlength(x)))
{
    switch (TYPEOF(x)) {
    case REALSXP: data_ = REAL(x); return;
    case INTSXP:
    case LGLSXP: {
        const int *values = TYPEOF(x) == INTSXP ? INTEGER(x) : LOGICAL(x);
        converted_.resize(size_);
        for (std::size_t i = 0; i < size_; ++i)
            converted_[i] = values[i] == NA_INTEGER ? NA_REAL : values[i];
        data_ = converted_.data();
        return;
    }
    default: refuse(name, refusal);
    }
}

namespace {

void expand_vector(SEXP x)
{
    const int type = TYPEOF(x);
    if (ALTREP(x) && (type == REALSXP || type == INTSXP || type == LGLSXP))
        DATAPTR_RO(x);
}

}  // namespace

void expand_altrep(SEXP x)
{
    expand_vector(x);
    if (TYPEOF(x) == VECSXP && !ALTREP(x))
        for (R_xlen_t k = 0; k < XLENGTH(x); ++k)
            expand_vector(VECTOR_ELT(x, k));
}

bool given(SEXP x, const families::parameter &p)
{
    if (!p.r.name)
        return false;
    if (!Rf_isNull(x))
        return true;
    if (!p.r.shown && !p.r.optional)
        refuse(p.r.name, "must not be NULL");
    return false;
}

double single_number(SEXP x, const char *name)
{
    const numbers value(x, name);
    if (value.size() != 1)
        refuse(name, "must be a single number");
    return value.data()[0];
}

namespace {

constexpr const char *kNotMatrix = "must be a numeric matrix";

// The rows and columns of an R array: its dim, or a vector as one column.
struct extent {
    std::size_t rows, columns;
};

extent extent_of(SEXP x)
{
    SEXP dim = Rf_getAttrib(x, R_DimSymbol);
    if (TYPEOF(dim) == INTSXP && XLENGTH(dim) == 2)
        return {static_cast<std::size_t>(INTEGER(dim)[0]), static_cast<std::size_t>(INTEGER(dim)[1])};
    return {static_cast<std::size_t>(Rf_xlength(x)), 1};
}

bool is_matrix(SEXP x)
{
    SEXP dim = Rf_getAttrib(x, R_DimSymbol);
    return TYPEOF(dim) == INTSXP && XLENGTH(dim) == 2;
}

// A column-major rows x columns R matrix, row-major at `out`.
void row_major(const numbers &values, extent e, double *out)
{
    variates::linalg::transpose(values.data(), e.columns, e.rows, out);
}

void read_matrix(SEXP x, families::input &in, std::vector<double> &storage)
{
    const numbers values(x, in.name, kNotMatrix);
    const extent e = extent_of(x);
    storage.resize(values.size());
    row_major(values, e, storage.data());
    in.rows = e.rows;
    in.columns = e.columns;
}

// A list of K arrays of one extent (or one array alone), each row-major,
// one after another: K rows of a vector each, or K matrices.
void read_stack(SEXP x, families::input &in, std::vector<double> &storage, bool matrices)
{
    const bool list = TYPEOF(x) == VECSXP;
    const std::size_t K = list ? static_cast<std::size_t>(XLENGTH(x)) : 1;
    if (K == 0)
        refuse(in.name, "needs at least one element");
    extent first{};
    for (std::size_t k = 0; k < K; ++k) {
        SEXP element = list ? VECTOR_ELT(x, static_cast<R_xlen_t>(k)) : x;
        const std::string name = list ? std::string(in.name) + "[[" + std::to_string(k + 1) + "]]" : in.name;
        const numbers values(element, name.c_str(), matrices ? kNotMatrix : "must be numeric");
        const extent e = matrices ? extent_of(element) : extent{1, values.size()};
        if (matrices)
            variates::rules::order(e.rows, e.columns, name.c_str());
        if (k == 0)
            first = e;
        else if (e.rows != first.rows || e.columns != first.columns)
            refuse(name.c_str(), std::string(matrices ? "needs as many rows as " : "needs as many values as ")
                                     + in.name + "[[1]]");
        storage.resize(storage.size() + values.size());
        row_major(values, e, storage.data() + storage.size() - values.size());
    }
    in.rows = matrices ? first.rows : K;
    in.columns = first.columns;
}

}  // namespace

families::input block_input(SEXP x, const families::parameter &p, std::vector<double> &storage)
{
    families::input in;
    in.name = families::spelled(p, families::front_end::r);
    if (!given(x, p))
        return in;
    in.given = true;
    switch (p.kind) {
    case kind::real:
    case kind::single:
    case kind::flag: in.value = single_number(x, in.name); return in;
    case kind::reals:
        if (TYPEOF(x) != VECSXP && is_matrix(x))
            read_matrix(x, in, storage);
        else
            read_stack(x, in, storage, false);
        break;
    case kind::matrix: read_matrix(x, in, storage); break;
    case kind::matrices: read_stack(x, in, storage, true); break;
    }
    in.values = storage.data();
    in.count = storage.size();
    return in;
}

}  // namespace front_end
