// variates_describe: writes the library's lists out once, for the build and
// for every script that needs them (scripts/generate.py, the benchmark
// report, the fuzz corpus): the exported functions of variates_functions.h
// and the family table of variates/families.hpp.
//
//   variates_describe --json             both lists as JSON
//   variates_describe --family-names     an X-macro header of the C++ names
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "variates.h"
#include "variates/families.hpp"
#include "variates_functions.h"

namespace {

namespace families = variates::families;

// One exported function as text. The pointers are to string literals made by the macro below, so a
// row owns nothing and can be built at compile time.
struct function_row {
    const char *name, *family, *kind;
};

// VARIATES_FUNCTIONS applies this to each of its entries and # turns the arguments into strings,
// so an entry added to the header reaches the JSON with no change here.
#define VARIATES_ROW(c_name, family, kind) {#c_name, #family, #kind},
constexpr function_row kFunctions[] = {VARIATES_FUNCTIONS(VARIATES_ROW)};
#undef VARIATES_ROW

// A null pointer becomes a bare null, which keeps an absent text apart from an empty one. Quotes
// and backslashes are the characters escaped, so a"b is written "a\"b"; table texts must hold no
// line breaks or other control characters.
std::string quoted(const char *text)
{
    if (!text)
        return "null";
    std::string out = "\"";
    for (const char *c = text; *c; ++c) {
        if (*c == '"' || *c == '\\')
            out += '\\';
        out += *c;
    }
    return out + "\"";
}

std::string number(double x)
{
    // JSON has no literal for infinity, so a reader must accept the strings "inf" and "-inf" where
    // a number is expected.
    if (std::isinf(x))
        return x > 0 ? "\"inf\"" : "\"-inf\"";
    char text[32];
    // Seventeen significant digits let a double read back to the same value. The longest result,
    // such as -1.7976931348623157e+308, has 24 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

const char *rule_name(variates::rules::rule r)
{
    using variates::rules::rule;
    // With no default case, a compiler that warns about unhandled enumerators points here when a
    // rule is added. The scripts read these strings, so renaming one changes the output format.
    switch (r) {
    case rule::none:
        return "none";
    case rule::number:
        return "number";
    case rule::finite:
        return "finite";
    case rule::end:
        return "end";
    case rule::positive:
        return "positive";
    case rule::rate:
        return "rate";
    case rule::non_negative:
        return "non_negative";
    case rule::probability:
        return "probability";
    case rule::success_probability:
        return "success_probability";
    case rule::whole_int:
        return "whole_int";
    case rule::count:
        return "count";
    case rule::positive_count:
        return "positive_count";
    case rule::poisson_mean:
        return "poisson_mean";
    case rule::seed:
        return "seed";
    case rule::whole:
        return "whole";
    }
    // Reached when r matches none of the cases above; the JSON stays well formed, with an empty
    // rule.
    return "";
}

const char *relation_name(variates::rules::relation r)
{
    using variates::rules::relation;
    switch (r) {
    case relation::ordered:
        return "ordered";
    case relation::increasing:
        return "increasing";
    case relation::truncation:
        return "truncation";
    case relation::within:
        return "within";
    }
    return "";
}

const char *conversion_name(families::conversion c)
{
    switch (c) {
    case families::conversion::none:
        return "none";
    case families::conversion::reciprocal:
        return "reciprocal";
    case families::conversion::mean_to_probability:
        return "mean_to_probability";
    }
    return "";
}

// A front end that does not take the parameter has a null name, and then the whole object is null
// rather than an object of null fields.
std::string spelling(const families::spelling &s)
{
    if (!s.name)
        return "null";
    return "{\"name\": " + quoted(s.name) + ", \"shown\": " + quoted(s.shown) +
           ", \"optional\": " + (s.optional ? "true" : "false") +
           ", \"keyword_only\": " + (s.keyword_only ? "true" : "false") +
           ", \"after_size\": " + (s.after_size ? "true" : "false") +
           ", \"alias\": " + quoted(s.alias) + "}";
}

// Writes one element of a family's "parameters" array. The caller passes last because JSON allows
// no comma after the final element. The strings behind each c_str() are temporaries that live
// until the whole printf statement ends, so they must stay inside the call.
void print_parameter(const families::parameter &p, bool last)
{
    // The test asks whether a fallback is present, not whether it is nonzero: a fallback of 0
    // prints as 0, and a missing one as null.
    std::printf("        {\"name\": %s, \"kind\": \"%s\", \"rule\": \"%s\", \"fallback\": %s,\n",
                quoted(p.name).c_str(), families::kind_name(p.kind), rule_name(p.rule),
                p.fallback ? number(*p.fallback).c_str() : "null");
    std::printf("         \"tool\": %s,\n         \"python\": %s,\n         \"r\": %s,\n",
                spelling(p.tool).c_str(), spelling(p.python).c_str(), spelling(p.r).c_str());
    std::printf("         \"help\": %s, \"stands_for\": %d, \"convert\": \"%s\"}%s\n",
                quoted(p.help).c_str(), p.stands_for, conversion_name(p.convert), last ? "" : ",");
}

void print_family(const families::family &f, bool last)
{
    std::printf("    {\"name\": %s, \"tool\": %s, \"python\": %s, \"r\": %s,\n",
                quoted(f.name).c_str(), quoted(f.tool).c_str(), quoted(f.python).c_str(),
                quoted(f.r).c_str());
    std::printf("     \"summary\": %s, \"c_functions\": %s,\n", quoted(f.summary).c_str(),
                quoted(f.c_functions).c_str());
    std::printf(
        "     \"type\": \"%s\", \"scalar\": %s, \"counts_from_one\": %s, \"symmetric_result\": %s,"
        " \"may_fail\": %s, \"factor_output\": %s,\n",
        f.type == families::result_type::integer ? "integer" : "real",
        f.scalar() ? "true" : "false", f.counts_from_one ? "true" : "false",
        f.symmetric_result ? "true" : "false", f.may_fail ? "true" : "false",
        f.factor_output ? "true" : "false");
    std::printf("     \"dimensions\": %d, \"count_name\": %s, \"composed\": %s, \"relations\": [",
                f.dimensions, quoted(f.r_count).c_str(), f.composed ? "true" : "false");
    // The separator goes before each element but the first, so an empty list prints as [].
    for (std::size_t i = 0; i < f.relations.size(); ++i)
        std::printf("%s{\"relation\": \"%s\", \"first\": %d, \"second\": %d, \"plus\": %d}",
                    i ? ", " : "", relation_name(f.relations[i].relation), f.relations[i].first,
                    f.relations[i].second, f.relations[i].plus);
    std::printf("],\n     \"parameters\": [\n");
    // Comparing i + 1 with the size avoids size() - 1, which would wrap around for a family
    // without parameters.
    for (std::size_t i = 0; i < f.parameters.size(); ++i)
        print_parameter(f.parameters[i], i + 1 == f.parameters.size());
    std::printf("     ]}%s\n", last ? "" : ",");
}

void print_json()
{
    std::printf("{\"version\": \"%s\",\n \"functions\": [\n", VARIATES_VERSION_STRING);
    const std::size_t functions = sizeof kFunctions / sizeof kFunctions[0];
    // These strings are printed without quoted(), so the entries of VARIATES_FUNCTIONS must need
    // no escaping.
    for (std::size_t i = 0; i < functions; ++i)
        std::printf("    {\"name\": \"%s\", \"family\": \"%s\", \"kind\": \"%s\"}%s\n",
                    kFunctions[i].name, kFunctions[i].family, kFunctions[i].kind,
                    i + 1 == functions ? "" : ",");
    std::printf(" ],\n \"families\": [\n");
    const std::size_t count = std::size(families::kFamilies);
    for (std::size_t i = 0; i < count; ++i)
        print_family(families::kFamilies[i], i + 1 == count);
    std::printf(" ]}\n");
}

// Builds one macro spread over continued lines. Each entry first ends the line before it with a
// backslash, so the last entry has none and the closing newline ends the definition. Names go out
// bare, as they become C++ tokens where X is expanded.
void print_family_names()
{
    std::printf(
        "// Written by variates_describe --family-names: the C++ names of the family table.\n");
    std::printf("#define VARIATES_FAMILY_NAMES(X)");
    for (const families::family &f : families::kFamilies)
        std::printf(" \\\n    X(%s)", f.name);
    std::printf("\n");
}

}  // namespace

int main(int argc, char **argv)
{
    // Any other number of arguments becomes an empty string, which matches neither option and
    // leads to the usage message and status 2.
    const std::string what = argc == 2 ? argv[1] : "";
    if (what == "--json") {
        print_json();
    } else if (what == "--family-names") {
        print_family_names();
    } else {
        std::fprintf(stderr, "usage: variates_describe --json | --family-names\n");
        return 2;
    }
    // The printf results are not checked on the way. Buffered output may fail only when flushed,
    // and ferror remembers an earlier failure, so a list cut short by a full disk ends with status
    // 1 and a build can notice.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
