// The signature of a Python function and the reading of its arguments from
// a vectorcall, with NumPy's TypeError messages. A family's signature comes
// from the table: its parameters that Python offers by position, in the
// table's order, then size, then the keyword-only ones.
#ifndef VARIATES_PYTHON_ARGUMENTS_HPP
#define VARIATES_PYTHON_ARGUMENTS_HPP

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "variates/families.hpp"

namespace variates_python {

namespace py = pybind11;
namespace families = variates::families;

// What an argument is, besides a parameter of the table (its index).
enum python_only : int {
    kSize = -1,
    kReturnFactor = -2,
    kOwn = -3,
    kDtype = -4,
    kOut = -5,
    kCheckValid = -6
};

struct argument {
    const char *name;
    int parameter;                // the table's index, or a python_only
    const char *shown = nullptr;  // the default as the signature shows it; nullptr: required
    bool keyword_only = false;
    bool none_is_absent = false;  // None stands for not giving it
};

// The most arguments a function takes (the Wishart family's six).
constexpr std::size_t kMostArguments = 8;

struct signature {
    std::string function;
    std::vector<argument> arguments;  // those taken by position first
    std::size_t positional = 0;       // how many may come by position
    std::size_t required = 0;         // how many must be given (all by position)
};

// A signature of arguments in order: those before the first keyword-only
// one may come by position.
inline signature signature_of(std::string function, std::vector<argument> arguments)
{
    signature s{std::move(function), std::move(arguments)};
    for (const argument &a : s.arguments) {
        if (a.keyword_only)
            break;
        ++s.positional;
        s.required += a.shown == nullptr;
    }
    return s;
}

// The fills that NumPy's Generator offers in float32 and into out=, with
// dtype and out after size.
inline bool fills_float32(const families::family &f)
{
    for (const char *name : {"std_uniform", "std_normal", "std_exponential", "std_gamma"})
        if (std::strcmp(f.name, name) == 0)
            return true;
    return false;
}

// NumPy's multivariate_normal takes check_valid after size, before tol.
inline bool takes_check_valid(const families::family &f)
{
    return std::strcmp(f.name, "multivariate_normal") == 0;
}

// A family's signature. size comes after the positional parameters unless
// the function is NumPy's one-argument permutation(x); then the fills'
// dtype and out, check_valid and the parameters NumPy takes by position
// after size; return_factor is the last keyword of a family that can give
// its factor too.
inline signature signature_of(const families::family &f, bool takes_size)
{
    enum class place { before_size, after_size, keyword };
    std::vector<argument> arguments;
    const auto add = [&](place where) {
        for (std::size_t i = 0; i < f.parameters.size(); ++i) {
            const families::spelling &s = f.parameters[i].python;
            const place own = s.keyword_only ? place::keyword
                              : s.after_size ? place::after_size
                                             : place::before_size;
            if (s.name && own == where)
                arguments.push_back(
                    {s.name, static_cast<int>(i), s.shown, s.keyword_only, s.optional || s.shown});
        }
    };
    add(place::before_size);
    if (takes_size)
        arguments.push_back({"size", kSize, "None", false, true});
    if (fills_float32(f)) {
        arguments.push_back({"dtype", kDtype, "np.float64", false, true});
        arguments.push_back({"out", kOut, "None", false, true});
    }
    if (takes_check_valid(f))
        arguments.push_back({"check_valid", kCheckValid, "'warn'", false, true});
    add(place::after_size);
    add(place::keyword);
    if (f.factor_output)
        arguments.push_back({"return_factor", kReturnFactor, "False", true});
    return signature_of(f.python, std::move(arguments));
}

// The first line of the docstring: name(a, b=1.0, size=None, *, c=None).
inline std::string signature_line(const signature &s)
{
    std::string line = s.function + "(";
    for (std::size_t i = 0; i < s.arguments.size(); ++i) {
        const argument &a = s.arguments[i];
        if (i > 0)
            line += ", ";
        if (i == s.positional)
            line += "*, ";
        line += a.name;
        if (a.shown)
            line += std::string("=") + a.shown;
    }
    return line + ")";
}

// The arguments of one call in the signature's order, nullptr where not
// given (borrowed references).
using slots = std::array<PyObject *, kMostArguments>;

[[noreturn]] inline void wrong_count(const signature &s, const char *bound, std::size_t expected,
                                     Py_ssize_t given)
{
    throw py::type_error(s.function + "() takes " + bound + " " + std::to_string(expected) +
                         " positional argument" + (expected == 1 ? "" : "s") + " (" +
                         std::to_string(given) + " given)");
}

inline const char *count_bound(const signature &s, const char *otherwise)
{
    return s.required == s.positional ? "exactly" : otherwise;
}

inline std::size_t argument_named(const signature &s, PyObject *keyword)
{
    for (std::size_t i = 0; i < s.arguments.size(); ++i)
        if (PyUnicode_CompareWithASCIIString(keyword, s.arguments[i].name) == 0)
            return i;
    throw py::type_error(s.function + "() got an unexpected keyword argument '" +
                         py::str(keyword).cast<std::string>() + "'");
}

// Reads a vectorcall: nargs positional arguments, then one per name in
// kwnames.
inline slots parse(const signature &s, PyObject *const *args, Py_ssize_t nargs, PyObject *kwnames)
{
    slots given{};
    if (static_cast<std::size_t>(nargs) > s.positional)
        wrong_count(s, count_bound(s, "at most"), s.positional, nargs);
    for (Py_ssize_t i = 0; i < nargs; ++i)
        given[static_cast<std::size_t>(i)] = args[i];
    const Py_ssize_t keywords = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t k = 0; k < keywords; ++k) {
        PyObject *keyword = PyTuple_GET_ITEM(kwnames, k);
        const std::size_t i = argument_named(s, keyword);
        if (given[i])
            throw py::type_error(s.function + "() got multiple values for keyword argument '" +
                                 py::str(keyword).cast<std::string>() + "'");
        given[i] = args[nargs + k];
    }
    for (std::size_t i = 0; i < s.positional; ++i)
        if (!s.arguments[i].shown && !given[i])
            wrong_count(s, count_bound(s, "at least"), s.required, nargs);
    return given;
}

// Whether slot i holds a value: given, and not None where None stands for
// leaving it out.
inline bool present(const signature &s, const slots &given, std::size_t i)
{
    return given[i] && !(given[i] == Py_None && s.arguments[i].none_is_absent);
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_ARGUMENTS_HPP
