/*
 * Turns the R values of one call into the inputs the family table describes, refusing missing or
 * misshapen ones by their R names. arguments_of pairs the call's pairlist with the table's
 * parameters by position, and block_input then reads one such argument according to its
 * parameter's kind. Everything numeric passes through numbers, which gives doubles whether R holds
 * reals, integers or logicals. Matrices leave R's column-major order on the way into the caller's
 * storage, which the returned input points into.
 */
#include "arguments.h"

#include <stdexcept>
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
    // Reals are read where R keeps them, so x must stay alive as long as this object; integers and
    // logicals are copied into converted_.
    switch (TYPEOF(x)) {
    case REALSXP:
        data_ = REAL(x);
        return;
    case INTSXP:
    case LGLSXP: {
        const int *values = TYPEOF(x) == INTSXP ? INTEGER(x) : LOGICAL(x);
        converted_.resize(size_);
        // NA is an ordinary int in R, the smallest one, and would turn into -2147483648.0 if
        // merely converted. Logicals use the same value for NA, so one test serves both.
        for (std::size_t i = 0; i < size_; ++i)
            converted_[i] = values[i] == NA_INTEGER ? NA_REAL : values[i];
        data_ = converted_.data();
        return;
    }
    default:
        refuse(name, refusal);
    }
}

namespace {

// Asking for the data pointer makes R lay out a compact vector such as 1:10 in memory. That can
// allocate, and an R error raised there jumps past C++ destructors.
void expand_vector(SEXP x)
{
    const int type = TYPEOF(x);
    if (ALTREP(x) && (type == REALSXP || type == INTSXP || type == LGLSXP))
        DATAPTR_RO(x);
}

}  // namespace

// Reaches the vector itself or the direct elements of an ordinary list; lists nested deeper are
// left as they are.
void expand_altrep(SEXP x)
{
    expand_vector(x);
    if (TYPEOF(x) == VECSXP && !ALTREP(x))
        for (R_xlen_t k = 0; k < XLENGTH(x); ++k)
            expand_vector(VECTOR_ELT(x, k));
}

namespace {

// The alternative given in place of parameter i, or nullptr.
const argument *alternative_given(const families::family &f, const std::vector<argument> &arguments,
                                  std::size_t i)
{
    for (std::size_t j = 0; j < arguments.size(); ++j)
        if (f.parameters[j].stands_for == static_cast<int>(i) && !Rf_isNull(arguments[j].value))
            return &arguments[j];
    return nullptr;
}

const families::parameter *alternative_of(const families::family &f, std::size_t i)
{
    for (const families::parameter &q : f.parameters)
        if (q.stands_for == static_cast<int>(i) && q.r.name)
            return &q;
    return nullptr;
}

// Needs arguments to run parallel to f.parameters, as arguments_of builds it. A NULL is accepted
// when an alternative was given in the parameter's place.
void check_required(const families::family &f, const std::vector<argument> &arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const families::spelling &r = f.parameters[i].r;
        if (!r.name || r.shown || r.optional || !Rf_isNull(arguments[i].value) ||
            alternative_given(f, arguments, i))
            continue;
        const families::parameter *alternative = alternative_of(f, i);
        refuse(r.name, alternative ? std::string("must be given, or ") + alternative->r.name +
                                         " in its place"
                                   : std::string("must not be NULL"));
    }
}

}  // namespace

// The pairlist must hold one entry per R name in table order, with an alias taking the entry right
// after its parameter's.
std::vector<argument> arguments_of(const families::family &f, SEXP values)
{
    std::vector<argument> arguments;
    arguments.reserve(f.parameters.size());
    bool complete = true;
    auto next = [&]() {
        if (Rf_isNull(values)) {
            complete = false;
            return R_NilValue;
        }
        SEXP x = CAR(values);
        values = CDR(values);
        return x;
    };
    for (const families::parameter &p : f.parameters) {
        argument a;
        if (p.r.name) {
            a = {next(), p.r.name};
            if (p.r.alias) {
                const argument second{next(), p.r.alias};
                if (!Rf_isNull(a.value) && !Rf_isNull(second.value))
                    refuse(p.r.alias, std::string("cannot be given with ") + p.r.name);
                // The alias's own name is kept with the value, so later refusals use the word the
                // user wrote.
                if (!Rf_isNull(second.value))
                    a = second;
            }
        }
        // A parameter without an R name consumes no entry but still gets its empty place, which
        // keeps index i the same in both lists.
        arguments.push_back(a);
    }
    // Tested before check_required: a list that is too short yields NULLs, which would otherwise
    // be blamed on the user.
    if (!complete || !Rf_isNull(values))
        throw std::logic_error(
            std::string(f.r) +
            " does not pass the arguments of the table this package was built with: "
            "the package must be made again from the table");
    check_required(f, arguments);
    return arguments;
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
        return {static_cast<std::size_t>(INTEGER(dim)[0]),
                static_cast<std::size_t>(INTEGER(dim)[1])};
    // Anything without exactly two dimensions counts as one column, so a vector of 5 is 5 x 1.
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
    // Column-major rows x columns is the same memory as row-major columns x rows, hence the
    // swapped extents. The 2 x 3 matrix stored as 1 2 3 4 5 6 comes out as 1 3 5 2 4 6.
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
        const std::string name = list ? std::string(in.name) + "[[" + std::to_string(k + 1) + "]]"
                                      : in.name;
        const numbers values(element, name.c_str(), matrices ? kNotMatrix : "must be numeric");
        // Each vector is one row whatever dim it carries, so transposing it is a plain copy.
        const extent e = matrices ? extent_of(element) : extent{1, values.size()};
        if (matrices)
            variates::rules::order(e.rows, e.columns, name.c_str());
        if (k == 0)
            first = e;
        else if (e.rows != first.rows || e.columns != first.columns)
            refuse(name.c_str(),
                   std::string(matrices ? "needs as many rows as " : "needs as many values as ") +
                       in.name + "[[1]]");
        // Growing storage may move it, so the place to write is worked out afterwards, from the
        // end.
        storage.resize(storage.size() + values.size());
        row_major(values, e, storage.data() + storage.size() - values.size());
    }
    // For matrices the extent is that of one matrix, and K shows only in the count: three 2 x 2
    // matrices give rows 2, columns 2 and 12 values.
    in.rows = matrices ? first.rows : K;
    in.columns = first.columns;
}

}  // namespace

// storage must come in empty, since read_stack appends and the count is its whole size, and it
// must outlive the returned input.
families::input block_input(const argument &a, const families::parameter &p,
                            std::vector<double> &storage)
{
    families::input in;
    in.name = a.name ? a.name : families::spelled(p, families::front_end::r);
    SEXP x = a.value;
    if (!given(x, p))
        return in;
    in.given = true;
    switch (p.kind) {
    case kind::real:
    case kind::single:
    case kind::flag:
        in.value = single_number(x, in.name);
        return in;
    case kind::reals:
        // A matrix holds one vector per row, while a bare vector is a single row: c(1, 2, 3)
        // becomes 1 x 3, where read_matrix would make it 3 x 1.
        if (TYPEOF(x) != VECSXP && is_matrix(x))
            read_matrix(x, in, storage);
        else
            read_stack(x, in, storage, false);
        break;
    case kind::matrix:
        read_matrix(x, in, storage);
        break;
    case kind::matrices:
        read_stack(x, in, storage, true);
        break;
    }
    in.values = storage.data();
    in.count = storage.size();
    return in;
}

SEXP entry_names(SEXP x, std::size_t d)
{
    // The first element speaks for the whole list; an empty list has no names.
    if (TYPEOF(x) == VECSXP)
        x = XLENGTH(x) > 0 ? VECTOR_ELT(x, 0) : R_NilValue;
    auto of_length_d = [d](SEXP names) {
        return !Rf_isNull(names) && Rf_xlength(names) == static_cast<R_xlen_t>(d);
    };
    SEXP dimnames = Rf_getAttrib(x, R_DimNamesSymbol);
    if (TYPEOF(dimnames) == VECSXP && XLENGTH(dimnames) == 2) {
        // Column names are preferred to row names, and either counts only if it has exactly d
        // entries.
        for (R_xlen_t k : {1, 0})
            if (of_length_d(VECTOR_ELT(dimnames, k)))
                return VECTOR_ELT(dimnames, k);
        return R_NilValue;
    }
    SEXP names = Rf_getAttrib(x, R_NamesSymbol);
    return of_length_d(names) ? names : R_NilValue;
}

}  // namespace front_end
