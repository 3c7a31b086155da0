// Block families: a vector, a matrix, a sample or a design per draw (or one
// number drawn from vector parameters). Each argument becomes the table's
// input for its kind; the family's prepare() checks them all and makes the
// draw, and the result is size + the shape of one draw, one draw per block
// in C order.
#ifndef VARIATES_PYTHON_BLOCK_DRAWS_HPP
#define VARIATES_PYTHON_BLOCK_DRAWS_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "arguments.hpp"
#include "arrays.hpp"
#include "library_calls.hpp"
#include "variates/families.hpp"
#include "variates/linalg.hpp"
#include "variates/stream.hpp"

namespace variates_python {

namespace block {

using families::family;
using families::input;
using families::kind;
using families::parameter;

// A family of K matrices (a mixture of multivariate normals) takes its
// vectors other than the probabilities as K x d rows.
inline bool takes_rows(const family &f)
{
    return std::any_of(f.parameters.begin(), f.parameters.end(),
                       [](const parameter &q) { return q.kind == kind::matrices; });
}

inline int first_vector(const family &f)
{
    for (std::size_t i = 0; i < f.parameters.size(); ++i)
        if (f.parameters[i].kind == kind::reals)
            return static_cast<int>(i);
    return -1;
}

[[noreturn]] inline void wrong_dimensions(const char *name, const char *expected, py::ssize_t ndim)
{
    fail(std::string(name) + " must have " + expected + ", not " + std::to_string(ndim));
}

// The inputs of one call, with the arrays they point into kept alive for
// the whole call: they last as long as the block, which may read them in
// place.
struct arguments {
    std::vector<input> inputs;
    std::vector<Reals> arrays;
    std::deque<std::vector<double>> repeated;
    PyObject *size = nullptr;
    bool return_factor = false;

    void read_number(const parameter &q, PyObject *value, input &in)
    {
        if (variates::rules::integral(q.rule)) {
            in.value = index_value(value);
            return;
        }
        in.value = PyFloat_AsDouble(value);
        if (in.value == -1.0 && PyErr_Occurred())
            throw py::error_already_set();
    }

    // The one flag Python offers is the Wishart factor's triangle.
    static void read_triangle(PyObject *value, input &in)
    {
        const auto text = py::reinterpret_borrow<py::object>(value);
        if (!py::isinstance<py::str>(text) ||
            (text.cast<std::string>() != "lower" && text.cast<std::string>() != "upper"))
            fail(std::string(in.name) + " must be 'lower' or 'upper'");
        in.value = text.cast<std::string>() == "upper" ? 1.0 : 0.0;
    }

    // NumPy's check_valid: NumPy warns and draws, raises or draws anyway from
    // a cov it cannot factor; this library cannot draw from one at all, and
    // refuses it whichever is asked.
    static void read_check_valid(PyObject *value)
    {
        for (const char *allowed : {"warn", "raise", "ignore"})
            if (PyUnicode_Check(value) && PyUnicode_CompareWithASCIIString(value, allowed) == 0)
                return;
        fail("check_valid must equal 'warn', 'raise', or 'ignore'");
    }

    // NumPy's broadcasting of a vector of one number: the same value for
    // each of the K components that the first vector gives.
    void repeat(input &in, const input &components)
    {
        repeated.emplace_back(components.count, in.values[0]);
        in.values = repeated.back().data();
        in.count = components.count;
    }

    void read_values(const family &f, std::size_t i, PyObject *value, input &in)
    {
        const parameter &q = f.parameters[i];
        arrays.emplace_back(real_view(value, in.name));
        const Reals &a = arrays.back();
        in.values = a.data();
        in.count = static_cast<std::size_t>(a.size());
        in.lasting = true;
        const py::ssize_t ndim = a.ndim();
        const int first = first_vector(f);
        switch (q.kind) {
        case kind::reals:
            if (takes_rows(f) && static_cast<int>(i) != first) {
                if (ndim != 2)
                    wrong_dimensions(in.name, "2 dimensions (K x d)", ndim);
                in.rows = static_cast<std::size_t>(a.shape(0));
                in.columns = static_cast<std::size_t>(a.shape(1));
            } else if (ndim > 1) {
                wrong_dimensions(in.name, "1 dimension", ndim);
            } else if (in.count == 1 && static_cast<int>(i) != first) {
                repeat(in, inputs[static_cast<std::size_t>(first)]);
            }
            return;
        case kind::matrix:
            if (ndim != 2)
                wrong_dimensions(in.name, "2 dimensions", ndim);
            in.rows = static_cast<std::size_t>(a.shape(0));
            in.columns = static_cast<std::size_t>(a.shape(1));
            return;
        case kind::matrices:
            if (ndim != 3)
                wrong_dimensions(in.name, "3 dimensions (K x d x d)", ndim);
            if (a.shape(1) != a.shape(2))
                fail(std::string(in.name) + " must hold square matrices");
            in.rows = in.columns = static_cast<std::size_t>(a.shape(1));
            return;
        default:
            return;
        }
    }

    arguments(const family &f, const signature &s, const slots &given) : inputs(f.parameters.size())
    {
        for (std::size_t i = 0; i < f.parameters.size(); ++i)
            inputs[i].name = f.parameters[i].python.name;  // nullptr where Python does not offer it
        for (std::size_t j = 0; j < s.arguments.size(); ++j) {
            if (!present(s, given, j))
                continue;
            const argument &a = s.arguments[j];
            if (a.parameter == kSize) {
                size = given[j];
            } else if (a.parameter == kCheckValid) {
                read_check_valid(given[j]);
            } else if (a.parameter == kReturnFactor) {
                const int truth = PyObject_IsTrue(given[j]);
                if (truth < 0)
                    throw py::error_already_set();
                return_factor = truth != 0;
            } else if (a.parameter >= 0) {
                read(f, static_cast<std::size_t>(a.parameter), given[j]);
            }
        }
    }

    void read(const family &f, std::size_t i, PyObject *value)
    {
        const parameter &q = f.parameters[i];
        input &in = inputs[i];
        in.given = true;
        switch (q.kind) {
        case kind::real:
        case kind::single:
            read_number(q, value, in);
            return;
        case kind::flag:
            read_triangle(value, in);
            return;
        case kind::reals:
        case kind::matrix:
        case kind::matrices:
            read_values(f, i, value, in);
            return;
        }
    }
};

inline void refuse_long(const family &f, const families::block &b, const std::vector<input> &inputs)
{
    if (b.cost_parameter < 0)
        return;
    const auto i = static_cast<std::size_t>(b.cost_parameter);
    refuse_long_draw(b.normals, inputs[i].name ? inputs[i].name : f.parameters[i].name);
}

inline py::object draw_reals(variates::stream &stream, const family &f, const families::block &b,
                             const Shape &shape, py::ssize_t count, bool with_factor)
{
    py::array_t<double> out = new_array<double>(shape);
    py::array_t<double> factors = with_factor ? new_array<double>(shape) : py::array_t<double>();
    const std::size_t cells = b.cells();
    const int d = f.symmetric_result ? static_cast<int>(b.shape[0]) : 0;
    double *x = out.mutable_data();
    double *c = with_factor ? factors.mutable_data() : nullptr;
    library_calls calls(stream, f.may_fail);
    for (py::ssize_t i = 0; i < count; ++i, x += cells) {
        if (c) {
            b.draw_with_factor(x, c);
            c += cells;
        } else {
            b.draw_reals(x);
        }
        if (f.symmetric_result)
            variates::linalg::mirror_lower_triangle(x, d);
        calls.after(b.normals);
    }
    if (with_factor)
        return py::make_tuple(out, factors);
    return out;
}

}  // namespace block

// count draws of integers (categories and indices from 0) in an int64
// array of the given shape.
inline py::array_t<std::int64_t> draw_integers(variates::stream &stream, const families::family &f,
                                               const families::block &b, const Shape &shape,
                                               py::ssize_t count)
{
    py::array_t<std::int64_t> out = new_array<std::int64_t>(shape);
    const std::size_t cells = b.cells();
    std::vector<int> drawn(std::max<std::size_t>(cells, 1));
    const int offset = f.counts_from_one ? 1 : 0;
    std::int64_t *x = out.mutable_data();
    library_calls calls(stream, f.may_fail);
    for (py::ssize_t i = 0; i < count; ++i) {
        b.draw_integers(drawn.data());
        for (std::size_t j = 0; j < cells; ++j)
            *x++ = drawn[j] - offset;
        calls.after(b.normals);
    }
    return out;
}

inline py::object draw_block(variates::stream &stream, const families::family &f,
                             const signature &s, const slots &given)
{
    block::arguments args(f, s, given);
    const families::block b = f.prepare(args.inputs);
    block::refuse_long(f, b, args.inputs);
    const Shape leading = args.size ? shape_of(args.size) : Shape{};
    const Shape shape = concatenated(leading, b.shape);
    const py::ssize_t count = element_count(leading);
    const py::object out =
        b.draw_integers
            ? py::object(draw_integers(stream, f, b, shape, count))
            : block::draw_reals(stream, f, b, shape, count, args.return_factor && f.factor_output);
    if (shape.empty())  // one number: a Python number, as in NumPy
        return out.attr("item")();
    return out;
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_BLOCK_DRAWS_HPP
