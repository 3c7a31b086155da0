// The family table as the module offers it to Python (_core._families()):
// one dict per family with its names, flags, Python signature and
// parameters, for the tests and for anyone who wants to list what the
// package draws.
#ifndef VARIATES_PYTHON_TABLE_HPP
#define VARIATES_PYTHON_TABLE_HPP

#include <pybind11/pybind11.h>

#include "arguments.hpp"
#include "docstrings.hpp"
#include "variates/families.hpp"
#include "variates_functions.h"

namespace variates_python {

inline py::object text_or_none(const char *text)
{
    return text ? py::object(py::str(text)) : py::object(py::none());
}

inline py::dict parameter_entry(const families::parameter &q)
{
    py::dict entry;
    entry["name"] = q.name;
    entry["python"] = text_or_none(q.python.name);
    entry["shown"] = text_or_none(q.python.shown);
    entry["optional"] = q.python.optional;
    entry["keyword_only"] = q.python.keyword_only;
    entry["kind"] = families::kind_name(q.kind);
    entry["help"] = q.help;
    entry["fallback"] = q.fallback ? py::object(py::float_(*q.fallback)) : py::object(py::none());
    entry["stands_for"] = q.stands_for;
    entry["integral"] = variates::rules::integral(q.rule);
    return entry;
}

inline py::dict family_entry(const families::family &f, const signature &s)
{
    py::dict entry;
    entry["name"] = f.name;
    entry["python"] = text_or_none(f.python);
    entry["summary"] = families::describe(f, families::front_end::python);
    entry["signature"] = signature_line(s);
    entry["c_functions"] = f.c_functions;
    entry["type"] = f.type == families::result_type::integer ? "integer" : "real";
    entry["scalar"] = f.scalar();
    entry["dimensions"] = f.dimensions;
    entry["counts_from_one"] = f.counts_from_one;
    entry["symmetric_result"] = f.symmetric_result;
    entry["may_fail"] = f.may_fail;
    entry["factor_output"] = f.factor_output;
    entry["composed"] = f.composed;
    entry["prose"] = text_or_none(docs::prose_of(f.name));
    py::list parameters;
    for (const families::parameter &q : f.parameters)
        parameters.append(parameter_entry(q));
    entry["parameters"] = parameters;
    return entry;
}

// The library's function list, (name, family, kind) in the header's order.
inline py::list function_rows()
{
    py::list rows;
#define VARIATES_ROW(c_name, family, kind) rows.append(py::make_tuple(#c_name, #family, #kind));
    VARIATES_FUNCTIONS(VARIATES_ROW)
#undef VARIATES_ROW
    return rows;
}

}  // namespace variates_python

#endif  // VARIATES_PYTHON_TABLE_HPP
