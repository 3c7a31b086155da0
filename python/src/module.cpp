// Python bindings of the variates library, made from the family table
// (variates/families.hpp): one function per family, with NumPy's names and
// meanings where NumPy has them. Every variate is one call of the C
// function, made in C order of the result, so a seed gives the same stream
// here as in the C loop that makes the same calls. The table's rules check
// every parameter before anything is drawn: a call that raises ValueError
// or TypeError has consumed nothing. The GIL stays held, which serialises
// the calls as the one process-wide stream needs.
//
// The functions are plain vectorcall functions that read their own
// arguments (arguments.hpp), so that a scalar call costs little more than
// its draw.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "arguments.hpp"
#include "arrays.hpp"
#include "block_draws.hpp"
#include "docstrings.hpp"
#include "errors.hpp"
#include "help_text.hpp"
#include "library_calls.hpp"
#include "scalar_draws.hpp"
#include "shuffling.hpp"
#include "table.hpp"
#include "variates.h"
#include "variates/families.hpp"
#include "variates/rules.hpp"

namespace py = pybind11;
namespace families = variates::families;
using namespace variates_python;

namespace {

constexpr std::size_t kFamilyCount = std::size(families::kFamilies);

// NumPy's permutation takes its one argument x and no size.
bool is_permutation(const families::family &f) { return std::strcmp(f.name, "permutation") == 0; }

struct binding {
    const families::family *family = nullptr;
    signature arguments;
    std::string doc;
};

// Built once when the module loads and never freed: the functions keep
// pointers to the names and docstrings.
std::vector<binding> &bindings()
{
    static auto *all = new std::vector<binding>(kFamilyCount);
    return *all;
}

py::object draw(const families::family &f, const signature &s, const slots &given)
{
    if (is_permutation(f))
        return permutation(given[0]);
    return f.scalar() ? draw_scalar(f, s, given) : draw_block(f, s, given);
}

template <std::size_t I> PyObject *family_function(PyObject *, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    return answer([&] {
        const binding &b = bindings()[I];
        return draw(*b.family, b.arguments, parse(b.arguments, args, nargs, kwnames));
    });
}

template <std::size_t... I> constexpr auto family_functions(std::index_sequence<I...>)
{
    return std::array<_PyCFunctionFastWithKeywords, sizeof...(I)>{&family_function<I>...};
}

// ---- The functions Python alone has ----

const signature &seed_arguments()
{
    static const signature s = signature_of("seed", {{"seed", kOwn}});
    return s;
}

PyObject *seed(PyObject *, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    return answer([&] {
        const slots given = parse(seed_arguments(), args, nargs, kwnames);
        const double value = index_value(given[0]);
        variates::rules::check(variates::rules::rule::seed, value, "seed");
        library_calls calls(false);
        setseedrng(variates::rules::seed_bits(value));
        return py::none();
    });
}

const signature &shuffle_arguments()
{
    static const signature s = signature_of("shuffle", {{"x", kOwn}});
    return s;
}

PyObject *shuffle_function(PyObject *, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    return answer([&] { return shuffle(parse(shuffle_arguments(), args, nargs, kwnames)[0]); });
}

const signature &limit_arguments()
{
    static const signature s = signature_of("set_long_call_limit", {{"seconds", kOwn}});
    return s;
}

py::object seconds_or_none(double seconds) { return std::isinf(seconds) ? py::object(py::none()) : py::float_(seconds); }

PyObject *set_long_call_limit(PyObject *, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    return answer([&] {
        PyObject *seconds = parse(limit_arguments(), args, nargs, kwnames)[0];
        double limit = HUGE_VAL;
        if (seconds != Py_None) {
            limit = PyFloat_AsDouble(seconds);
            if (limit == -1.0 && PyErr_Occurred())
                throw py::error_already_set();
            variates::rules::check(variates::rules::rule::rate, limit, "seconds");
        }
        const py::object previous = seconds_or_none(long_call_limit());
        long_call_limit() = limit;
        return previous;
    });
}

const signature &families_arguments()
{
    static const signature s = signature_of("_families", {});
    return s;
}

PyObject *families_function(PyObject *, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    return answer([&] {
        parse(families_arguments(), args, nargs, kwnames);
        py::list rows;
        for (const binding &b : bindings())
            if (b.family)
                rows.append(family_entry(*b.family, b.arguments));
        return rows;
    });
}

struct own_function {
    const signature &arguments;
    _PyCFunctionFastWithKeywords call;
    bool documented = true;
};

// The definitions the function objects point to: one per family and one per
// function of Python's own.
PyMethodDef *definitions()
{
    static auto *all = new std::array<PyMethodDef, kFamilyCount + 4>{};
    return all->data();
}

std::vector<std::string> &own_docs()
{
    static auto *all = new std::vector<std::string>();
    return *all;
}

void add_function(py::module_ &m, PyMethodDef &definition, const char *name, _PyCFunctionFastWithKeywords call,
                  const char *doc)
{
    definition.ml_name = name;
    definition.ml_meth = reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(call));
    definition.ml_flags = METH_FASTCALL | METH_KEYWORDS;
    definition.ml_doc = doc;
    const auto function =
        py::reinterpret_steal<py::object>(PyCFunction_NewEx(&definition, m.ptr(), m.attr("__name__").ptr()));
    if (!function)
        throw py::error_already_set();
    m.add_object(name, function);
}

void add_families(py::module_ &m)
{
    static constexpr auto calls = family_functions(std::make_index_sequence<kFamilyCount>{});
    for (std::size_t i = 0; i < kFamilyCount; ++i) {
        const families::family &f = families::kFamilies[i];
        if (!f.python)
            continue;
        binding &b = bindings()[i];
        b.family = &f;
        b.arguments = signature_of(f, !is_permutation(f));
        b.doc = help_text(f, b.arguments);
        add_function(m, definitions()[i], f.python, calls[i], b.doc.c_str());
    }
}

void add_own_functions(py::module_ &m)
{
    const own_function own[] = {
        {seed_arguments(), seed},
        {shuffle_arguments(), shuffle_function},
        {limit_arguments(), set_long_call_limit},
        {families_arguments(), families_function, false},
    };
    own_docs().reserve(std::size(own));
    for (std::size_t i = 0; i < std::size(own); ++i) {
        const signature &s = own[i].arguments;
        own_docs().push_back(own[i].documented ? help_text(s) : signature_line(s) + "\n\nThe family table, as dicts.");
        add_function(m, definitions()[kFamilyCount + i], s.function.c_str(), own[i].call, own_docs().back().c_str());
    }
}

}  // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = docs::module;
    m.attr("__version__") = VARIATES_VERSION_STRING;
    linalg_error() = py::object(py::module_::import("numpy.linalg").attr("LinAlgError")).release().ptr();
    add_families(m);
    add_own_functions(m);
}
