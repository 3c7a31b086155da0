// results.h: R's value for the draws of one call, and where each draw goes.
//
// A draw is row-major, of the shape its family's block gives: one number, a
// vector of d, or a rows x columns matrix. Counted draws (the n of stats)
// make a vector of n numbers, an n x d matrix with one draw per row (or a
// d x n matrix with one per column, as rmultinom gives them), or a
// rows x columns x n array; a single draw (a permutation, a sample, a
// design) is R's vector or matrix of its shape.
#ifndef VARIATES_R_RESULTS_H
#define VARIATES_R_RESULTS_H

#include <cstddef>
#include <vector>

#include "boundary.h"

namespace front_end {

class layout {
public:
    layout(std::size_t draws, bool counted, std::vector<std::size_t> shape, bool columns = false)
        : draws_(draws), counted_(counted), columns_(columns), shape_(std::move(shape))
    {
    }

    std::size_t cells() const;  // of one draw

    // Allocates R's value of this layout and keeps it in out.
    void allocate(outcome &out, SEXPTYPE type) const;

    // Writes draw k into R's value.
    void place(int *value, std::size_t k, const int *draw) const;
    void place(double *value, std::size_t k, const double *draw) const;

    // Names the entries of the vector draws in R's value (its column
    // names, or its row names when the draws are columns).
    void name_entries(outcome &out, SEXP names) const;

private:
    std::size_t draws_;
    bool counted_, columns_;
    std::vector<std::size_t> shape_;
};

}  // namespace front_end

#endif  // VARIATES_R_RESULTS_H
