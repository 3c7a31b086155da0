/*
 * Turns the family table into the tool's subcommands. Registration declares options from each
 * family's parameters and stores a prepare function, which later turns the parsed values into a
 * Sampler. Scalar families have their numbers checked and resolved first; block families have
 * their inputs gathered and passed to the family's own prepare. Limits on work and size are
 * applied before the Sampler is returned, and its draw function holds its own copies of the state
 * it needs.
 */
#include "distributions.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "variates/families.hpp"
#include "variates/work.hpp"

namespace {

namespace families = variates::families;
using families::family;
using families::kind;
using families::parameter;
using variates::rules::refuse;

constexpr auto kTool = families::front_end::tool;

// ---- The tool's own limits: what one draw may hold and take ----

// A draw is held in memory whole: a permutation, a sample, a design or a
// matrix of at most 2^24 values (128 MiB of doubles).
constexpr double kLargestDraw = 1 << 24;

// The options that set the size of a draw, for the message refusing one
// too large to hold: "--points x --dims".
std::string shape_options(const family &f, const Parameters &p)
{
    // Names just the options the user gave, since a refusal should point at something on the
    // command line. A parameter called df is left out whatever its kind, and with nothing to name
    // the text falls back to "the draw".
    std::string names;
    for (const parameter &q : f.parameters)
        if (q.tool.name && (q.kind == kind::single || q.kind == kind::reals) &&
            p.given(q.tool.name) && std::string(q.name) != "df")
            names += (names.empty() ? "" : " x ") + std::string(q.tool.name);
    return names.empty() ? "the draw" : names;
}

// ---- Options from the table ----

void add_option(Parameters &options, const parameter &q)
{
    const families::spelling &s = q.tool;
    const std::string help = q.help;
    CLI::Option *option = nullptr;
    switch (q.kind) {
    case kind::real:
    case kind::single:
        // An alias is joined in front of the name with a comma, so -p and --points would become
        // "-p,--points", the form CLI11 takes for two spellings of one option.
        option = options.option(s.alias ? std::string(s.alias) + "," + s.name : s.name,
                                s.shown ? s.shown : "", help);
        break;
    case kind::reals:
    case kind::matrix:
    case kind::matrices:
        option = options.list(s.name, help);
        break;
    case kind::flag:
        // Leaves before the required() test below: option is still null here, and a flag left out
        // just means off.
        options.flag(s.name, help);
        return;
    }
    // An option with a default to show, or one marked optional, may be left out; any other must be
    // given.
    if (!s.shown && !s.optional)
        option->required();
}

// A number as the tool reads it: whole numbers exactly, for a rule that
// takes only them.
double read_number(const Parameters &p, const parameter &q)
{
    return variates::rules::integral(q.rule) ? static_cast<double>(p.whole(q.tool.name))
                                             : p.real(q.tool.name);
}

// The inputs of a block family as given on the command line. A matrix is
// d * d values row by row for some d.
std::vector<families::input> block_inputs(const family &f, const Parameters &p,
                                          std::vector<std::vector<double>> &lists)
{
    // One input per parameter in table order, so an index into f.parameters, such as a
    // cost_parameter, also fits here.
    std::vector<families::input> inputs(f.parameters.size());
    // The caller owns lists because in.values points into it. It is sized once, before any address
    // is taken.
    lists.assign(f.parameters.size(), {});
    for (std::size_t i = 0; i < f.parameters.size(); ++i) {
        const parameter &q = f.parameters[i];
        families::input &in = inputs[i];
        in.name = q.tool.name ? q.tool.name : q.name;
        if (!q.tool.name || !p.given(q.tool.name))
            continue;
        in.given = true;
        if (q.kind == kind::real || q.kind == kind::single) {
            in.value = read_number(p, q);
            continue;
        }
        if (q.kind == kind::flag) {
            in.value = 1.0;
            continue;
        }
        lists[i] = p.reals(q.tool.name);
        in.values = lists[i].data();
        in.count = lists[i].size();
        if (q.kind == kind::matrix) {
            // Rounding the root and squaring it back tests for a perfect square: 9 values give d =
            // 3, while 10 also give 3 but 9 is not 10, so they are refused.
            const std::size_t d =
                static_cast<std::size_t>(std::llround(std::sqrt(double(in.count))));
            if (d * d != in.count)
                refuse(in.name, "needs n * n values for some n, row by row");
            in.rows = in.columns = d;
        }
    }
    return inputs;
}

// One number per draw, from the values of a scalar family.
Sampler scalar_sampler(const family &f, const Parameters &p)
{
    const std::size_t n = f.parameters.size();
    std::vector<double> values(n), resolved(n);
    // A plain array, because std::vector<bool> packs its bits and has no bool pointer to hand to
    // check.
    std::unique_ptr<bool[]> given(new bool[n]);
    for (std::size_t i = 0; i < n; ++i) {
        const char *name = f.parameters[i].tool.name;
        given[i] = name && p.given(name);
        if (given[i])
            values[i] = read_number(p, f.parameters[i]);
    }
    // Must come before the cost and the draw, which read resolved and not the raw values. Entries
    // of values that were not given are still 0, and the given array tells them from a typed 0.
    families::check(f, {values.data(), given.get()}, kTool, resolved.data());
    if (f.cost)
        variates::work::refuse_long_draw(
            f.cost(resolved.data()),
            f.parameters[static_cast<std::size_t>(f.cost_parameter)].tool.name);
    Sampler s;
    s.integer = f.type == families::result_type::integer;
    // Both captures are copies, so the sampler keeps working after this function's locals are
    // gone.
    s.draw = [draw = f.draw, resolved](double *out) { *out = draw(resolved.data()); };
    return s;
}

Sampler block_sampler(const family &f, const Parameters &p)
{
    // Backing store for list and matrix inputs; it must live until prepare has run, and the block
    // must not point into it after this function returns.
    std::vector<std::vector<double>> lists;
    const std::vector<families::input> inputs = block_inputs(f, p, lists);
    families::block b = f.prepare(inputs);
    const double cells = static_cast<double>(b.cells());
    // Exactly 2^24 passes, so a 4096 x 4096 matrix is accepted and 4097 x 4096 is refused. The
    // test precedes the scratch buffers below, which are as large as a draw.
    if (cells > kLargestDraw)
        refuse(shape_options(f, p).c_str(),
               "must give draws of at most 2^24 values (16777216): the tool holds one "
               "draw in memory");
    // A negative index means that no parameter sets the cost, and the length test is skipped.
    if (b.cost_parameter >= 0)
        variates::work::refuse_long_draw(b.normals,
                                         inputs[static_cast<std::size_t>(b.cost_parameter)].name);
    Sampler s;
    // An empty shape is a single number, {5} is one row of 5 columns, and {3, 4} is 3 rows of 4
    // columns.
    s.shape = b.shape.empty() ? Shape::number : b.shape.size() == 1 ? Shape::vector : Shape::matrix;
    s.rows = b.shape.size() == 2 ? static_cast<int>(b.shape[0]) : 1;
    s.columns = b.shape.empty() ? 1 : static_cast<int>(b.shape.back());
    s.integer = f.type == families::result_type::integer;
    s.library_may_report = f.may_fail;
    const std::size_t size = b.cells();
    // The --factor option is declared only for families with factor_output, so that is tested
    // before asking for it. The matrix then goes to a scratch buffer and the factor to out.
    if (f.factor_output && p.given("--factor")) {
        s.draw = [b, matrix = std::vector<double>(size)](double *out) mutable {
            b.draw_with_factor(matrix.data(), out);
        };
    } else if (b.draw_integers) {
        // The scratch buffer belongs to the closure and is reused from draw to draw; writing to it
        // is why the lambda is mutable.
        s.draw = [b, size, ints = std::vector<int>(size)](double *out) mutable {
            b.draw_integers(ints.data());
            for (std::size_t i = 0; i < size; ++i)
                out[i] = ints[i];
        };
    } else {
        s.draw = [b](double *out) { b.draw_reals(out); };
    }
    return s;
}

}  // namespace

void add_distributions(const AddDistribution &add)
{
    for (const family &f : families::kFamilies) {
        if (!f.tool)
            continue;
        // The options and prepare are filled in after add returns, so the reference must be to a
        // Distribution that the caller keeps.
        Distribution &d = add(f.tool, families::describe(f, kTool).c_str());
        for (const parameter &q : f.parameters)
            if (q.tool.name)
                add_option(d.parameters, q);
        if (f.factor_output)
            d.parameters.flag("--factor", "print the matrix's lower Cholesky factor instead");
        // Capturing f by reference is sound because it refers to an element of the namespace-level
        // table, not to a loop copy.
        d.prepare = [&f](const Parameters &p) {
            return f.scalar() ? scalar_sampler(f, p) : block_sampler(f, p);
        };
    }
}
