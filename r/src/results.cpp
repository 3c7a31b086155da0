/*
 * Gives the draws of one call their R shape and copies each into it. The number of draws, the two
 * flags and the shape decide both steps: allocate picks a vector, matrix or array from them, and
 * place works out from the same fields where draw k goes, so the two must agree on the order of
 * dimensions. name_entries sets an attribute on out.value, so it comes after allocate.
 */
#include "results.h"

#include <algorithm>
#include <stdexcept>

#include "variates/linalg.hpp"

namespace front_end {

std::size_t layout::cells() const
{
    // An empty shape leaves 1: a draw of one number.
    std::size_t n = 1;
    for (std::size_t s : shape_)
        n *= s;
    return n;
}

namespace {

// R's dimensions are ints; the callers have held every one to INT_MAX.
int dimension(std::size_t n)
{
    return static_cast<int>(n);
}

}  // namespace

void layout::allocate(outcome &out, SEXPTYPE type) const
{
    const std::size_t rank = shape_.size();
    if (rank > 2)
        throw std::logic_error("draws of more than two dimensions have no R layout");
    const std::size_t cells = this->cells();
    // Dividing the maximum keeps the test itself from overflowing; draws without cells skip it, as
    // they would divide by zero.
    if (cells != 0 && draws_ > static_cast<std::size_t>(R_XLEN_T_MAX) / cells)
        throw std::length_error("the draws would hold more values than an R vector can");
    const R_xlen_t length = static_cast<R_xlen_t>(cells * draws_);
    calling_r(out.token, [&] {
        if (rank == 2 && counted_) {
            out.keep(Rf_allocVector(type, length));
            SEXP dim = PROTECT(Rf_allocVector(INTSXP, 3));
            INTEGER(dim)[0] = dimension(shape_[0]);
            INTEGER(dim)[1] = dimension(shape_[1]);
            INTEGER(dim)[2] = dimension(draws_);
            Rf_setAttrib(out.value, R_DimSymbol, dim);
            UNPROTECT(1);
        } else if (rank == 2) {
            out.keep(Rf_allocMatrix(type, dimension(shape_[0]), dimension(shape_[1])));
        } else if (rank == 1 && counted_ && columns_) {
            out.keep(Rf_allocMatrix(type, dimension(shape_[0]), dimension(draws_)));
        } else if (rank == 1 && counted_) {
            out.keep(Rf_allocMatrix(type, dimension(draws_), dimension(shape_[0])));
        } else {
            // Single numbers, one entry per draw, or one uncounted vector.
            out.keep(Rf_allocVector(type, length));
        }
    });
}

namespace {

// A vector draw of m values as row k of a column-major draws x m matrix
// (m = 1: entry k of a vector), or as its column k when the draws are
// columns.
template <class T>
void place_vector(T *value, std::size_t draws, std::size_t k, const T *draw, std::size_t m,
                  bool columns)
{
    if (columns) {
        std::copy(draw, draw + m, value + k * m);
        return;
    }
    // Entries of a draw lie one column apart: with 4 draws of 3 values, draw 1 fills entries 1, 5
    // and 9.
    for (std::size_t j = 0; j < m; ++j)
        value[k + j * draws] = draw[j];
}

}  // namespace

void layout::place(int *value, std::size_t k, const int *draw) const
{
    if (shape_.size() == 2)
        throw std::logic_error("integer matrices have no R layout");
    place_vector(value, draws_, k, draw, cells(), columns_);
}

void layout::place(double *value, std::size_t k, const double *draw) const
{
    if (shape_.size() == 2) {
        // Each matrix takes cells() consecutive entries: draw 1 of shape 2 x 3 starts at entry 6.
        variates::linalg::transpose(draw, shape_[0], shape_[1], value + k * cells());
        return;
    }
    place_vector(value, draws_, k, draw, cells(), columns_);
}

void layout::name_entries(outcome &out, SEXP names) const
{
    if (Rf_isNull(names) || shape_.size() != 1 || !counted_)
        return;
    calling_r(out.token, [&] {
        SEXP dimnames = PROTECT(Rf_allocVector(VECSXP, 2));
        // Element 0 names rows and element 1 columns; the other stays NULL.
        SET_VECTOR_ELT(dimnames, columns_ ? 0 : 1, names);
        Rf_setAttrib(out.value, R_DimNamesSymbol, dimnames);
        UNPROTECT(1);
    });
}

}  // namespace front_end
