// NumPy's permutation(x) and shuffle(x), built on the table's permutation
// family: both draw the indices 0..n-1 in the library's shuffled order and
// move the values by them, so x[order] is what the C call would leave in
// x itself.
#ifndef VARIATES_PYTHON_SHUFFLING_HPP
#define VARIATES_PYTHON_SHUFFLING_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <vector>

#include "arrays.hpp"
#include "block_draws.hpp"
#include "library_calls.hpp"
#include "variates/families.hpp"

namespace variates_python {

inline const families::family &permutation_family()
{
    static const families::family *f = families::find("permutation");
    return *f;
}

// The indices 0..n-1 in the order one permutation draw gives them.
inline py::array_t<std::int64_t> shuffled_indices(variates::stream &stream, double n,
                                                  const char *name)
{
    const families::family &f = permutation_family();
    families::input in;
    in.given = true;
    in.value = n;
    in.name = name;
    const families::block b = f.prepare({&in, 1});
    refuse_long_draw(b.normals, name);
    return draw_integers(stream, f, b, concatenated({}, b.shape), 1);
}

// permutation(x): of range(x) for an integer, else a shuffled copy of x
// along its first axis.
inline py::object permutation(variates::stream &stream, py::handle x)
{
    if (is_integer(x))
        return shuffled_indices(stream, index_value(x), "x");
    const py::array values(py::reinterpret_borrow<py::object>(x));
    if (values.ndim() < 1)
        fail("x must be an integer or at least one-dimensional");
    return values.attr("take")(
        shuffled_indices(stream, static_cast<double>(values.shape(0)), "the length of x"),
        py::arg("axis") = 0);
}

// shuffle(x): x[i] = old x[order[i]] in place, for a writable array along
// its first axis or for a mutable sequence.
inline py::object shuffle(variates::stream &stream, py::handle x)
{
    if (py::isinstance<py::array>(x)) {
        const auto values = py::reinterpret_borrow<py::array>(x);
        if (!values.writeable())
            fail("x must be writable");
        if (values.ndim() < 1)
            fail("x must be at least one-dimensional");
        const py::object shuffled = values.attr("take")(
            shuffled_indices(stream, static_cast<double>(values.shape(0)), "the length of x"),
            py::arg("axis") = 0);
        values.attr("__setitem__")(py::ellipsis(), shuffled);
        return py::none();
    }
    if (!py::isinstance<py::sequence>(x) || py::isinstance<py::str>(x) ||
        !py::hasattr(x, "__setitem__"))
        throw py::type_error("x must be a NumPy array or a mutable sequence");
    const auto old =
        py::reinterpret_steal<py::list>(PySequence_List(x.ptr()));  // a copy, also of a list
    if (!old)
        throw py::error_already_set();
    const py::array_t<std::int64_t> order =
        shuffled_indices(stream, static_cast<double>(old.size()), "the length of x");
    const std::int64_t *from = order.data();
    for (std::size_t i = 0; i < old.size(); ++i)
        x.attr("__setitem__")(i, old[static_cast<std::size_t>(from[i])]);
    return py::none();
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_SHUFFLING_HPP
