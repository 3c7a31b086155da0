// Scalar families: one number per draw. Their parameters broadcast as
// NumPy's do; every combination is checked by the table before anything
// is drawn, then each element of the result is one draw, in C order, with
// the parameters broadcast to it. The fills NumPy's Generator offers in
// float32 (random, standard_normal, standard_exponential, standard_gamma)
// round each float64 variate to float32, and may write into out=.
#ifndef VARIATES_PYTHON_SCALAR_DRAWS_HPP
#define VARIATES_PYTHON_SCALAR_DRAWS_HPP

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "arguments.hpp"
#include "arrays.hpp"
#include "library_calls.hpp"
#include "variates/families.hpp"
#include "variates/stream.hpp"

namespace variates_python {

namespace scalar {

using families::family;
constexpr auto kPython = families::front_end::python;

constexpr bool parameters_fit_a_walk()
{
    for (const family &f : families::kFamilies)
        if (f.draw && f.parameters.size() > kMostWalked)
            return false;
    return true;
}
static_assert(parameters_fit_a_walk(), "a scalar family has more parameters than one walk reads");

// The parameters of one call: numbers as they stand (the common case, no
// array made), arrays as aligned float64 views, read element by element.
struct parameters {
    std::array<double, kMostWalked> values{};
    std::array<bool, kMostWalked> given{};
    std::vector<Doubles> arrays;
    std::vector<std::size_t> gives;  // the parameter each array gives
    Shape shape;                     // the arrays' broadcast shape

    families::element element() const { return {values.data(), given.data()}; }

    void read(std::size_t i, PyObject *value, const char *name)
    {
        given[i] = true;
        if (PyFloat_Check(value)) {
            values[i] = PyFloat_AS_DOUBLE(value);
            return;
        }
        if (PyLong_Check(value)) {
            values[i] = PyLong_AsDouble(value);
            if (!(values[i] == -1.0 && PyErr_Occurred()))
                return;
            PyErr_Clear();  // beyond a double: NumPy's conversion decides
        }
        Doubles array(real_view(value, name));
        if (array.ndim() == 0) {
            values[i] = *array.data();
            return;
        }
        shape = broadcast_together(shape, shape_of(array));
        arrays.push_back(std::move(array));
        gives.push_back(i);
    }

    // The values of the element the walk is at.
    void gather(const char *const *at)
    {
        for (std::size_t k = 0; k < arrays.size(); ++k)
            values[gives[k]] = *reinterpret_cast<const double *>(at[k]);
    }

    std::vector<strided> broadcast(const Shape &to) const
    {
        std::vector<strided> walked;
        for (const Doubles &array : arrays)
            walked.push_back(broadcast_to(array, to));
        return walked;
    }
};

inline double cost_of(const family &f, const double *resolved)
{
    return f.cost ? f.cost(resolved) : 1.0;
}

// Checks one combination of the parameters, and that one draw with it is
// not too long to make.
inline void check(const family &f, const parameters &p, double *resolved)
{
    families::check(f, p.element(), kPython, resolved);
    if (f.cost)
        refuse_long_draw(f.cost(resolved),
                         f.parameters[static_cast<std::size_t>(f.cost_parameter)].python.name);
}

// size None: a Python number, of the float32 value for dtype=np.float32
// as NumPy gives it.
template <typename T>
py::object one_draw(variates::stream &stream, const family &f, const double *resolved)
{
    library_calls calls(stream, f.may_fail);
    const double x = f.draw(resolved);
    calls.after(cost_of(f, resolved));
    if constexpr (std::is_floating_point_v<T>)
        return py::float_(static_cast<T>(x));
    else
        return py::int_(static_cast<long long>(x));
}

template <typename T>
py::object fill(variates::stream &stream, const family &f, const double *resolved,
                py::array_t<T> out)
{
    T *data = out.mutable_data();
    const py::ssize_t count = out.size();
    const double cost = cost_of(f, resolved);
    library_calls calls(stream, f.may_fail);
    for (py::ssize_t i = 0; i < count; ++i) {
        data[i] = static_cast<T>(f.draw(resolved));
        calls.after(cost);
    }
    return out;
}

// The slots of the resolved values that change from element to element:
// those of the parameters given as arrays and of those they stand for.
inline std::vector<std::size_t> varying_slots(const family &f, const parameters &p)
{
    std::vector<std::size_t> slots;
    for (std::size_t i : p.gives) {
        slots.push_back(i);
        if (f.parameters[i].stands_for >= 0)
            slots.push_back(static_cast<std::size_t>(f.parameters[i].stands_for));
    }
    return slots;
}

// Whether the one parameter that varies needs only its own rule checked
// for each element once the first element has been checked whole: it
// stands for no other, no relation involves it and no draw's cost depends
// on it, so the other parameters' checks give the same answer every time.
inline bool checked_alone(const family &f, std::size_t slot)
{
    const int index = static_cast<int>(slot);
    if (f.cost || f.parameters[slot].stands_for >= 0)
        return false;
    for (const families::relation_row &r : f.relations)
        if (r.first == index || r.second == index || r.plus == index)
            return false;
    return true;
}

// One array parameter and no size beyond its shape (normal(loc=array)): the
// check of each element leaves the one value that varies in the element's
// place in the result, where its draw reads it and writes the variate, so
// that the draws need no second walk.
template <typename T>
py::object fill_in_place(variates::stream &stream, const family &f, parameters &p,
                         py::array_t<T> out, std::size_t slot)
{
    static_assert(sizeof(T) == sizeof(double),
                  "a result element holds a resolved value until its draw");
    double resolved[kMostWalked];
    T *data = out.mutable_data();
    const families::parameter &varying = f.parameters[slot];
    const bool alone = checked_alone(f, slot);
    bool first = true;
    walk(p.shape, p.broadcast(p.shape), [&](const char *const *at) {
        if (alone && !first) {
            const double x = *reinterpret_cast<const double *>(at[0]);
            variates::rules::check(varying.rule, x, families::spelled(varying, kPython));
            std::memcpy(data++, &x, sizeof(double));
            return;
        }
        first = false;
        p.gather(at);
        check(f, p, resolved);
        std::memcpy(data++, &resolved[slot], sizeof(double));
    });
    data = out.mutable_data();
    const families::scalar_draw draw = f.draw;
    const py::ssize_t count = out.size();
    library_calls calls(stream, f.may_fail);
    for (py::ssize_t i = 0; i < count;
         ++i) {  // every other slot holds what every element resolved it to
        std::memcpy(&resolved[slot], data + i, sizeof(double));
        data[i] = static_cast<T>(draw(resolved));
        calls.after(f.cost ? f.cost(resolved) : 1.0);
    }
    return out;
}

// The result is allocated before the checks, so that a size that cannot be
// held fails at once.
template <typename T>
py::object fill_broadcast(variates::stream &stream, const family &f, parameters &p,
                          const result_spec &result)
{
    Shape shape = p.shape;
    if (result.sized()) {
        shape = result.shape();
        require_broadcastable(p.shape, shape);
    }
    py::array_t<T> out = result.array<T>(shape);
    const std::vector<std::size_t> varying = varying_slots(f, p);
    if constexpr (sizeof(T) == sizeof(double))
        if (shape == p.shape && varying.size() == 1)
            return fill_in_place<T>(stream, f, p, std::move(out), varying[0]);
    double resolved[kMostWalked];
    walk(p.shape, p.broadcast(p.shape), [&](const char *const *at) {
        p.gather(at);
        check(f, p, resolved);
    });
    T *data = out.mutable_data();
    const families::scalar_draw draw = f.draw;
    library_calls calls(stream, f.may_fail);
    walk(shape, p.broadcast(shape), [&](const char *const *at) {
        p.gather(at);
        families::resolve(f, p.element(), resolved);
        *data++ = static_cast<T>(draw(resolved));
        calls.after(f.cost ? f.cost(resolved) : 1.0);
    });
    return out;
}

template <typename T>
py::object draw_as(variates::stream &stream, const family &f, parameters &p,
                   const result_spec &result)
{
    if (!p.arrays.empty())
        return fill_broadcast<T>(stream, f, p, result);
    double resolved[kMostWalked];
    check(f, p, resolved);
    if (!result.sized())
        return one_draw<T>(stream, f, resolved);
    return fill<T>(stream, f, resolved, result.array<T>(result.shape()));
}

}  // namespace scalar

inline py::object draw_scalar(variates::stream &stream, const families::family &f,
                              const signature &s, const slots &given)
{
    scalar::parameters p;
    result_spec result;
    PyObject *dtype = nullptr;
    for (std::size_t j = 0; j < s.arguments.size(); ++j) {
        if (!present(s, given, j))
            continue;
        const argument &a = s.arguments[j];
        if (a.parameter >= 0)
            p.read(static_cast<std::size_t>(a.parameter), given[j], a.name);
        else if (a.parameter == kSize)
            result.size = given[j];
        else if (a.parameter == kDtype)
            dtype = given[j];
        else if (a.parameter == kOut)
            result.out = given[j];
    }
    if (f.type == families::result_type::integer)
        return scalar::draw_as<std::int64_t>(stream, f, p, result);
    if (dtype && single_precision(dtype, f.python))
        return scalar::draw_as<float>(stream, f, p, result);
    return scalar::draw_as<double>(stream, f, p, result);
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_SCALAR_DRAWS_HPP
