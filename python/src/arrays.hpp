// Array plumbing of the bindings: sizes, the conversion of array arguments
// to what the C++ layer may read, NumPy broadcasting and the walk over
// broadcast parameters. Nothing here draws.
#ifndef VARIATES_PYTHON_ARRAYS_HPP
#define VARIATES_PYTHON_ARRAYS_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace variates_python {

namespace py = pybind11;

using Shape = std::vector<py::ssize_t>;

// Every array handed to the C++ layer is float64 and aligned: NumPy hands
// out misaligned views (np.frombuffer(b, offset=1)), which are copied.
constexpr int kAligned = py::detail::npy_api::NPY_ARRAY_ALIGNED_;
// Vectors and matrices: C-contiguous as well, as the C functions read them.
using Reals = py::array_t<double, py::array::c_style | py::array::forcecast | kAligned>;
// Parameters that broadcast: any memory order, so that a broadcast view
// stays a view.
using Doubles = py::array_t<double, py::array::forcecast | kAligned>;

[[noreturn]] inline void fail(const std::string &message)
{
    throw py::value_error(message);
}

inline py::ssize_t element_count(const Shape &shape)
{
    py::ssize_t count = 1;
    for (py::ssize_t n : shape)
        if (__builtin_mul_overflow(count, n, &count))
            fail("size is too large");
    return count;
}

// An integer and not an array (a NumPy integer scalar is one).
inline bool is_integer(py::handle x)
{
    return !py::isinstance<py::array>(x) && PyIndex_Check(x.ptr());
}

// An integer argument (anything with __index__) as a double, for the rules
// of the table; one beyond 64 bits stands at 2^63, so that every range
// rule refuses it.
inline double index_value(py::handle x)
{
    const auto index = py::reinterpret_steal<py::object>(PyNumber_Index(x.ptr()));
    if (!index)
        throw py::error_already_set();
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow != 0)
        return overflow > 0 ? 9223372036854775808.0 : -9223372036854775808.0;
    return static_cast<double>(value);
}

inline py::ssize_t dimension(py::handle item)
{
    const auto index = py::reinterpret_steal<py::object>(PyNumber_Index(item.ptr()));
    if (!index)
        throw py::error_already_set();
    int overflow = 0;
    const long long n = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow > 0 || n > PY_SSIZE_T_MAX)
        fail("size is too large");
    if (overflow < 0 || n < 0)
        fail("negative dimensions are not allowed");
    return static_cast<py::ssize_t>(n);
}

// size: an int or a sequence of ints, as NumPy takes it.
inline Shape shape_of(py::handle size)
{
    const bool array_of_sizes = py::isinstance<py::array>(size) &&
                                py::reinterpret_borrow<py::array>(size).ndim() > 0;
    if (!array_of_sizes && PyIndex_Check(size.ptr()))
        return {dimension(size)};
    if (!py::isinstance<py::sequence>(size) || py::isinstance<py::str>(size))
        throw py::type_error("size must be None, an int or a tuple of ints");
    Shape shape;
    for (py::handle item : size)
        shape.push_back(dimension(item));
    element_count(shape);
    return shape;
}

inline Shape shape_of(const py::array &array)
{
    return Shape(array.shape(), array.shape() + array.ndim());
}

template <typename T>
py::array_t<T> new_array(const Shape &shape)
{
    return py::array_t<T>(shape);
}

// Where a fill's variates go: a new array of size's shape, or the caller's
// out= as NumPy's Generator takes it (C-contiguous, aligned, writable, of
// the result's dtype; with size as well, the two must agree).
struct result_spec {
    PyObject *size = nullptr;
    PyObject *out = nullptr;

    bool sized() const { return size || out; }

    Shape shape() const
    {
        if (!out)
            return shape_of(size);
        if (!py::isinstance<py::array>(out))
            throw py::type_error("out must be a NumPy array");
        const Shape shape = shape_of(py::reinterpret_borrow<py::array>(out));
        if (size && shape_of(size) != shape)
            fail("size must match out.shape when used together");
        return shape;
    }

    template <typename T>
    py::array_t<T> array(const Shape &shape) const
    {
        if (!out)
            return new_array<T>(shape);
        const auto given = py::reinterpret_borrow<py::array>(out);
        const py::dtype expected = py::dtype::of<T>();
        if (!given.dtype().equal(expected))
            throw py::type_error(
                "Supplied output array has the wrong type. Expected " +
                py::str(static_cast<const py::object &>(expected)).cast<std::string>() + ", got " +
                py::str(given.dtype()).cast<std::string>());
        constexpr int layout = py::array::c_style | kAligned;
        if ((given.flags() & layout) != layout || !given.writeable())
            fail("Supplied output array is not contiguous, writable or aligned.");
        return py::reinterpret_borrow<py::array_t<T>>(out);
    }
};

// dtype= of a float fill: float32 (true) or float64 (false), as NumPy's
// Generator takes them, else NumPy's TypeError.
inline bool single_precision(PyObject *dtype, const char *function)
{
    const py::dtype given = py::dtype::from_args(py::reinterpret_borrow<py::object>(dtype));
    if (given.equal(py::dtype::of<float>()))
        return true;
    if (given.equal(py::dtype::of<double>()))
        return false;
    throw py::type_error("Unsupported dtype " + py::repr(given).cast<std::string>() + " for " +
                         function);
}

inline Shape concatenated(Shape leading, const std::vector<std::size_t> &trailing)
{
    for (std::size_t n : trailing)
        leading.push_back(static_cast<py::ssize_t>(n));
    element_count(leading);
    return leading;
}

// The values as a NumPy array, refused unless they are real numbers (bool
// and integers convert).
inline py::array real_view(py::handle values, const char *name)
{
    const py::array view(py::reinterpret_borrow<py::object>(values));  // raises what NumPy raises
    const char kind = view.dtype().kind();
    if (kind != 'f' && kind != 'i' && kind != 'u' && kind != 'b')
        throw py::type_error(std::string(name) + " must hold real numbers, not " +
                             py::str(view.dtype()).cast<std::string>());
    return view;
}

// ---- Broadcasting ----

// Shapes broadcast together as NumPy does (aligned at the right, a
// dimension of 1 stretching), or ValueError.
inline Shape broadcast_together(const Shape &a, const Shape &b)
{
    Shape shape(a.size() > b.size() ? a : b);
    for (std::size_t i = 1; i <= a.size() && i <= b.size(); ++i) {
        const py::ssize_t x = a[a.size() - i], y = b[b.size() - i];
        if (x != y && x != 1 && y != 1)
            fail("shape mismatch: the parameters cannot be broadcast to a single shape");
        shape[shape.size() - i] = x == 1 ? y : x;
    }
    return shape;
}

// size must hold the parameters' shape: broadcasting them to it.
inline void require_broadcastable(const Shape &params_shape, const Shape &size)
{
    if (params_shape.size() > size.size() || broadcast_together(params_shape, size) != size)
        fail("shape mismatch: the parameters cannot be broadcast to size");
}

// The most arrays one walk reads: a scalar family's parameters.
constexpr std::size_t kMostWalked = 4;

// An array read as if broadcast to a shape: its data and, per dimension of
// the shape, its stride in bytes (0 where it is stretched or lacks the
// dimension).
struct strided {
    const char *data = nullptr;
    Shape strides;
};

inline strided broadcast_to(const Doubles &array, const Shape &shape)
{
    strided s{reinterpret_cast<const char *>(array.data()), Shape(shape.size(), 0)};
    const std::size_t offset = shape.size() - static_cast<std::size_t>(array.ndim());
    for (std::size_t d = offset; d < shape.size(); ++d) {
        const auto own = static_cast<py::ssize_t>(d - offset);
        if (array.shape(own) != 1)
            s.strides[d] = array.strides(own);
    }
    return s;
}

// Calls visit(at) for each element of shape in C order (the last index
// fastest), at[k] pointing at the element of arrays[k]; the innermost
// dimension is a plain loop.
template <typename Visit>
void walk(const Shape &shape, const std::vector<strided> &arrays, Visit visit)
{
    if (element_count(shape) == 0)
        return;
    const std::size_t m = arrays.size();
    std::array<const char *, kMostWalked> at{};
    for (std::size_t k = 0; k < m; ++k)
        at[k] = arrays[k].data;
    if (shape.empty()) {
        visit(at.data());
        return;
    }
    const std::size_t inner = shape.size() - 1;
    const py::ssize_t row = shape[inner];
    std::array<py::ssize_t, kMostWalked> step{};
    for (std::size_t k = 0; k < m; ++k)
        step[k] = arrays[k].strides[inner];
    Shape index(inner, 0);
    for (;;) {
        std::array<const char *, kMostWalked> p = at;
        for (py::ssize_t j = 0; j < row; ++j) {
            visit(p.data());
            for (std::size_t k = 0; k < m; ++k)
                p[k] += step[k];
        }
        std::size_t d = inner;
        for (;;) {  // the next row: an odometer over the outer dimensions
            if (d == 0)
                return;
            --d;
            for (std::size_t k = 0; k < m; ++k)
                at[k] += arrays[k].strides[d];
            if (++index[d] < shape[d])
                break;
            for (std::size_t k = 0; k < m; ++k)
                at[k] -= arrays[k].strides[d] * shape[d];
            index[d] = 0;
        }
    }
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_ARRAYS_HPP
