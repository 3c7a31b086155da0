// NumPy's everyday calls that are not a family of their own, composed from
// the table's families: integers() and randint() on the integer family,
// choice() on the integer, discrete, ordered sample and permutation
// families. docs/python.md states each composition's draws.
#ifndef VARIATES_PYTHON_NUMPY_CALLS_HPP
#define VARIATES_PYTHON_NUMPY_CALLS_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <vector>

#include "arguments.hpp"
#include "arrays.hpp"
#include "block_draws.hpp"
#include "library_calls.hpp"
#include "scalar_draws.hpp"
#include "shuffling.hpp"
#include "variates/discrete_batch.hpp"
#include "variates/families.hpp"
#include "variates/rules.hpp"
#include "variates/stream.hpp"

namespace variates_python {

// A family and its Python signature, for the calls composed from it.
struct composed_from {
    const families::family &family;
    signature arguments;
    explicit composed_from(const char *name)
        : family(*families::find(name)), arguments(signature_of(family, true))
    {
    }
};

inline const composed_from &integer_family()
{
    static const composed_from f("integer");
    return f;
}
inline const composed_from &discrete_family()
{
    static const composed_from f("discrete");
    return f;
}
inline const composed_from &ordered_sample_family()
{
    static const composed_from f("ordered_sample");
    return f;
}

inline py::object numpy_module()
{
    return py::module_::import("numpy");
}

// ---- integers and randint ----

// The integer dtypes a draw may take: int64 (NumPy's default) or int32,
// which hold every C int.
inline bool narrow_integers(PyObject *dtype, const char *function)
{
    if (!dtype)
        return false;
    const py::dtype given = py::dtype::from_args(py::reinterpret_borrow<py::object>(dtype));
    if (given.equal(py::dtype::of<std::int32_t>()))
        return true;
    if (given.equal(py::dtype::of<std::int64_t>()))
        return false;
    throw py::type_error("Unsupported dtype " + py::repr(given).cast<std::string>() + " for " +
                         function + ": int64 or int32, which hold every C int");
}

inline py::object less_one(py::handle x)
{
    const py::object value = is_integer(x) ? py::reinterpret_borrow<py::object>(x)
                                           : numpy_module().attr("asarray")(x);
    return value - py::int_(1);
}

// NumPy's half-open [low, high) (closed with endpoint), or [0, low) when
// high is None, drawn as the integer family's low..largest.
inline py::object integers_between(variates::stream &stream, PyObject *low, PyObject *high,
                                   PyObject *size, PyObject *dtype, bool endpoint,
                                   const char *function)
{
    const bool narrow = narrow_integers(dtype, function);
    const py::object least = high ? py::reinterpret_borrow<py::object>(low) : py::int_(0);
    const py::handle upper = high ? high : low;
    const py::object largest = endpoint ? py::reinterpret_borrow<py::object>(upper)
                                        : less_one(upper);
    const composed_from &f = integer_family();
    const py::object drawn =
        draw_scalar(stream, f.family, f.arguments, {least.ptr(), largest.ptr(), size});
    if (!narrow)
        return drawn;
    return py::isinstance<py::array>(drawn) ? drawn.attr("astype")(numpy_module().attr("int32"))
                                            : numpy_module().attr("int32")(drawn);
}

inline bool truth(PyObject *x)
{
    const int value = PyObject_IsTrue(x);
    if (value < 0)
        throw py::error_already_set();
    return value != 0;
}

// ---- choice ----

struct population {
    py::object values;  // None for a population range(n)
    py::ssize_t n = 0;
};

// An integer a (a 0-d integer array too, as NumPy takes it) is range(a).
inline population population_of(py::handle a)
{
    const bool integer_array = py::isinstance<py::array>(a) &&
                               py::reinterpret_borrow<py::array>(a).ndim() == 0 &&
                               py::reinterpret_borrow<py::array>(a).dtype().kind() == 'i';
    if (is_integer(a) || integer_array) {
        const double n =
            index_value(integer_array ? a.attr("item")() : py::reinterpret_borrow<py::object>(a));
        variates::rules::check(variates::rules::rule::count, n, "a");
        return {py::none(), static_cast<py::ssize_t>(n)};
    }
    const py::array values(py::reinterpret_borrow<py::object>(a));
    if (values.ndim() < 1)
        fail("a must be an integer or at least one-dimensional");
    return {values, values.shape(0)};
}

// Without replacement and without p: an ordered sample of count indices,
// every subset equally likely, then a permutation of them, so that every
// order is equally likely too.
inline py::object distinct_uniform(variates::stream &stream, py::ssize_t n, py::ssize_t count)
{
    const composed_from &f = ordered_sample_family();
    const py::int_ population(n), taken(count);
    const py::object sample =
        draw_block(stream, f.family, f.arguments, {population.ptr(), taken.ptr(), nullptr});
    return sample.attr("take")(shuffled_indices(stream, static_cast<double>(count), "size"));
}

// Without replacement with p: count categories drawn one after another,
// each from the probabilities of the categories left (those not yet drawn
// and not of probability 0), renormalised to add up to 1.
inline py::object distinct_weighted(variates::stream &stream, const Reals &p, py::ssize_t count)
{
    std::vector<double> left(p.data(), p.data() + p.size());
    py::ssize_t possible = 0;
    for (double x : left)
        possible += x > 0;
    if (possible < count)
        fail("Fewer non-zero entries in p than size");
    py::array_t<std::int64_t> out = new_array<std::int64_t>({count});
    std::int64_t *drawn = out.mutable_data();
    std::vector<std::size_t> categories;
    std::vector<double> renormalised;
    library_calls calls(stream, false);
    for (py::ssize_t i = 0; i < count; ++i) {
        categories.clear();
        renormalised.clear();
        double total = 0.0;
        for (std::size_t k = 0; k < left.size(); ++k)
            if (left[k] > 0) {
                categories.push_back(k);
                total += left[k];
            }
        for (std::size_t k : categories)
            renormalised.push_back(left[k] / total);
        const variates::discrete_table table(renormalised.data(), renormalised.size());
        const std::size_t k = categories[static_cast<std::size_t>(table.draw() - 1)];
        drawn[i] = static_cast<std::int64_t>(k);
        left[k] = 0.0;
        calls.after(1.0);
    }
    return out;
}

inline py::object chosen_indices(variates::stream &stream, const population &from, PyObject *size,
                                 bool replace, PyObject *p)
{
    const Shape shape = size ? shape_of(size) : Shape{};
    const py::ssize_t count = element_count(shape);
    if (count == 0)
        return new_array<std::int64_t>(shape);
    if (from.n == 0)
        fail(from.values.is_none() ? "a must be a positive integer unless no samples are taken"
                                   : "a cannot be empty unless no samples are taken");
    Reals weights;
    if (p) {
        weights = Reals(real_view(p, "p"));
        if (weights.ndim() != 1)
            fail("p must be 1-dimensional");
        if (weights.size() != from.n)
            fail("a and p must have same size");
        variates::rules::probabilities(weights.data(), static_cast<std::size_t>(weights.size()),
                                       "p");
    }
    if (replace && p) {
        const composed_from &f = discrete_family();
        return draw_block(stream, f.family, f.arguments, {weights.ptr(), size});
    }
    if (replace) {
        const composed_from &f = integer_family();
        const py::int_ least(0), largest(from.n - 1);
        return draw_scalar(stream, f.family, f.arguments, {least.ptr(), largest.ptr(), size});
    }
    if (count > from.n)
        fail("Cannot take a larger sample than population when replace is False");
    const py::object drawn = p ? distinct_weighted(stream, weights, count)
                               : distinct_uniform(stream, from.n, count);
    if (!size)
        return drawn.attr("item")(0);
    py::tuple dimensions(shape.size());
    for (std::size_t i = 0; i < shape.size(); ++i)
        dimensions[i] = py::int_(shape[i]);
    return drawn.attr("reshape")(dimensions);
}

// choice(a, size=None, replace=True, p=None): elements of a (along its
// first axis) or of range(a).
inline py::object choice(variates::stream &stream, PyObject *a, PyObject *size, bool replace,
                         PyObject *p)
{
    const population from = population_of(a);
    const py::object indices = chosen_indices(stream, from, size, replace, p);
    if (from.values.is_none())
        return indices;
    return from.values.attr("take")(indices, py::arg("axis") = 0);
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_NUMPY_CALLS_HPP
