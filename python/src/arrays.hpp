// Array plumbing of the bindings: sizes, conversions of array parameters,
// NumPy broadcasting, and fills that stay interruptible. Nothing here draws:
// the caller's draw function makes one C call per variate or block.
#ifndef VARIATES_PYTHON_ARRAYS_HPP
#define VARIATES_PYTHON_ARRAYS_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace variates_python {

namespace py = pybind11;

using Shape = std::vector<py::ssize_t>;
using Reals = py::array_t<double, py::array::c_style | py::array::forcecast>;
// Parameters that broadcast: float64 in any memory order (a broadcast view
// stays a view).
using Doubles = py::array_t<double, py::array::forcecast>;

[[noreturn]] inline void fail(const std::string &message)
{
    throw py::value_error(message);
}

[[noreturn]] inline void raise_current_error()
{
    throw py::error_already_set();
}

inline py::ssize_t element_count(const Shape &shape)
{
    py::ssize_t count = 1;
    for (py::ssize_t n : shape)
        if (__builtin_mul_overflow(count, n, &count))
            fail("size is too large");
    return count;
}

// An int argument (anything with __index__) as a long long; beyond that
// range ValueError, as for any value the C interface cannot take.
inline long long integer_of(py::handle x, const std::string &name)
{
    const auto index = py::reinterpret_steal<py::object>(PyNumber_Index(x.ptr()));
    if (!index)
        raise_current_error();
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow != 0)
        fail(name + " is too large");
    return value;
}

inline py::ssize_t dimension(py::handle item)
{
    const long long n = integer_of(item, "size");
    if (n > PY_SSIZE_T_MAX)
        fail("size is too large");
    if (n < 0)
        fail("negative dimensions are not allowed");
    return static_cast<py::ssize_t>(n);
}

// size: an int or a sequence of ints, as NumPy takes it.
inline Shape shape_of(const py::object &size)
{
    const bool array_of_sizes = py::isinstance<py::array>(size) && size.cast<py::array>().ndim() > 0;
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

inline Shape concatenated(Shape leading, const Shape &trailing)
{
    leading.insert(leading.end(), trailing.begin(), trailing.end());
    element_count(leading);
    return leading;
}

inline Shape shape_of(const py::array &array)
{
    return Shape(array.shape(), array.shape() + array.ndim());
}

inline py::object numpy(const char *name)
{
    return py::module_::import("numpy").attr(name);
}

// The values as a NumPy array without copying, refused unless they are real
// numbers (bool and integers convert).
inline py::array real_view(const py::object &values, const std::string &name)
{
    const py::array array(values);  // raises what NumPy raises for what it cannot take
    const char kind = array.dtype().kind();
    if (kind != 'f' && kind != 'i' && kind != 'u' && kind != 'b')
        throw py::type_error(name + " must hold real numbers, not " + py::str(array.dtype()).cast<std::string>());
    return array;
}

// A C-contiguous float64 copy (or the array itself when it is one). A copy
// that cannot be made raises the MemoryError NumPy reports.
inline Reals contiguous_reals(const py::array &array)
{
    return Reals(array);
}

// A broadcasting parameter: a Python number as it stands (the common case,
// and no array made), anything else as a float64 array, converted only when
// it is not one.
struct Parameter {
    double scalar = 0.0;
    std::optional<Doubles> array;
};

inline Parameter doubles(const py::object &values, const std::string &name)
{
    if (PyFloat_Check(values.ptr()))
        return {PyFloat_AS_DOUBLE(values.ptr()), std::nullopt};
    if (PyLong_Check(values.ptr())) {
        const double x = PyLong_AsDouble(values.ptr());
        if (!(x == -1.0 && PyErr_Occurred()))
            return {x, std::nullopt};
        PyErr_Clear();  // beyond a double: NumPy's conversion decides
    }
    return {0.0, Doubles(real_view(values, name))};
}

inline Shape shape_of(const Parameter &p)
{
    return p.array ? shape_of(*p.array) : Shape{};
}

inline Reals real_array(const py::object &values, const std::string &name, py::ssize_t ndim)
{
    const py::array array = real_view(values, name);
    if (array.ndim() != ndim)
        fail(name + " must have " + std::to_string(ndim) + " dimension" + (ndim == 1 ? "" : "s") + ", not " +
             std::to_string(array.ndim()));
    return contiguous_reals(array);
}

// A square n x n matrix of reals.
inline Reals square_matrix(const py::object &matrix, const std::string &name)
{
    Reals m = real_array(matrix, name, 2);
    if (m.shape(1) != m.shape(0))
        fail(name + " must be square");
    return m;
}

template <typename T> py::array_t<T> new_array(const Shape &shape)
{
    return py::array_t<T>(shape);
}

// Lets Ctrl-C through between the C calls of a long fill: KeyboardInterrupt
// (or whatever a signal handler raises) propagates as soon as the chunk in
// hand is drawn. The GIL stays held, as the one stream needs.
inline void interruption_point()
{
    if (PyErr_CheckSignals() != 0)
        raise_current_error();
}

// Calls draw(begin, end) over [0, count) in chunks of `chunk`, with an
// interruption point after each.
template <typename DrawRange> void in_chunks(py::ssize_t count, py::ssize_t chunk, DrawRange draw)
{
    for (py::ssize_t begin = 0; begin < count; begin += chunk) {
        const py::ssize_t end = count - begin < chunk ? count : begin + chunk;
        draw(begin, end);
        interruption_point();
    }
}

// The chunk for blocks of `cells` values: 16 blocks between interruption
// points (a block may take many draws: a reservoir sample one per index of
// its population), fewer for blocks of more than 256 values, at least one.
inline py::ssize_t blocks_per_chunk(py::ssize_t cells)
{
    const py::ssize_t by_size = cells > 0 ? 4096 / cells : 16;
    return by_size < 1 ? 1 : (by_size > 16 ? 16 : by_size);
}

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

// N parameter arrays walked in C order of a shape they broadcast to, one
// pointer per parameter (a stretched dimension has stride 0).
template <std::size_t N> class Broadcast {
public:
    Broadcast(const std::array<Parameter, N> &params, const Shape &shape) : shape_(shape), index_(shape.size(), 0)
    {
        strides_.resize(shape.size());
        for (std::size_t k = 0; k < N; ++k) {
            if (!params[k].array) {
                at_[k] = reinterpret_cast<const char *>(&params[k].scalar);
                continue;  // strides of 0
            }
            const Doubles &p = *params[k].array;
            at_[k] = reinterpret_cast<const char *>(p.data());
            const std::size_t offset = shape.size() - static_cast<std::size_t>(p.ndim());
            for (std::size_t d = 0; d < shape.size(); ++d) {
                const bool own = d >= offset && p.shape(static_cast<py::ssize_t>(d - offset)) != 1;
                strides_[d][k] = own ? p.strides(static_cast<py::ssize_t>(d - offset)) : 0;
            }
        }
    }

    std::array<double, N> values() const
    {
        std::array<double, N> v;
        for (std::size_t k = 0; k < N; ++k)
            v[k] = *reinterpret_cast<const double *>(at_[k]);
        return v;
    }

    // The next element in C order (the last index fastest).
    void next()
    {
        for (std::size_t d = shape_.size(); d-- > 0;) {
            for (std::size_t k = 0; k < N; ++k)
                at_[k] += strides_[d][k];
            if (++index_[d] < shape_[d])
                return;
            for (std::size_t k = 0; k < N; ++k)
                at_[k] -= strides_[d][k] * shape_[d];
            index_[d] = 0;
        }
    }

private:
    Shape shape_;
    Shape index_;
    std::vector<std::array<py::ssize_t, N>> strides_;
    std::array<const char *, N> at_{};
};

template <std::size_t N> Shape broadcast_shape(const std::array<Parameter, N> &params)
{
    Shape shape;
    for (const Parameter &p : params)
        shape = broadcast_together(shape, shape_of(p));
    return shape;
}

// size must hold the parameters' shape: broadcasting them to it.
inline void require_broadcastable(const Shape &params_shape, const Shape &size)
{
    if (params_shape.size() > size.size() || broadcast_together(params_shape, size) != size)
        fail("shape mismatch: the parameters cannot be broadcast to size");
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_ARRAYS_HPP
