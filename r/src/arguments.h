// arguments.h: R values as the family table takes them. Nothing here calls
// R in a way that can longjmp: it reads vectors and attributes only, once
// expand_altrep() has given an ALTREP vector (R's 1:n) its data.
//
// Numbers come as doubles: R's doubles are read in place, integers and
// logicals converted (NA to NA_real_, which every rule but "none" refuses).
// R matrices are column-major and the table's row-major, so every matrix is
// transposed on the way in.
#ifndef VARIATES_R_ARGUMENTS_H
#define VARIATES_R_ARGUMENTS_H

#define R_NO_REMAP
#include <R.h>
#include <Rinternals.h>

#include <cstddef>
#include <vector>

#include "variates/families.hpp"

namespace front_end {

namespace families = variates::families;

// In a routine's C part, before its C++ part reads the argument (or inside
// calling_r()): gives an ALTREP vector, or each of a list's elements, its
// data, which may take an allocation that is free to longjmp there.
void expand_altrep(SEXP x);

// The numbers of one R argument; throws parameter_error "<name> <refusal>"
// when it holds something else.
class numbers {
public:
    numbers() = default;
    numbers(SEXP x, const char *name, const char *refusal = "must be numeric");
    numbers(numbers &&) = default;
    numbers &operator=(numbers &&) = default;
    numbers(const numbers &) = delete;
    numbers &operator=(const numbers &) = delete;

    const double *data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const double *data_ = nullptr;
    std::size_t size_ = 0;
    std::vector<double> converted_;
};

// One argument of a family's R function: its value (NULL: left out) and
// the name it was given by (a parameter's second name, MASS's mu, or its
// own), for messages.
struct argument {
    SEXP value = R_NilValue;
    const char *name = nullptr;
};

// The arguments of a family's parameters, one per parameter of the table
// (NULL for a parameter R does not offer), from the values the R function
// passes (a parameter with a second name passes both). Refuses both names
// of one parameter, and a parameter R requires (one without a default that
// is not optional) left out, unless an alternative that stands for it is
// given.
std::vector<argument> arguments_of(const families::family &f, SEXP values);

// Whether p's R argument x was given.
inline bool given(SEXP x, const families::parameter &p)
{
    return p.r.name && !Rf_isNull(x);
}

// One number: a numeric vector of length 1.
double single_number(SEXP x, const char *name);

// The input of a block family's parameter from its R argument (NULL: not
// given), by the parameter's kind; what it converts is kept in storage.
//   single    one number
//   reals     a vector (1 x length), a matrix (a mixture's K x d means), or
//             a list of K vectors of one length (K rows)
//   matrix    a matrix (a vector is a one-column matrix, as as.matrix has it)
//   matrices  a list of K square matrices of one order, or one matrix
families::input block_input(const argument &a, const families::parameter &p,
                            std::vector<double> &storage);

// The names of a vector draw's d entries that an argument carries: a
// vector's names, a matrix's column (or else row) names, those of a list's
// first element; R_NilValue when it has none of length d.
SEXP entry_names(SEXP x, std::size_t d);

}  // namespace front_end

#endif  // VARIATES_R_ARGUMENTS_H
