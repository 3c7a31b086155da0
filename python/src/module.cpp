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
#include "generator.hpp"
#include "help_text.hpp"
#include "library_calls.hpp"
#include "numpy_calls.hpp"
#include "scalar_draws.hpp"
#include "seeding.hpp"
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
bool is_permutation(const families::family &f)
{
    return std::strcmp(f.name, "permutation") == 0;
}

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

py::object draw(variates::stream &stream, const families::family &f, const signature &s,
                const slots &given)
{
    if (is_permutation(f))
        return permutation(stream, given[0]);
    return f.scalar() ? draw_scalar(stream, f, s, given) : draw_block(stream, f, s, given);
}

// self: the Generator whose method this is, or the default generator the
// module's function is bound to.
template <std::size_t I>
PyObject *family_function(PyObject *self, PyObject *const *args, Py_ssize_t nargs,
                          PyObject *kwnames)
{
    return answer([&] {
        const binding &b = bindings()[I];
        return draw(stream_of(self), *b.family, b.arguments,
                    parse(b.arguments, args, nargs, kwnames));
    });
}

template <std::size_t... I>
constexpr auto family_functions(std::index_sequence<I...>)
{
    return std::array<_PyCFunctionFastWithKeywords, sizeof...(I)>{&family_function<I>...};
}

// ---- The functions Python alone has ----

// A function of Python's own: its signature (Python's name and its
// arguments) and the body that reads the parsed arguments.
#define OWN_FUNCTION(id, name, ...)                                                          \
    const signature &id##_arguments()                                                        \
    {                                                                                        \
        static const signature s = signature_of(name, __VA_ARGS__);                          \
        return s;                                                                            \
    }                                                                                        \
    py::object id##_body(PyObject *self, const slots &given);                                \
    PyObject *id##_function(PyObject *self, PyObject *const *args, Py_ssize_t nargs,         \
                            PyObject *kwnames)                                               \
    {                                                                                        \
        return answer(                                                                       \
            [&] { return id##_body(self, parse(id##_arguments(), args, nargs, kwnames)); }); \
    }                                                                                        \
    py::object id##_body([[maybe_unused]] PyObject *self, [[maybe_unused]] const slots &given)

// given[i], or nullptr where absent or None standing for absent.
PyObject *argument_at(const signature &s, const slots &given, std::size_t i)
{
    return present(s, given, i) ? given[i] : nullptr;
}

constexpr argument optional_none(const char *name)
{
    return {name, kOwn, "None", false, true};
}

OWN_FUNCTION(seed, "seed", {optional_none("seed")})
{
    reseed(self, seeding_of(given[0] == Py_None ? nullptr : given[0]));
    return py::none();
}

OWN_FUNCTION(get_state, "get_state", {})
{
    return state_of(self);
}

OWN_FUNCTION(set_state, "set_state", {{"state", kOwn}})
{
    restore_state(self, given[0]);
    return py::none();
}

OWN_FUNCTION(get_seed_seq, "get_seed_seq", {})
{
    return seed_seq_of(self);
}

OWN_FUNCTION(spawn, "spawn", {{"n_children", kOwn}})
{
    const py::object root = seed_seq_of(self);
    if (root.is_none())
        throw py::type_error("this Generator has no SeedSequence to spawn from");
    py::list children;
    for (py::handle child : root.attr("spawn")(py::reinterpret_borrow<py::object>(given[0])))
        children.append(new_generator(child));
    return children;
}

OWN_FUNCTION(shuffle, "shuffle", {{"x", kOwn}})
{
    return shuffle(stream_of(self), given[0]);
}

OWN_FUNCTION(integers, "integers",
             {{"low", kOwn},
              optional_none("high"),
              optional_none("size"),
              {"dtype", kOwn, "np.int64"},
              {"endpoint", kOwn, "False"}})
{
    const signature &s = integers_arguments();
    return integers_between(stream_of(self), given[0], argument_at(s, given, 1),
                            argument_at(s, given, 2), argument_at(s, given, 3),
                            given[4] && truth(given[4]), "integers");
}

OWN_FUNCTION(randint, "randint",
             {{"low", kOwn}, optional_none("high"), optional_none("size"), {"dtype", kOwn, "int"}})
{
    const signature &s = randint_arguments();
    return integers_between(stream_of(self), given[0], argument_at(s, given, 1),
                            argument_at(s, given, 2), argument_at(s, given, 3), false, "randint");
}

OWN_FUNCTION(choice, "choice",
             {{"a", kOwn}, optional_none("size"), {"replace", kOwn, "True"}, optional_none("p")})
{
    const signature &s = choice_arguments();
    return choice(stream_of(self), given[0], argument_at(s, given, 1), !given[2] || truth(given[2]),
                  argument_at(s, given, 3));
}

// The generator's pickled state: its stream's bytes and its SeedSequence.
OWN_FUNCTION(getstate, "__getstate__", {})
{
    return py::make_tuple(state_of(self), seed_seq_of(self));
}

OWN_FUNCTION(setstate, "__setstate__", {{"state", kOwn}})
{
    if (!PyTuple_Check(given[0]) || PyTuple_GET_SIZE(given[0]) != 2)
        throw py::type_error("a Generator's pickled state is a (bytes, SeedSequence) pair");
    const auto state = py::reinterpret_borrow<py::tuple>(given[0]);
    restore_state(self, state[0].ptr());
    py::object seed_seq = state[1];
    generator_object *g = generator_of(self);
    Py_XSETREF(g->seed_seq, seed_seq.is_none() ? nullptr : seed_seq.release().ptr());
    return py::none();
}

OWN_FUNCTION(default_rng, "default_rng", {optional_none("seed")})
{
    if (given[0] && is_generator(given[0]))
        return py::reinterpret_borrow<py::object>(given[0]);
    return new_generator(given[0] ? given[0] : Py_None);
}

OWN_FUNCTION(set_long_call_limit, "set_long_call_limit", {{"seconds", kOwn}})
{
    PyObject *seconds = given[0];
    double limit = HUGE_VAL;
    if (seconds != Py_None) {
        limit = PyFloat_AsDouble(seconds);
        if (limit == -1.0 && PyErr_Occurred())
            throw py::error_already_set();
        variates::rules::check(variates::rules::rule::rate, limit, "seconds");
    }
    const py::object previous = std::isinf(long_call_limit()) ? py::object(py::none())
                                                              : py::float_(long_call_limit());
    long_call_limit() = limit;
    return previous;
}

OWN_FUNCTION(table, "_families", {})
{
    py::list rows;
    for (const binding &b : bindings())
        if (b.family)
            rows.append(family_entry(*b.family, b.arguments));
    return rows;
}

OWN_FUNCTION(functions, "_functions", {})
{
    return function_rows();
}

#undef OWN_FUNCTION

// Where a function of Python's own goes.
enum class offered { both, generator, module };

struct own_function {
    const signature &arguments;
    _PyCFunctionFastWithKeywords call;
    offered where = offered::both;
};

// The definitions the methods and functions point to, never freed.
struct definition {
    PyMethodDef method{};
    std::string doc;
    offered where = offered::both;
};

std::vector<definition> &definitions()
{
    static auto *all = new std::vector<definition>();
    return *all;
}

PyMethodDef method_definition(const char *name, _PyCFunctionFastWithKeywords call, const char *doc)
{
    return {name, reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(call)),
            METH_FASTCALL | METH_KEYWORDS, doc};
}

void define_families()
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
        definitions().push_back(
            {method_definition(f.python, calls[i], b.doc.c_str()), {}, offered::both});
    }
}

// NumPy's legacy name for the random family.
void define_alias(const char *alias, const char *python_name)
{
    for (definition &d : definitions())
        if (std::strcmp(d.method.ml_name, python_name) == 0) {
            PyMethodDef method = d.method;
            method.ml_name = alias;
            definitions().push_back({method, {}, offered::both});
            return;
        }
}

void define_own_functions()
{
    const own_function own[] = {
        {seed_arguments(), seed_function},
        {get_state_arguments(), get_state_function},
        {set_state_arguments(), set_state_function},
        {get_seed_seq_arguments(), get_seed_seq_function},
        {spawn_arguments(), spawn_function},
        {shuffle_arguments(), shuffle_function},
        {integers_arguments(), integers_function},
        {randint_arguments(), randint_function},
        {choice_arguments(), choice_function},
        {getstate_arguments(), getstate_function, offered::generator},
        {setstate_arguments(), setstate_function, offered::generator},
        {default_rng_arguments(), default_rng_function, offered::module},
        {set_long_call_limit_arguments(), set_long_call_limit_function, offered::module},
        {table_arguments(), table_function, offered::module},
        {functions_arguments(), functions_function, offered::module},
    };
    for (const own_function &o : own) {
        const signature &s = o.arguments;
        definitions().push_back(
            {method_definition(s.function.c_str(), o.call, nullptr), help_text(s), o.where});
    }
    // Their docstrings now stay where they are: the list is complete.
    for (definition &d : definitions())
        if (!d.method.ml_doc)
            d.method.ml_doc = d.doc.c_str();
}

// The Generator type, with every definition offered on it as a method.
PyTypeObject *make_generator_type()
{
    static std::vector<PyMethodDef> methods;
    for (const definition &d : definitions())
        if (d.where != offered::module)
            methods.push_back(d.method);
    methods.push_back({});
    static PyGetSetDef attributes[] = {
        {"seed_seq", generator_seed_seq, nullptr, docs::seed_seq_attribute, nullptr},
        {},
    };
    static PyType_Slot slots[] = {
        {Py_tp_new, reinterpret_cast<void *>(generator_new)},
        {Py_tp_init, reinterpret_cast<void *>(generator_init)},
        {Py_tp_dealloc, reinterpret_cast<void *>(generator_dealloc)},
        {Py_tp_methods, methods.data()},
        {Py_tp_getset, attributes},
        {Py_tp_doc, const_cast<char *>(docs::generator)},
        {0, nullptr},
    };
    static PyType_Spec generator_type = {"variates._core.Generator",
                                         static_cast<int>(sizeof(generator_object)), 0,
                                         Py_TPFLAGS_DEFAULT, slots};
    auto *type = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&generator_type));
    if (!type)
        throw py::error_already_set();
    return type;
}

// The module's functions: the shared definitions bound to the default
// generator, the module's own bound to the module.
void add_functions(py::module_ &m, PyObject *default_generator)
{
    for (definition &d : definitions()) {
        if (d.where == offered::generator)
            continue;
        PyObject *self = d.where == offered::module ? m.ptr() : default_generator;
        const auto function = py::reinterpret_steal<py::object>(
            PyCFunction_NewEx(&d.method, self, m.attr("__name__").ptr()));
        if (!function)
            throw py::error_already_set();
        m.add_object(d.method.ml_name, function);
    }
}

}  // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = docs::module;
    m.attr("__version__") = VARIATES_VERSION_STRING;
    linalg_error() =
        py::object(py::module_::import("numpy.linalg").attr("LinAlgError")).release().ptr();
    seed_sequence_type() =
        py::object(py::module_::import("numpy.random").attr("SeedSequence")).release().ptr();
    define_families();
    define_alias("random_sample", "random");
    define_own_functions();
    generator_type() = make_generator_type();
    m.add_object("Generator", reinterpret_cast<PyObject *>(generator_type()));
    // An unseeded process draws from the operating system's entropy, as
    // NumPy's legacy functions and Python's random do.
    const py::object default_generator = new_generator(py::none());
    add_functions(m, default_generator.ptr());
    // A forked child starts a stream of its own, as Python's random does:
    // it is never a silent copy of its parent or of its siblings.
    py::module_::import("os").attr("register_at_fork")(py::arg("after_in_child") = m.attr("seed"));
}
