// The one routine behind every R function made from the family table:
//
//   .External(C_vr_draw, "<family>", stream, n, <its R arguments in the table's order>)
//
// stream is the stream to draw from (NULL: the default). n is the number of
// draws (as stats reads it; rhyper's nn), or NULL for a family whose one
// draw is the result (a permutation, a sample, a design). An argument left
// out is NULL, and the table applies its default or its alternative (NULL
// for an argument R requires is refused); one with a second name (MASS's
// mu for mean) is followed by the value given by that name.
//
// A scalar family's arguments are recycled over the draws as stats
// recycles them: every combination of entries the draws take is checked
// before anything is drawn, then each draw is one C call, in storage order.
// A block family's arguments go to its prepare(), which checks them and
// gives the draw.
//
// Integer results are R integers, unless a value does not fit one below
// INT_MAX (a geometric count for a tiny prob; the negative binomial's
// counts held at INT_MAX, which stand for that or more): then the whole
// result is doubles, as stats returns counts past R's integers.
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "arguments.h"
#include "boundary.h"
#include "library_calls.h"
#include "long_calls.h"
#include "results.h"
#include "streams.h"
#include "variates/failure.hpp"
#include "variates/families.hpp"
#include "variates/linalg.hpp"

namespace {

namespace families = variates::families;
namespace rules = variates::rules;
using families::family;
using families::parameter;
using front_end::argument;
using front_end::numbers;
using front_end::outcome;

constexpr auto kR = families::front_end::r;

const family &family_named(SEXP name)
{
    if (TYPEOF(name) == STRSXP && XLENGTH(name) == 1) {
        const char *wanted = CHAR(STRING_ELT(name, 0));
        for (const family &f : families::kFamilies)
            if (std::strcmp(f.name, wanted) == 0)
                return f;
    }
    throw std::logic_error("vr_draw: no such family in the table this package was built with");
}

// Whether the R function takes the number of draws first: every family
// but those with an R argument of their own by its name (a permutation, a
// sample, a design), whose one draw is the result.
bool draws_counted(const family &f)
{
    for (const parameter &p : f.parameters)
        if (p.r.name && std::strcmp(p.r.name, f.r_count) == 0)
            return false;
    return true;
}

// The number of draws, as stats reads it: a vector longer than one stands
// for its length. R's vectors hold up to 2^52 values.
std::size_t draw_count(SEXP n, const char *name)
{
    if (Rf_xlength(n) > 1)
        return static_cast<std::size_t>(Rf_xlength(n));
    const double count = front_end::single_number(n, name);
    if (!rules::is_whole(count))
        rules::refuse(name, "must be a whole number");
    if (count < 0 || count > static_cast<double>(R_XLEN_T_MAX))
        rules::refuse(name,
                      "must lie in 0.." + std::to_string(static_cast<long long>(R_XLEN_T_MAX)));
    return static_cast<std::size_t>(count);
}

// ---- Scalar families ----

constexpr std::size_t most_scalar_parameters()
{
    std::size_t most = 0;
    for (const family &f : families::kFamilies)
        if (f.draw != nullptr && f.parameters.size() > most)
            most = f.parameters.size();
    return most;
}
constexpr std::size_t kMost = most_scalar_parameters();

// A scalar family's parameter vectors; draw i takes entry i mod length of each.
struct recycled {
    std::size_t count = 0;
    bool given[kMost] = {};
    numbers values[kMost];

    bool constant() const
    {
        for (std::size_t j = 0; j < count; ++j)
            if (given[j] && values[j].size() > 1)
                return false;
        return true;
    }
    void element(std::size_t i, double *out) const
    {
        for (std::size_t j = 0; j < count; ++j)
            out[j] = given[j] ? values[j].data()[i % values[j].size()] : 0.0;
    }
};

recycled recycled_arguments(const family &f, const std::vector<argument> &arguments)
{
    recycled r;
    r.count = f.parameters.size();
    for (std::size_t j = 0; j < r.count; ++j) {
        r.given[j] = front_end::given(arguments[j].value, f.parameters[j]);
        if (!r.given[j])
            continue;
        const char *name = arguments[j].name;
        r.values[j] = numbers(arguments[j].value, name);
        if (r.values[j].size() == 0)
            rules::refuse(name, "needs at least one value");
    }
    return r;
}

// How many draws take every combination of entries there is: the least
// common multiple of the lengths, or n when that is fewer.
std::size_t combinations(const recycled &r, std::size_t n)
{
    std::size_t period = 1;
    for (std::size_t j = 0; j < r.count && period < n; ++j) {
        if (!r.given[j])
            continue;
        const std::size_t length = r.values[j].size();
        std::size_t a = period, b = length;
        while (b != 0)
            a = std::exchange(b, a % b);
        const std::size_t step = length / a;  // period * step is the new period
        period = period > n / step ? n : period * step;
    }
    return std::min(period, n);
}

// A refusal of draw i's values, naming the entry of a recycled vector that
// fails ("shape[3]").
variates::parameter_error entry_refused(const variates::parameter_error &e, const family &f,
                                        const recycled &r, std::size_t i)
{
    for (std::size_t j = 0; j < r.count; ++j) {
        const char *name = families::spelled(f.parameters[j], kR);
        if (!r.given[j] || r.values[j].size() == 1 || e.parameter() != name)
            continue;
        const std::string entry = std::to_string(i % r.values[j].size() + 1);
        return variates::parameter_error(e.parameter() + "[" + entry + "]", e.rule(), e.overflow());
    }
    return e;
}

void check_scalar_draws(const family &f, const recycled &r, std::size_t n, SEXP token)
{
    const double limit = f.cost ? front_end::long_call_limit(token) : 0.0;
    const parameter *costly = f.cost ? &f.parameters[static_cast<std::size_t>(f.cost_parameter)]
                                     : nullptr;
    double values[kMost], resolved[kMost];
    const std::size_t count = combinations(r, n);
    for (std::size_t i = 0; i < count; ++i) {
        r.element(i, values);
        try {
            families::check(f, {values, r.given}, kR, resolved);
            if (f.cost)
                front_end::refuse_long_draw(f.cost(resolved), families::spelled(*costly, kR),
                                            limit);
        } catch (const variates::parameter_error &e) {
            throw entry_refused(e, f, r, i);
        }
    }
}

// Draws of a real family, into R's double vector.
struct reals_output {
    double *values;
    void put(std::size_t i, double x) { values[i] = x; }
};

// Draws of an integer family, into R's integer vector while every one fits
// below INT_MAX; the first that does not turns the result into doubles.
class counts_output {
public:
    counts_output(outcome &out, std::size_t n) : out_(out), n_(n), counts_(INTEGER(out.value)) {}

    void put(std::size_t i, double x)
    {
        if (!reals_ && x < INT_MAX && x > INT_MIN) {
            counts_[i] = static_cast<int>(x);
            return;
        }
        if (!reals_)
            promote(i);
        reals_[i] = x;
    }

private:
    void promote(std::size_t done)
    {
        front_end::calling_r(out_.token, [&] {
            SEXP reals = PROTECT(Rf_allocVector(REALSXP, static_cast<R_xlen_t>(n_)));
            std::copy(counts_, counts_ + done, REAL(reals));
            out_.keep(reals);
            UNPROTECT(1);
        });
        reals_ = REAL(out_.value);
    }

    outcome &out_;
    std::size_t n_;
    int *counts_;
    double *reals_ = nullptr;
};

template <class Output>
void draw_scalars(const family &f, const recycled &r, Output out, std::size_t n,
                  front_end::library_calls &calls)
{
    double values[kMost] = {}, resolved[kMost];
    if (r.constant()) {
        r.element(0, values);
        families::resolve(f, {values, r.given}, resolved);
        const double normals = f.cost ? f.cost(resolved) : 1.0;
        for (std::size_t i = 0; i < n; ++i) {
            out.put(i, f.draw(resolved));
            calls.after(normals);
        }
        return;
    }
    std::size_t at[kMost] = {};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < r.count; ++j) {
            if (!r.given[j])
                continue;
            values[j] = r.values[j].data()[at[j]];
            if (++at[j] == r.values[j].size())
                at[j] = 0;
        }
        families::resolve(f, {values, r.given}, resolved);
        out.put(i, f.draw(resolved));
        calls.after(f.cost ? f.cost(resolved) : 1.0);
    }
}

void scalar_family(outcome &out, const family &f, SEXP stream, SEXP n,
                   const std::vector<argument> &arguments)
{
    const std::size_t count = draw_count(n, f.r_count);
    const recycled r = recycled_arguments(f, arguments);
    check_scalar_draws(f, r, count, out.token);
    const bool integers = f.type == families::result_type::integer;
    front_end::layout(count, true, {}).allocate(out, integers ? INTSXP : REALSXP);
    front_end::library_calls calls(out.token, front_end::stream_state(stream, out.token));
    if (integers)
        draw_scalars(f, r, counts_output(out, count), count, calls);
    else
        draw_scalars(f, r, reals_output{REAL(out.value)}, count, calls);
}

// ---- Block families ----

struct block_draws {
    const family &f;
    const families::block &b;
    const front_end::layout &l;
    std::size_t count;
    SEXP stream;

    template <class T>
    void into(T *value, const std::function<void(T *)> &draw, outcome &out) const
    {
        front_end::library_calls calls(out.token, front_end::stream_state(stream, out.token));
        std::optional<variates::library_descriptor_output> printed;
        if (f.may_fail)
            printed.emplace();
        std::vector<T> one(b.cells());
        for (std::size_t k = 0; k < count; ++k) {
            draw(one.data());
            if (printed)
                printed->check();
            if constexpr (std::is_same_v<T, double>)
                if (f.symmetric_result)
                    variates::linalg::mirror_lower_triangle(one.data(),
                                                            static_cast<int>(b.shape[0]));
            l.place(value, k, one.data());
            calls.after(b.normals);
        }
    }
};

// The names of a vector draw's entries: those of the first labelling
// argument given that has d of them (vrmvnorm's names(mean), rmultinom's
// names(prob)).
SEXP entry_names(const family &f, const std::vector<argument> &arguments, std::size_t d, SEXP token)
{
    SEXP names = R_NilValue;
    front_end::calling_r(token, [&] {
        for (std::size_t i = 0; i < arguments.size() && Rf_isNull(names); ++i)
            if (f.parameters[i].r.labels && !Rf_isNull(arguments[i].value))
                names = front_end::entry_names(arguments[i].value, d);
    });
    return names;
}

void block_family(outcome &out, const family &f, SEXP stream, SEXP n,
                  const std::vector<argument> &arguments)
{
    const bool counted = draws_counted(f);
    const std::size_t count = counted ? draw_count(n, f.r_count) : 1;
    std::vector<families::input> inputs(f.parameters.size());
    std::vector<std::vector<double>> storage(f.parameters.size());
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = front_end::block_input(arguments[i], f.parameters[i], storage[i]);
    const families::block b = f.prepare(inputs);
    if (counted && !b.shape.empty())
        rules::check(rules::rule::count, static_cast<double>(count),
                     f.r_count);  // R's dimensions are ints
    if (b.cost_parameter >= 0) {
        const std::size_t cost = static_cast<std::size_t>(b.cost_parameter);
        const char *name = inputs[cost].name ? inputs[cost].name : f.parameters[cost].name;
        front_end::refuse_long_draw(b.normals, name, front_end::long_call_limit(out.token));
    }
    const front_end::layout l(count, counted, b.shape, f.r_columns);
    const block_draws draws{f, b, l, count, stream};
    if (f.type == families::result_type::integer) {
        l.allocate(out, INTSXP);
        draws.into(INTEGER(out.value), b.draw_integers, out);
    } else {
        l.allocate(out, REALSXP);
        draws.into(REAL(out.value), b.draw_reals, out);
    }
    if (b.shape.size() == 1)
        l.name_entries(out, entry_names(f, arguments, b.shape[0], out.token));
}

}  // namespace

extern "C" SEXP vr_draw(SEXP call)
{
    for (SEXP argument = CDR(call); !Rf_isNull(argument); argument = CDR(argument))
        front_end::expand_altrep(CAR(argument));
    return front_end::routine([call](outcome &out) {
        SEXP rest = CDR(call);
        const family &f = family_named(CAR(rest));
        SEXP stream = CADR(rest), n = CADDR(rest);
        const std::vector<argument> arguments = front_end::arguments_of(f, CDR(CDDR(rest)));
        if (f.scalar())
            scalar_family(out, f, stream, n, arguments);
        else
            block_family(out, f, stream, n, arguments);
    });
}
