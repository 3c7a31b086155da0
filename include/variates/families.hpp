// variates/families.hpp: the family table. Each distribution the front-ends
// offer is declared here once, as data: its names in the tool, Python and R,
// its parameters in order with their names, defaults and rule, the relations
// between them, the C functions a draw calls and the shape of a draw.
//
// The tool builds its subcommands and help from the table; the Python module
// defines its functions from it; the R package's functions, the stubs, the
// name table of docs/names.md, the manual page's list and the Debian
// symbols are written from it by scripts/generate.py, and checked against it
// by the suite. A front-end never assembles a rule of its own: it hands the
// values it was given to check() and resolve() (scalar families, for every
// element of a broadcast or recycled parameter) or to the family's prepare()
// (block families), and draws with what they return.
//
// The conversions between a front-end's parameterisation and the C call's
// (NumPy's scale to the library's rate, a covariance to its lower factor, an
// inverse Wishart's scale to the factor of its inverse) live here and in
// variates/linalg.hpp, each once; docs/reference.md states what each means
// for exactness.
#ifndef VARIATES_FAMILIES_HPP
#define VARIATES_FAMILIES_HPP

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../variates.h"
#include "compositions.hpp"
#include "discrete_batch.hpp"
#include "linalg.hpp"
#include "matrix_rules.hpp"
#include "rules.hpp"

namespace variates {
namespace families {

using rules::relation;
using rules::rule;

// The front-ends, for the spelling of names.
enum class front_end : unsigned char { tool, python, r };

// What a parameter holds.
enum class kind : unsigned char {
    // The kind a table row gets when it names none. The scalar families' rows leave it so, and
    // check() and resolve() take one double for such a row at each draw.
    real,  // a number; Python broadcasts it and R recycles it over the draws
    // Reaches a prepare function as input::value. Sizes and dimensions are then put to their rule
    // and turned into an int by whole_of().
    single,  // one number for the whole call, never broadcast (a size, a dimension, degrees of freedom)
    reals,     // a vector (or, for means of a mixture, a K x d matrix)
    matrix,    // a d x d matrix
    matrices,  // K d x d matrices
    // wishart_family() counts it as set when it is given and its value is not 0, so a flag passed
    // as 0 means the same as one left out.
    flag,      // present or not (the tool's inverse-wishart --factor)
};

// The kind's name, as the table's JSON and Python's _families() give it.
inline const char *kind_name(kind k)
{
    // There is no default case, so a compiler with its switch warning on points out an enumerator
    // added without a name here. A value that matches no case reaches the empty string at the end.
    switch (k) {
    case kind::real:
        return "real";
    case kind::single:
        return "single";
    case kind::reals:
        return "reals";
    case kind::matrix:
        return "matrix";
    case kind::matrices:
        return "matrices";
    case kind::flag:
        return "flag";
    }
    return "";
}

// How an alternative parameter gives the one it stands for: 1 / value, or
// (a negative binomial's mean mu for its probability) size / (size + mu),
// size being the family's first parameter.
enum class conversion : unsigned char { none, reciprocal, mean_to_probability };

// A parameter as one front-end offers it. name nullptr: not offered there.
// shown: the default as that front-end writes it in a signature, nullptr for
// none; a parameter without one is required, unless `optional` (absent is
// then a choice the family makes, e.g. a zero mean), or unless an
// alternative that stands for it is given (the negative binomial's mu for
// its prob).
struct spelling {
    // The parameter tables fill this struct by position as far as keyword_only: {"rate", "None",
    // true, true} sets name, shown, optional and keyword_only. A member inserted among these four
    // would shift those values without an error where the types agree. The members after them are
    // set by name.
    const char *name = nullptr;
    const char *shown = nullptr;
    bool optional = false;
    bool keyword_only = false;  // Python: after the *
    const char *alias =
        nullptr;  // the tool: a short option, "-p"; R: a second name (MASS's mu for mean)
    bool after_size = false;  // Python: by position after size (NumPy's tol)
    bool labels = false;      // R: its names (or column names) name the entries of a vector draw
};

// One row of a family's table. The row's index is what the rest of the code goes by: the resolved
// values, stands_for, the relation rows, cost_parameter and the v[i] and in[i] of the draw and
// prepare functions use it. Moving a row means changing those too.
struct parameter {
    const char *name;  // the family's own
    // The types of this member and the next are written with their namespace because each member
    // has the name of its type. The bare name would change its meaning inside the struct, which
    // C++ does not allow.
    families::kind kind = families::kind::real;
    rules::rule rule = rules::rule::finite;
    // resolve() reads an empty fallback as 0.0 and reports nothing, so whoever calls check() has
    // to make sure that a required parameter was given. The text in a spelling's shown is separate
    // and must agree with this number.
    std::optional<double> fallback = std::nullopt;  // the default value, in the family's own terms
    spelling tool = {}, python = {}, r = {};
    const char *help = "";
    // An index into the same table, -1 for a primary parameter. Gamma's scale is row 2 and stands
    // for row 1, the rate: resolve() writes 1 / scale into slot 1, and the draw reads slots 0 and
    // 1 and leaves slot 2 alone.
    int stands_for = -1;  // an alternative: the index of the parameter it gives
    conversion convert = conversion::none;
};

// A relation between two parameters; with plus >= 0 the first side is the
// sum of parameters first and plus (a sample within ngood + nbad).
struct relation_row {
    // Relation rows are written by position: the relation, first, second and then plus. check()
    // applies them to resolved values, so they see defaults and converted alternatives. Block
    // families do not use these rows; their prepare functions compare their inputs themselves.
    rules::relation relation;
    int first, second;  // parameter indices
    int plus = -1;
};

// A scalar draw returns a double for either type, integer marking those that hold whole numbers.
// For a block family the type tells which closure its prepare function sets: draw_reals for real,
// draw_integers for integer.
enum class result_type : unsigned char { real, integer };

// The values a block family is handed, one per parameter, in the table's
// order: what the front-end was given, as doubles, row-major.
struct input {
    // The prepare functions look at this for optional inputs, such as a covariance, a factor or a
    // dimension. They read required ones, such as a size or a probability vector, without testing
    // it, so the front-end must have filled those.
    bool given = false;
    double value = 0.0;              // real, whole
    // Not owned. A prepare function copies what its draws need, unless lasting lets it keep the
    // pointer.
    const double *values = nullptr;  // reals, matrix, matrices
    std::size_t count = 0;           // how many values
    // For the means of a mixture, rows above 0 says that they came as a matrix, and the dimension
    // is then read from columns. With rows at 0 they are a flat list, and the dimension has to
    // come from dim.
    std::size_t rows = 0,
                columns =
                    0;  // reals as a matrix (a mixture's means), matrix d x d, matrices d x d each
    // May be null for a parameter the front-end does not offer. The checks for a missing dimension
    // test dim.name for this and name another parameter in its place.
    const char *name = "";  // the front-end's spelling, for messages
    // A promise by the caller that covers the block and its copies up to their last draw: held()
    // then keeps the bare pointer, and freeing or changing the array earlier would change or break
    // later draws.
    bool lasting = false;   // values stay alive and unchanged while the block draws: read in place
};

// One prepared draw of a block family: the shape of a draw (in values,
// row-major), its cost, and the draw itself.
struct block {
    // The caller allocates cells() values for a draw and the closure fills them. A size may be 0,
    // as for a permutation of 0 values.
    std::vector<std::size_t> shape;  // {} one number, {d} a vector, {rows, columns} a matrix
    double normals =
        1.0;  // normals (or uniforms) a draw takes, about: for interrupts and long calls
    // An index into the family's parameter table, as in family::cost_parameter; -1 leaves no
    // single parameter to name.
    int cost_parameter =
        -1;  // the parameter that sets the cost, for the message refusing a long call
    // Each prepare function below sets one of draw_reals and draw_integers and leaves the other
    // empty; calling the empty one throws std::bad_function_call. Several closures hold a work
    // buffer through a shared pointer, so copies of a block write to the same scratch memory and
    // must not draw at the same time.
    std::function<void(double *)> draw_reals;
    std::function<void(int *)> draw_integers;
    // Set by wishart_family() for the Wishart and inverse Wishart matrices, the two families with
    // factor_output. The second array is the caller's and needs as many cells as the first.
    std::function<void(double *, double *)> draw_with_factor;  // a matrix and its lower factor
    std::size_t cells() const
    {
        // The product starts at 1, so an empty shape, a single number, has one cell. {3, 4} has
        // 12, and a size of 0 gives 0.
        std::size_t n = 1;
        for (std::size_t s : shape)
            n *= s;
        return n;
    }
};

using scalar_draw = double (*)(const double *values);
using scalar_cost = double (*)(const double *values);
using block_prepare = block (*)(std::span<const input> inputs);

// A family is scalar or block, never both: a row of the table sets either draw, for use after
// check(), or prepare, which checks its inputs and returns a block. The rows use designated
// initialisers, which C++ wants in the order of declaration, so a member moved here has to move in
// the rows as well.
struct family {
    const char *name;  // the C++ layer's name and the key of the docs
    const char *tool = nullptr, *python = nullptr, *r = nullptr;
    const char *summary = "";      // one line: what a draw is, {name} for a parameter's spelling
    const char *c_functions = "";  // the C functions a draw calls
    result_type type = result_type::real;
    // The two spans view the constexpr arrays of namespaces parameters and relations, which last
    // as long as the program. A family without parameters, such as std_normal, leaves both empty,
    // and the loops of check() and resolve() then do nothing.
    std::span<const parameter> parameters = {};
    std::span<const relation_row> relations = {};
    scalar_draw draw = nullptr;  // scalar families: one number from the resolved values
    // Called with the same resolved values as draw, and set for chi_squared and hypergeometric,
    // whose work grows with a parameter. It must be tested for null before it is called.
    scalar_cost cost = nullptr;  // scalar families whose cost depends on a parameter
    int cost_parameter = -1;
    block_prepare prepare = nullptr;  // block families
    bool counts_from_one = false;     // categories, indices, strata: Python counts from 0
    bool symmetric_result = false;  // a matrix given as its lower triangle (Python and R mirror it)
    bool may_fail = false;          // can print the library's error line for valid parameters
    bool factor_output = false;     // a draw can also give the matrix's lower factor
    const char *r_count = "n";      // R's argument for the number of draws (rhyper's nn)
    bool composed = false;          // drawn by a composition of C calls, not one C call
    int dimensions = 0;             // of one draw: 0 a number, 1 a vector, 2 a matrix
    bool r_columns = false;         // R: vector draws are the columns of a K x n matrix (rmultinom)
    // Tells a caller which way to go: check() and then draw for each element when true, one
    // prepare() for the whole call when false.
    bool scalar() const { return draw != nullptr; }
};

// May return null: a parameter has no name in a front-end that does not offer it, such as the
// triangular's left in R. Code that puts the result into a string has to allow for this, as
// describe() does.
inline const char *spelled(const parameter &p, front_end where)
{
    switch (where) {
    case front_end::tool:
        return p.tool.name;
    case front_end::python:
        return p.python.name;
    case front_end::r:
        return p.r.name;
    }
    // Reached only by a value outside the three enumerators.
    return p.name;
}

// ---- Scalar families: checks and resolution of one element ----

// The values of a scalar family's parameters for one draw, as the front-end
// received them: given[i] says whether the caller passed parameter i (one
// left at its default is not given: the table's fallback stands for it).
struct element {
    // Both arrays are the caller's and have one entry for each row of the family's table,
    // alternatives included. An entry of values is read only where given is true.
    const double *values;
    const bool *given;
};

// Checks the rules of every given parameter and of every defaulted primary
// one, then the relations of the resolved values; throws parameter_error
// naming the front-end's spelling.
inline void check(const family &f, element e, front_end where, double *resolved);

// The values of the primary parameters, alternatives converted and absent
// ones defaulted, in the table's order (alternatives' slots left as given).
inline void resolve(const family &f, element e, double *resolved)
{
    // Two passes, because a conversion needs the slots filled first. For a negative binomial with
    // size 3 and mu 6 the first pass leaves 3, 0.5 and 6, the 0.5 being prob's fallback; the
    // second replaces it with 3 / (3 + 6), one third. In one pass, an alternative placed before
    // its primary would be overwritten by the fallback.
    const std::size_t n = f.parameters.size();
    for (std::size_t i = 0; i < n; ++i) {
        const parameter &p = f.parameters[i];
        resolved[i] = e.given[i] ? e.values[i] : p.fallback.value_or(0.0);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const parameter &p = f.parameters[i];
        // An alternative that was not given must not touch its primary's slot: its own slot holds
        // 0.0 at this point, and converting that would replace a good value or default.
        if (p.stands_for < 0 || !e.given[i])
            continue;
        const double x = e.values[i];
        switch (p.convert) {
        case conversion::none:
            resolved[p.stands_for] = x;
            break;
        case conversion::reciprocal:
            // A scale of 4 becomes a rate of 0.25. A scale of 0, which its rule admits, becomes an
            // infinite rate; check() tests the scale as it was given, not the rate made from it.
            resolved[p.stands_for] = 1.0 / x;
            break;
        case conversion::mean_to_probability:
            // Slot 0 has to be the size, so a family that uses this conversion must keep its size
            // as the first row. A mean of 0 gives size / size = 1, for which
            // variates::negative_binomial returns 0 without drawing.
            resolved[p.stands_for] = resolved[0] / (resolved[0] + x);
            break;
        }
    }
}

// Throws before anything is drawn. Only values the caller gave are put to their rules; a fallback
// comes in with resolve() and is tested by the relations alone. On return, resolved holds what
// family::draw and family::cost take, so it needs room for one double per row.
inline void check(const family &f, element e, front_end where, double *resolved)
{
    const std::size_t n = f.parameters.size();
    for (std::size_t i = 0; i < n; ++i) {
        const parameter &p = f.parameters[i];
        if (!e.given[i])
            continue;
        // Tested before the alternative's own rule, so a gamma given both rate and scale is
        // refused for the pair, whatever the scale is. The rate, an earlier row, has been through
        // its rule by then: the order of the rows decides which of several errors is reported.
        if (p.stands_for >= 0 && e.given[p.stands_for])
            rules::refuse(spelled(p, where),
                          std::string("cannot be given with ") +
                              spelled(f.parameters[static_cast<std::size_t>(p.stands_for)], where));
        rules::check(p.rule, e.values[i], spelled(p, where));
    }
    // Comes after the rules, so that no conversion is made from a refused value, and before the
    // relations, which need defaults and conversions in place. A uniform given only low = 2 is
    // compared as 2 against high's fallback of 1.
    resolve(f, e, resolved);
    for (const relation_row &r : f.relations) {
        const parameter &a = f.parameters[static_cast<std::size_t>(r.first)];
        const parameter &b = f.parameters[static_cast<std::size_t>(r.second)];
        if (r.plus < 0) {
            rules::check(r.relation, resolved[r.first], resolved[r.second], spelled(a, where),
                         spelled(b, where));
            continue;
        }
        // The hypergeometric's case: 5 good and 3 bad items with a sample of 4 compare 8 with 4,
        // and Python's message names the first side "ngood + nbad". The addition is made in
        // doubles, so two counts near the top of int do not overflow.
        const parameter &c = f.parameters[static_cast<std::size_t>(r.plus)];
        const std::string sum = std::string(spelled(a, where)) + " + " + spelled(c, where);
        rules::check(r.relation, resolved[r.first] + resolved[r.plus], resolved[r.second],
                     sum.c_str(), spelled(b, where));
    }
}

// ---- The draws: one C call each (a few compositions make more) ----

namespace draws {

// The functions of this namespace take the resolved array, indexed by the family's parameter
// table: here v[0] is low and v[1] is high. They check nothing, so check() has to have passed the
// same values.
inline double uniform(const double *v)
{
    double x;
    simul_cont_uniform(&x, v[0], v[1]);
    return x;
}
// Converting a double to int is undefined outside int's range, so the casts lean on
// rule::whole_int having been applied to both ends. The same holds for the casts in chi_squared
// and binomial and their rules.
inline double integer(const double *v)
{
    return integerrng(static_cast<int>(v[0]), static_cast<int>(v[1]));
}
// Takes the array without reading it, so that a family without parameters has the same function
// type as the others and fits family::draw.
inline double standard_normal(const double *)
{
    double z;
    simul_std_normal(&z);
    return z;
}
inline double normal(const double *v)
{
    double x;
    simul_normal(&x, v[0], v[1]);
    return x;
}
// v[2] and v[3] may be infinite: the fallbacks of the two bounds are minus and plus HUGE_VAL, and
// they go to the C function as they are.
inline double truncated_normal(const double *v)
{
    double x;
    simul_2sdtranc_normal(&x, v[0], v[1], v[2], v[3]);
    return x;
}
// A shape of 0 is the point mass at 0, as NumPy and R have it: no draw.
inline double gamma(const double *v)
{
    // v[1] is the rate even when the caller gave a scale, since resolve() has put 1 / scale there:
    // a scale of 2 arrives as 0.5. As the test on the shape comes first, a shape of 0 takes
    // nothing from the stream.
    return v[0] == 0.0 ? 0.0 : gammarng(v[0], v[1]);
}
inline double inverse_gamma(const double *v)
{
    return invgammarng(v[0], v[1]);
}
inline double beta(const double *v)
{
    return betarng(v[0], v[1]);
}
inline double generalised_beta(const double *v)
{
    return gbetarng(v[0], v[1], v[2], v[3]);
}
// Takes whole degrees of freedom, as the C function wants an int. Fractional ones are served by
// variates::real_chi_squared, which student_t and snedecor_f use and which draws a gamma instead.
inline double chi_squared(const double *v)
{
    double x;
    simul_chi_squared(&x, static_cast<int>(v[0]));
    return x;
}
inline double exponential(const double *v)
{
    return exponentialrng(v[0]);
}
inline double standard_cauchy(const double *)
{
    return stdcauchyrng();
}
inline double cauchy(const double *v)
{
    return cauchyrng(v[0], v[1]);
}
inline double binomial(const double *v)
{
    return binomialrng(static_cast<int>(v[0]), v[1]);
}
inline double poisson(const double *v)
{
    return poissonrng(v[0]);
}

// A draw sums the squares of as many normals as there are degrees of freedom, so 50 degrees cost
// about 50 normals.
inline double chi_squared_cost(const double *v)
{
    return v[0];
}

// The variates:: prefix is needed in this wrapper and those below that share a name with the
// function they call: without it the name would find the wrapper itself, whose argument is a
// pointer, and the call would not compile.
inline double std_uniform(const double *)
{
    return variates::std_uniform();
}
inline double lognormal(const double *v)
{
    return variates::lognormal(v[0], v[1]);
}
inline double student_t(const double *v)
{
    return variates::student_t(v[0]);
}
inline double snedecor_f(const double *v)
{
    return variates::snedecor_f(v[0], v[1]);
}
inline double weibull(const double *v)
{
    return variates::weibull(v[0], v[1]);
}
inline double laplace(const double *v)
{
    return variates::laplace(v[0], v[1]);
}
inline double logistic(const double *v)
{
    return variates::logistic(v[0], v[1]);
}
inline double pareto(const double *v)
{
    return variates::pareto(v[0]);
}
inline double rayleigh(const double *v)
{
    return variates::rayleigh(v[0]);
}
inline double gumbel(const double *v)
{
    return variates::gumbel(v[0], v[1]);
}
inline double triangular(const double *v)
{
    return variates::triangular(v[0], v[1], v[2]);
}
inline double geometric(const double *v)
{
    return variates::geometric(v[0]);
}
// Uses the same uniform as geometric, so the two differ by exactly 1. With p = 0.5 and u = 0.3,
// log(u) / log(1 - p) is about 1.74: geometric gives 2 trials and this gives 1 failure.
inline double geometric_failures(const double *v)
{
    return variates::geometric_failures(v[0]);
}
inline double std_gamma(const double *v)
{
    return variates::std_gamma(v[0]);
}
inline double std_exponential(const double *)
{
    return variates::std_exponential();
}
// v[1] is the probability, given as such or made from mu by resolve(); v[2], where mu itself
// stays, is not read.
inline double negative_binomial(const double *v)
{
    return variates::negative_binomial(v[0], v[1]);
}
inline double hypergeometric(const double *v)
{
    return variates::hypergeometric(v[0], v[1], v[2]);
}

// The uniforms the hypergeometric's one-at-a-time drawing takes.
inline double hypergeometric_cost(const double *v)
{
    // Must follow the choice of side in variates::hypergeometric, or the estimate would not match
    // the loop it stands for. With 5 good, 3 bad and a sample of 6 it is min(6, 2) = 2, the
    // complement being the shorter side.
    return std::fmin(v[2], v[0] + v[1] - v[2]);
}

}  // namespace draws

// ---- Block families: prepare() checks the inputs and makes the draw ----

namespace blocks {

// What a prepare() function needs of its inputs.
inline int whole_of(const input &in, rule r)
{
    // The rule comes before the cast, because converting a NaN or a double outside int's range is
    // undefined. The callers pass count or positive_count, the second where 0 has no meaning, as
    // for a dimension.
    rules::check(r, in.value, in.name);
    return static_cast<int>(in.value);
}

inline std::vector<double> values_of(const input &in)
{
    // A copy, so that the block does not depend on the caller's array after prepare() has
    // returned.
    return std::vector<double>(in.values, in.values + in.count);
}

// Values a block reads at every draw: the caller's own when they last as
// long as the block (input::lasting), so that one draw from a large factor
// does not first copy it, or else a copy that the block's copies share.
class held_values {
public:
    // data_ is read from own_, so own_ has to stay the first of the two members: members are
    // initialised in the order of declaration, not in the order written here. Copies of the object
    // share one vector, which is not moved, so the pointer copied along with them stays valid.
    explicit held_values(std::vector<double> own)
        : own_(std::make_shared<const std::vector<double>>(std::move(own))), data_(own_->data())
    {
    }
    // own_ stays empty here, and the array has to outlive this object and its copies.
    explicit held_values(const double *lasting) : data_(lasting) {}
    const double *data() const { return data_; }

private:
    // The vector is const because the closures of several copies of a block may read it; a draw
    // must not write through it.
    std::shared_ptr<const std::vector<double>> own_;
    const double *data_ = nullptr;
};

inline held_values held(const input &in)
{
    // The saving is for large factors: with d = 1000 a copy would be a million doubles.
    return in.lasting ? held_values(in.values) : held_values(values_of(in));
}

using rules::square_cells;

inline int order_of(const input &in)
{
    return rules::order(in.rows, in.columns, in.name);
}

// The lower factor a multivariate or Wishart draw takes, from whichever of
// covariance, factor or inverse scale was given (the identity of dimension
// d when none was); d is the dimension the other inputs set, or 0.
struct scale_inputs {
    // Filled by position by the callers. A null pointer says that the family has no such input,
    // which lower_factor() treats like one that was not given.
    const input *covariance = nullptr, *factor = nullptr, *inverse = nullptr;
    // Whether the covariance has to be positive definite: the Wishart families ask for it, while
    // the multivariate normal also takes a semi-definite one.
    bool definite = false;
    double tolerance = linalg::kTolerance;  // of the covariance's factoring
};

// d goes both ways. On entry it is the dimension known so far, 0 for none; on return it is the
// order of the matrix that was given, and the callers size the draw by it.
inline held_values lower_factor(const scale_inputs &s, int &d)
{
    const input *given = nullptr;
    for (const input *in : {s.covariance, s.factor, s.inverse})
        if (in && in->given) {
            // At most one of the three may be given. The message names the later one of the list
            // and the one found before it.
            if (given)
                rules::refuse(in->name, std::string("cannot be given with ") + given->name);
            given = in;
        }
    // With no matrix the order can come from d alone, so the callers refuse an unknown dimension
    // before they call.
    if (!given)
        return held_values(Matrix::identity(d).values());
    const int order = order_of(*given);
    if (d > 0 && order != d)
        rules::refuse(given->name, "must have as many rows as the dimension " + std::to_string(d));
    // Set before the matrix is read, as the checks and factorings below walk d * d cells.
    d = order;
    // A given factor is used as it stands once it is checked, and in place if it lasts. The other
    // two branches compute a new matrix, which the result has to own.
    if (given == s.factor) {
        rules::lower_factor(given->values, d, given->name);
        return held(*given);
    }
    // The draws want a factor of Sigma while the caller gave Psi, its inverse. The factor is made
    // here once and not at each draw.
    if (given == s.inverse)
        return held_values(rules::inverse_factor(given->values, d, given->name));
    // The only branch that uses definite and tolerance.
    return held_values(
        rules::covariance_factor(given->values, d, given->name, s.definite, s.tolerance));
}

inline std::vector<double> probabilities_of(const input &p)
{
    // Checked once when the block is prepared, so its draws do not test the vector again.
    rules::probabilities(p.values, p.count, p.name);
    return values_of(p);
}

// normal_mixture: probs, means, sds.
inline block normal_mixture(std::span<const input> in)
{
    // Comes first because the number of probabilities sets K, the length the means and standard
    // deviations must have. The lengths are compared before the entries are read, as K values are
    // then taken from each array.
    const std::vector<double> probs = probabilities_of(in[0]);
    const std::size_t K = probs.size();
    rules::length(in[1].count, K, in[1].name, "one mean per probability");
    rules::length(in[2].count, K, in[2].name, "one standard deviation per probability");
    rules::finite_entries(in[1].values, K, in[1].name);
    rules::non_negative_entries(in[2].values, K, in[2].name);
    block b;
    // The three vectors are captured by value, so the block needs nothing of the caller's. Its
    // shape stays empty: a draw is one number.
    b.draw_reals = [probs, means = values_of(in[1]), sds = values_of(in[2])](double *x) {
        *x = mixnormalrng(static_cast<int>(probs.size()), probs.data(), means.data(), sds.data());
    };
    return b;
}

// discrete: probs. Many draws from one vector share its running sums.
inline block discrete(std::span<const input> in)
{
    const std::vector<double> probs = probabilities_of(in[0]);
    block b;
    // The running sums are formed here once, and copies of the block share the table. For
    // probabilities 0.2, 0.5 and 0.3 it keeps 0.2 and 0.7; u = 0.6 is past the first only, which
    // gives category 2. Categories start at 1, as the table's counts_from_one tells Python.
    b.draw_integers = [table = std::make_shared<discrete_table>(probs.data(), probs.size())](
                          int *k) { *k = table->draw(); };
    return b;
}

inline block permutation(std::span<const input> in)
{
    const int n = whole_of(in[0], rule::count);
    block b;
    b.shape = {static_cast<std::size_t>(n)};
    b.normals = n;
    // Row 0, the number of values, is what a message about a long call names.
    b.cost_parameter = 0;
    b.draw_integers = [n](int *x) {
        // Refilled with 1..n at each draw, so that a permutation depends on the stream alone and
        // not on what the buffer held, such as the previous draw.
        std::iota(x, x + n, 1);
        simul_permutation(x, n);
    };
    return b;
}

using index_sampler = void (*)(int *, int, int);

// Shared by the two samplers, which have one signature and differ here in their cost.
inline block index_sample(std::span<const input> in, index_sampler sampler, bool reservoir)
{
    const int population = whole_of(in[0], rule::count), n = whole_of(in[1], rule::count);
    // The population goes first, as the side that must be large enough. The test has to come
    // before the block is made, since its draw hands both numbers to the C function as they are.
    rules::check(relation::within, population, n, in[0].name, in[1].name);
    block b;
    b.shape = {static_cast<std::size_t>(n)};
    // The reservoir is charged for the whole population and the ordered sampler for the sample: 3
    // indices out of 1000000 count as 1000000 in the first and as 3 in the second.
    b.normals = reservoir ? population : n;
    b.cost_parameter = 0;
    b.draw_integers = [sampler, population, n](int *x) { sampler(x, population, n); };
    return b;
}

inline block ordered_sample(std::span<const input> in)
{
    return index_sample(in, simul_indices_ordered_sample_no_replacement, false);
}
inline block sample(std::span<const input> in)
{
    return index_sample(in, simul_indices_sample_no_replacement, true);
}

using design_maker = void (*)(double *, int, int, int *);

// Serves both design makers, which differ in the integer workspace they are given.
inline block design(std::span<const input> in, design_maker make, bool all_permutations)
{
    const int points = whole_of(in[0], rule::count), dims = whole_of(in[1], rule::count);
    block b;
    b.shape = {static_cast<std::size_t>(points), static_cast<std::size_t>(dims)};
    // One factor is made a double before the product, which in int would overflow at 50000 points
    // in 50000 dimensions.
    b.normals = static_cast<double>(points) * dims;
    b.cost_parameter = 0;
    // Room for one permutation of the points, or for one per dimension when they are all drawn
    // first: 10 points in 3 dimensions take 10 or 30 ints. The max keeps room for one permutation
    // when there are 0 dimensions.
    const std::size_t perm =
        static_cast<std::size_t>(points) * (all_permutations ? std::max(dims, 1) : 1);
    // The workspace is allocated once and reused by later draws, also by those of the block's
    // copies.
    b.draw_reals = [make, points, dims, work = std::make_shared<std::vector<int>>(perm)](
                       double *X) { make(X, points, dims, work->data()); };
    return b;
}

inline block lhs_design(std::span<const input> in)
{
    return design(in, generate_LHS_design, false);
}
inline block large_lhs_design(std::span<const input> in)
{
    return design(in, generate_large_LHS_design, true);
}

// The dimension the tool's --dim gives, or 0.
inline int given_dimension(const input &dim)
{
    // 0 can stand for "not given" because positive_count does not admit it as a dimension.
    return dim.given ? whole_of(dim, rule::positive_count) : 0;
}

// multivariate_normal: mean, cov, factor, dim, tolerance (of the covariance's factoring).
inline block multivariate_normal(std::span<const input> in)
{
    // The dimension may come from dim, the mean or a matrix. They are read in that order, and each
    // one found has to agree with the dimension known before it.
    const input &mean = in[0], &dim = in[3], &tolerance = in[4];
    int d = given_dimension(dim);
    if (mean.given) {
        rules::require(mean.count >= 1, mean.name, "needs at least one value");
        const int length = rules::int_size(mean.count, mean.name);
        // The length is compared before the entries are looked at, so a mean of the wrong length
        // is reported as such even if it also holds a NaN.
        if (d > 0 && length != d)
            rules::refuse(dim.name, std::string("must equal the length of ") + mean.name);
        d = length;
        rules::finite_entries(mean.values, mean.count, mean.name);
    }
    // Without this test lower_factor() would be asked for the identity of order 0. A front-end
    // with no name for dim gets the message under the mean's name.
    if (d == 0 && !in[1].given && !in[2].given)
        rules::refuse(dim.name ? dim.name : mean.name,
                      "is needed when no mean or covariance is given");
    double tol = linalg::kTolerance;
    if (tolerance.given) {
        rules::check(rule::non_negative, tolerance.value, tolerance.name);
        tol = tolerance.value;
    }
    // Passes d by reference: when only a matrix was given, d is still 0 here and takes the
    // matrix's order, so the shape and the workspace below must come after this line.
    const held_values factor = lower_factor({&in[1], &in[2], nullptr, false, tol}, d);
    block b;
    b.shape = {static_cast<std::size_t>(d)};
    // The d normals plus a share for multiplying by the factor, which grows as d * d: d = 100
    // gives 100 + 625 = 725. The cast keeps the square out of int, where d = 50000 would overflow.
    b.normals = d + static_cast<double>(d) * d / 16;
    auto work = std::make_shared<std::vector<double>>(static_cast<std::size_t>(d));
    // With no mean, the C function for a zero mean is called and no vector of zeros is kept.
    if (!mean.given) {
        b.draw_reals = [factor, d, work](double *x) {
            simul_mult_normal_zero_mean(x, factor.data(), d, work->data());
        };
        return b;
    }
    // The closure owns or shares the factor, the mean and the workspace. Copies of the block use
    // one workspace, so their draws must not overlap.
    b.draw_reals = [factor, d, work, m = held(mean)](double *x) {
        simul_mult_normal(x, m.data(), factor.data(), d, work->data());
    };
    return b;
}

// multivariate_normal_mixture: probs, means (K x d), covs, factors, dim.
inline block multivariate_normal_mixture(std::span<const input> in)
{
    const std::vector<double> probs = probabilities_of(in[0]);
    const std::size_t K = probs.size();
    const input &means = in[1], &covs = in[2], &factors = in[3], &dim = in[4];
    int d = given_dimension(dim);
    // The columns of a matrix give d, and dim then has only to agree. For a flat list d can only
    // be what dim said, and the test below refuses it when it is still 0.
    if (means.rows > 0) {  // given as a K x d matrix
        rules::require(means.rows == K, means.name, "needs one row per probability");
        const int columns = rules::int_size(means.columns, means.name);
        if (d > 0 && columns != d)
            rules::refuse(dim.name, std::string("must equal the columns of ") + means.name);
        d = columns;
    }
    rules::require(d >= 1, dim.name ? dim.name : means.name, "must be at least 1");
    // The total is checked against K and d whichever way the means came: 2 components in 3
    // dimensions need 6 values.
    rules::length(means.count, K * static_cast<std::size_t>(d), means.name,
                  "K * d values, one mean per component");
    rules::finite_entries(means.values, means.count, means.name);
    const std::size_t cells = square_cells(d);
    // Null when neither is given, and each component then gets the identity.
    const input *given = covs.given ? &covs : factors.given ? &factors : nullptr;
    if (covs.given && factors.given)
        rules::refuse(factors.name, std::string("cannot be given with ") + covs.name);
    // Has to precede the loops below, which step through the array by k * cells and would read
    // past the end of a short one.
    if (given)
        rules::length(given->count, K * cells, given->name,
                      "K * d * d values, one matrix per component");
    if (given == &factors)
        for (std::size_t k = 0; k < K; ++k)
            rules::lower_factor(factors.values + k * cells, d, factors.name);
    // Given factors are used as they stand, in place if they last. Otherwise the function, called
    // on the spot, builds one array with the K factors end to end: with d = 3 the second starts at
    // cell 9. Its captures by reference are sound because it has finished before this function
    // goes on.
    const held_values all = given == &factors ? held(factors) : [&] {
        std::vector<double> made(K * cells);
        for (std::size_t k = 0; k < K; ++k) {
            // The false lets a component's covariance be only semi-definite. Each matrix is
            // factored when the block is prepared, so a bad one is refused before the first draw.
            const std::vector<double> T =
                given ? rules::covariance_factor(covs.values + k * cells, d, covs.name, false)
                      : Matrix::identity(d).values();
            std::copy(T.begin(), T.end(), made.begin() + static_cast<std::ptrdiff_t>(k * cells));
        }
        return held_values(std::move(made));
    }();
    block b;
    b.shape = {static_cast<std::size_t>(d)};
    // K does not come into it, as a draw is charged for the one component it takes its value from.
    b.normals = d + static_cast<double>(d) * d / 16;
    auto work = std::make_shared<std::vector<double>>(static_cast<std::size_t>(d));
    b.draw_reals = [probs, m = held(means), all, d, work](double *x) {
        simul_mixture_mult_normal(x, static_cast<int>(probs.size()), probs.data(), m.data(),
                                  all.data(), d, work->data());
    };
    return b;
}

inline block uniform_direction(std::span<const input> in)
{
    const int d = whole_of(in[0], rule::positive_count);
    block b;
    b.shape = {static_cast<std::size_t>(d)};
    b.normals = d;
    b.cost_parameter = 0;
    b.draw_reals = [d](double *x) { simul_uniform_direction(x, d); };
    return b;
}

// Picks the C function in wishart_family(), and inverse also changes the check of the degrees of
// freedom.
enum class wishart_kind { factor, matrix, inverse };

// A factor given as its upper triangle: its transpose is the lower factor,
// checked as one; d as for lower_factor.
inline held_values upper_factor(const input &factor, int &d)
{
    // Nothing is transposed or rearranged: the matrix goes on as it was given, and the selector
    // wishart_family() passes along tells the C function which triangle to read. The two must go
    // together.
    const int order = order_of(factor);
    rules::upper_factor(factor.values, order, factor.name);
    if (d > 0 && order != d)
        rules::refuse(factor.name, "must have as many rows as the dimension " + std::to_string(d));
    d = order;
    return held(factor);
}

// wishart_factor, wishart, inverse_wishart: df, scale (Sigma), factor (its
// lower factor T), triangle (of a given factor: lower or upper), inverse
// scale (Psi, whose inverse's factor is taken), dim.
inline block wishart_family(std::span<const input> in, wishart_kind kind)
{
    // The six positions are the same in parameters::wishart and parameters::inverse_wishart, so
    // one function reads both. Sigma comes in slot 1 and Psi in slot 4.
    const input &df = in[0], &scale = in[1], &factor = in[2], &upper = in[3], &psi = in[4],
                &dim = in[5];
    int d = given_dimension(dim);
    if (d == 0 && !scale.given && !factor.given && !psi.given)
        rules::refuse(dim.name ? dim.name : scale.name, "is needed when no scale is given");
    const bool inverse = kind == wishart_kind::inverse;
    const bool upper_given = upper.given && upper.value != 0.0;
    // Refused and not ignored: the flag describes a factor, and with a scale matrix it would have
    // nothing to apply to.
    if (upper_given && !factor.given)
        rules::refuse(upper.name, std::string("applies only to a given ") + factor.name);
    // lower_factor() is told that the scale must be definite. Either call may set d, which the
    // check of the degrees of freedom and the shape below rely on.
    const held_values T = upper_given ? upper_factor(factor, d)
                                      : lower_factor({&scale, &factor, &psi, true}, d);
    const Triangle triangle = upper_given ? Triangle::upper : Triangle::lower;
    // Waits until d is known, since the degrees of freedom allowed depend on the dimension and on
    // whether the inverse is wanted. That is why the table gives df the rule none and why the
    // value is tested here.
    rules::wishart_df(df.value, d, inverse, df.name);
    const double nu = df.value;
    block b;
    b.shape = {static_cast<std::size_t>(d), static_cast<std::size_t>(d)};
    // For d = 3 and 10 degrees of freedom this is 30 + 9 = 39. Only the first term grows with df,
    // which is the parameter named for the cost.
    b.normals = d * nu + static_cast<double>(d) * d;
    b.cost_parameter = 0;
    const int selector = static_cast<int>(triangle);
    // The factor is the result itself, so this kind needs no workspace and offers no
    // draw_with_factor.
    if (kind == wishart_kind::factor) {
        b.draw_reals = [T, d, selector, nu](double *C) {
            simul_chol_wishart(C, T.data(), d, selector, nu);
        };
        return b;
    }
    // The C functions write the drawn matrix's factor as well as the matrix. draw_reals lets that
    // factor fall into this workspace, which is d * d doubles and not d.
    auto work = std::make_shared<std::vector<double>>(square_cells(d));
    // Both functions have the same signature, so the choice is made once, here, and the closures
    // keep a plain function pointer.
    const auto draw = kind == wishart_kind::matrix ? simul_wishart : simul_invwishart;
    b.draw_reals = [T, d, selector, nu, work, draw](double *W) {
        draw(W, work->data(), T.data(), d, selector, nu);
    };
    // Writes the factor straight into the caller's array in place of the workspace. The arguments
    // are otherwise those of draw_reals, so both closures take the same draws from the stream.
    b.draw_with_factor = [T, d, selector, nu, draw](double *W, double *C) {
        draw(W, C, T.data(), d, selector, nu);
    };
    return b;
}

// family::prepare is a plain function pointer that takes the inputs and nothing else, so each kind
// needs a function of its own to pass its enumerator.
inline block wishart_factor(std::span<const input> in)
{
    return wishart_family(in, wishart_kind::factor);
}
inline block wishart(std::span<const input> in)
{
    return wishart_family(in, wishart_kind::matrix);
}
inline block inverse_wishart(std::span<const input> in)
{
    return wishart_family(in, wishart_kind::inverse);
}

// multinomial: trials, probs.
inline block multinomial(std::span<const input> in)
{
    const int n = whole_of(in[0], rule::count);
    const std::vector<double> probs = probabilities_of(in[1]);
    const int K = static_cast<int>(probs.size());
    std::vector<double> after(probs.size());
    // The tails depend on the probabilities alone, so they are summed once for the block's draws.
    // For 0.2, 0.5 and 0.3 they are 0.8, 0.3 and 0, which makes the conditional shares 0.2 and
    // 0.625 and leaves the rest to the third category.
    variates::sums_after(probs.data(), K, after.data());
    block b;
    b.shape = {probs.size()};
    // One binomial per category, whatever the number of trials; so the trials are not named as a
    // cost.
    b.normals = static_cast<double>(probs.size());
    b.draw_integers = [n, probs, after, K](int *counts) {
        variates::multinomial(n, probs.data(), after.data(), K, counts);
    };
    return b;
}

// dirichlet: alpha, K >= 1 positive concentrations.
inline block dirichlet(std::span<const input> in)
{
    const input &alpha = in[0];
    rules::require(alpha.count >= 1, alpha.name, "needs at least one concentration");
    const int K = rules::int_size(alpha.count, alpha.name);
    // 0 has to be refused here, because log_gamma_variate() divides by the concentration, and a
    // vector of zeros would end in a difference of two infinities.
    rules::check_each(rule::positive, alpha.values, alpha.count, alpha.name,
                      "must hold finite entries above 0");
    block b;
    b.shape = {alpha.count};
    // Two per component, for the path of small concentrations, where each takes a gamma variate
    // and a uniform; the other path takes the gamma alone.
    b.normals = 2.0 * K;
    b.draw_reals = [a = values_of(alpha), K](double *x) { variates::dirichlet(a.data(), K, x); };
    return b;
}

}  // namespace blocks

// ---- The parameters of each family ----

namespace parameters {

using enum kind;

// Rows 0 and 1 are the v[0] and v[1] of draws::uniform and the pair that relations::interval
// compares. The fallback is the number used and the quoted default the text a signature shows, so
// a change to one needs the same change to the other.
inline constexpr parameter uniform[] = {
    {.name = "low",
     .rule = rule::end,
     .fallback = 0.0,
     .tool = {"--from", "0"},
     .python = {"low", "0.0"},
     .r = {"min", "0"},
     .help = "lower end"},
    {.name = "high",
     .rule = rule::end,
     .fallback = 1.0,
     .tool = {"--to", "1"},
     .python = {"high", "1.0"},
     .r = {"max", "1"},
     .help = "upper end"},
};
// The tool shows the defaults 1 and 6. Python and R show none, which makes both ends required
// there although the rows have fallbacks.
inline constexpr parameter integer[] = {
    {.name = "low",
     .rule = rule::whole_int,
     .fallback = 1.0,
     .tool = {"--from", "1"},
     .python = {"low"},
     .r = {"min"},
     .help = "smallest value"},
    {.name = "high",
     .rule = rule::whole_int,
     .fallback = 6.0,
     .tool = {"--to", "6"},
     .python = {"high"},
     .r = {"max"},
     .help = "largest value"},
};
// The mean names no rule and so gets the default, finite. The standard deviation may be 0, unlike
// that of the truncated normal.
inline constexpr parameter location_scale_normal[] = {
    {.name = "mean",
     .fallback = 0.0,
     .tool = {"--mean", "0"},
     .python = {"loc", "0.0"},
     .r = {"mean", "0"},
     .help = "mean"},
    {.name = "sd",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--sd", "1"},
     .python = {"scale", "1.0"},
     .r = {"sd", "1"},
     .help = "standard deviation, >= 0"},
};
// The bounds have the rule number and not finite, as an infinite bound is how a side is left open.
// The order of the rows is that of the C function's arguments, and relations::truncation points at
// rows 2 and 3.
inline constexpr parameter truncated_normal[] = {
    {.name = "mean",
     .fallback = 0.0,
     .tool = {"--mean", "0"},
     .python = {"loc", "0.0"},
     .r = {"mean", "0"},
     .help = "mean of the normal before truncation"},
    {.name = "sd",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--sd", "1"},
     .python = {"scale", "1.0"},
     .r = {"sd", "1"},
     .help = "standard deviation before truncation, > 0"},
    {.name = "lower",
     .rule = rule::number,
     .fallback = -HUGE_VAL,
     .tool = {"--lower", "-inf"},
     .python = {"low", "-inf"},
     .r = {"lower", "-Inf"},
     .help = "lower bound (may be -inf)"},
    {.name = "upper",
     .rule = rule::number,
     .fallback = HUGE_VAL,
     .tool = {"--upper", "inf"},
     .python = {"high", "inf"},
     .r = {"upper", "Inf"},
     .help = "upper bound (may be inf)"},
};
// Rows that hold vectors name no rule: blocks::normal_mixture checks the entries and lengths
// itself, and it expects this order.
inline constexpr parameter normal_mixture[] = {
    {.name = "probs",
     .kind = reals,
     .tool = {"--probs"},
     .python = {"p"},
     .r = {"prob"},
     .help = "the K component probabilities, adding up to 1"},
    {.name = "means",
     .kind = reals,
     .tool = {"--means"},
     .python = {"loc"},
     .r = {"mean"},
     .help = "the K component means"},
    {.name = "sds",
     .kind = reals,
     .tool = {"--sds"},
     .python = {"scale"},
     .r = {"sd"},
     .help = "the K component standard deviations, >= 0"},
};
// With neither rate nor scale given, the rate's fallback of 1 applies. Python shows scale as the
// one with a default and rate as None, R the other way round; in both, the scale is the
// alternative that resolve() turns into row 1.
inline constexpr parameter gamma[] = {
    {.name = "shape",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--shape", "1"},
     .python = {"shape"},
     .r = {"shape"},
     .help = "shape, >= 0 (0 gives 0)"},
    {.name = "rate",
     .rule = rule::rate,
     .fallback = 1.0,
     .tool = {"--rate", "1"},
     .python = {"rate", "None", true, true},
     .r = {"rate", "1"},
     .help = "rate (inverse scale), > 0"},
    {.name = "scale",
     .rule = rule::non_negative,
     .tool = {"--scale", nullptr, true},
     .python = {"scale", "1.0"},
     .r = {"scale", "1/rate"},
     .help = "scale, >= 0, in place of the rate (rate = 1 / scale)",
     .stands_for = 1,
     .convert = conversion::reciprocal},
};
// The scale is no alternative here and is not converted: it goes to the C function as given, where
// it is the rate of the gamma variate that is inverted.
inline constexpr parameter inverse_gamma[] = {
    {.name = "shape",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--shape", "1"},
     .python = {"shape"},
     .r = {"shape"},
     .help = "shape, > 0"},
    {.name = "scale",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--scale", "1"},
     .python = {"scale", "1.0"},
     .r = {"scale", "1"},
     .help = "scale, > 0"},
};
inline constexpr parameter beta[] = {
    {.name = "a",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--a", "1"},
     .python = {"a"},
     .r = {"shape1"},
     .help = "first shape, > 0"},
    {.name = "b",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--b", "1"},
     .python = {"b"},
     .r = {"shape2"},
     .help = "second shape, > 0"},
};
// The bounds are rows 2 and 3, after the shapes, and relations::generalised_beta refers to them by
// these numbers.
inline constexpr parameter generalised_beta[] = {
    {.name = "a",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--a", "1"},
     .python = {"a"},
     .r = {"shape1"},
     .help = "first shape, > 0"},
    {.name = "b",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--b", "1"},
     .python = {"b"},
     .r = {"shape2"},
     .help = "second shape, > 0"},
    {.name = "lower",
     .fallback = 0.0,
     .tool = {"--lower", "0"},
     .python = {"low", "0.0"},
     .r = {"min", "0"},
     .help = "lower end"},
    {.name = "upper",
     .fallback = 1.0,
     .tool = {"--upper", "1"},
     .python = {"high", "1.0"},
     .r = {"max", "1"},
     .help = "upper end"},
};
// Whole degrees of freedom, unlike student_t's: the draw casts the value to an int and is charged
// one normal for each.
inline constexpr parameter chi_squared[] = {
    {.name = "df",
     .rule = rule::positive_count,
     .fallback = 1.0,
     .tool = {"--df", "1"},
     .python = {"df"},
     .r = {"df"},
     .help = "degrees of freedom, a whole number >= 1"},
};
// The rate is row 0, so the scale stands for 0 and not for 1 as in gamma. R has no entry for the
// scale, and its spelling there has no name.
inline constexpr parameter exponential[] = {
    {.name = "rate",
     .rule = rule::rate,
     .fallback = 1.0,
     .tool = {"--rate", "1"},
     .python = {"rate", "None", true, true},
     .r = {"rate", "1"},
     .help = "rate, > 0"},
    {.name = "scale",
     .rule = rule::non_negative,
     .tool = {"--scale", nullptr, true},
     .python = {"scale", "1.0"},
     .help = "scale (the mean), >= 0, in place of the rate (rate = 1 / scale)",
     .stands_for = 0,
     .convert = conversion::reciprocal},
};
inline constexpr parameter cauchy[] = {
    {.name = "location",
     .fallback = 0.0,
     .tool = {"--location", "0"},
     .python = {"loc", "0.0"},
     .r = {"location", "0"},
     .help = "location (median)"},
    {.name = "scale",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--scale", "1"},
     .python = {"scale", "1.0"},
     .r = {"scale", "1"},
     .help = "scale (half the interquartile range), >= 0"},
};
inline constexpr parameter discrete[] = {
    {.name = "probs",
     .kind = reals,
     .tool = {"--probs"},
     .python = {"p"},
     .r = {"prob"},
     .help = "the K category probabilities, adding up to 1"},
};
// The probability may be 0 as well as 1, which the geometric and negative binomial tables do not
// allow.
inline constexpr parameter binomial[] = {
    {.name = "trials",
     .rule = rule::count,
     .fallback = 1.0,
     .tool = {"--trials", "1"},
     .python = {"n"},
     .r = {"size"},
     .help = "number of trials, >= 0"},
    {.name = "prob",
     .rule = rule::probability,
     .fallback = 0.5,
     .tool = {"--prob", "0.5"},
     .python = {"p"},
     .r = {"prob"},
     .help = "success probability, in [0, 1]"},
};
// The bound is put on a mean the caller gives. The gamma variate that negative_binomial hands to
// the same generator does not pass through this rule.
inline constexpr parameter poisson[] = {
    {.name = "mean",
     .rule = rule::poisson_mean,
     .fallback = 1.0,
     .tool = {"--mean", "1"},
     .python = {"lam", "1.0"},
     .r = {"lambda"},
     .help = "mean, >= 0 and at most 2^30"},
};
inline constexpr parameter permutation[] = {
    {.name = "n",
     .kind = single,
     .rule = rule::count,
     .tool = {"--size"},
     .python = {"x"},
     .r = {"n"},
     .help = "number of values to permute"},
};
// R's names are easily crossed: its n is the population and its size the sample.
// blocks::index_sample reads the population from row 0 and the sample from row 1.
inline constexpr parameter index_sample[] = {
    {.name = "population",
     .kind = single,
     .rule = rule::count,
     .tool = {"--population"},
     .python = {"population"},
     .r = {"n"},
     .help = "population size N"},
    {.name = "n",
     .kind = single,
     .rule = rule::count,
     .tool = {"--size"},
     .python = {"n"},
     .r = {"size"},
     .help = "sample size n <= N"},
};
// The tool's spellings are written with designators because alias comes after members that are
// left at their defaults.
inline constexpr parameter design[] = {
    {.name = "points",
     .kind = single,
     .rule = rule::count,
     .tool = {.name = "--points", .alias = "-p"},
     .python = {"points"},
     .r = {"n"},
     .help = "number of points n"},
    {.name = "dims",
     .kind = single,
     .rule = rule::count,
     .tool = {.name = "--dims", .alias = "-d"},
     .python = {"dims"},
     .r = {"d"},
     .help = "number of dimensions d"},
};
// The positions are those blocks::multivariate_normal reads. dim has a name only in the tool and
// tolerance only in Python, so the others hand over inputs that are not given. The text "1e-8" has
// to agree with linalg::kTolerance, which is the value used.
inline constexpr parameter multivariate_normal[] = {
    {.name = "mean",
     .kind = reals,
     .tool = {"--mean", nullptr, true},
     .python = {"mean", nullptr, true},
     .r = {.name = "mean", .shown = "NULL", .optional = true, .alias = "mu", .labels = true},
     .help = "mean vector, d values (zero when not given)"},
    {.name = "cov",
     .kind = matrix,
     .tool = {"--cov", nullptr, true},
     .python = {"cov", "None", true},
     .r = {.name = "sigma", .shown = "NULL", .optional = true, .alias = "Sigma", .labels = true},
     .help = "covariance matrix, d * d values row by row (default identity)"},
    {.name = "factor",
     .kind = matrix,
     .tool = {"--factor", nullptr, true},
     .python = {"factor", "None", true, true},
     .r = {.name = "factor", .shown = "NULL", .optional = true, .labels = true},
     .help = "lower factor T of the covariance T T', d * d values row by row"},
    {.name = "dim",
     .kind = single,
     .rule = rule::positive_count,
     .tool = {"--dim", nullptr, true},
     .help = "dimension d (when --mean is not given: zero mean)"},
    {.name = "tolerance",
     .kind = single,
     .rule = rule::non_negative,
     .fallback = linalg::kTolerance,
     .python = {.name = "tol", .shown = "1e-8", .after_size = true},
     .help =
         "how far cov may stray from symmetric positive semi-definite, relative to the variances"},
};
// Here the tool's dim is not optional, unlike the one in the table above. The other front-ends
// have no name for it, and for them the dimension has to come from means given as a matrix.
inline constexpr parameter multivariate_normal_mixture[] = {
    {.name = "probs",
     .kind = reals,
     .tool = {"--probs"},
     .python = {"p"},
     .r = {"prob"},
     .help = "the K component probabilities, adding up to 1"},
    {.name = "means",
     .kind = reals,
     .tool = {"--means"},
     .python = {"mean"},
     .r = {.name = "mean", .labels = true},
     .help = "the K mean vectors, K * d values"},
    {.name = "covs",
     .kind = matrices,
     .tool = {"--covs", nullptr, true},
     .python = {"cov", "None", true},
     .r = {.name = "sigma", .shown = "NULL", .optional = true, .labels = true},
     .help = "the K covariance matrices, K * d * d values (default identity)"},
    {.name = "factors",
     .kind = matrices,
     .tool = {"--factors", nullptr, true},
     .python = {"factor", "None", true, true},
     .r = {.name = "factor", .shown = "NULL", .optional = true, .labels = true},
     .help = "the K lower factors instead of the covariances, K * d * d values"},
    {.name = "dim",
     .kind = single,
     .rule = rule::positive_count,
     .tool = {"--dim"},
     .help = "dimension d"},
};
inline constexpr parameter uniform_direction[] = {
    {.name = "d",
     .kind = single,
     .rule = rule::positive_count,
     .tool = {"--dim"},
     .python = {"d"},
     .r = {"d"},
     .help = "dimension d"},
};
// df has the rule none because its limit depends on the dimension, which is known only in
// wishart_family(). No front-end offers inverse_scale in this table; the row keeps slot 4 in
// place, so that the inverse Wishart's table has the same indices and can reuse rows of this one.
inline constexpr parameter wishart[] = {
    {.name = "df",
     .kind = single,
     .rule = rule::none,
     .tool = {"--df"},
     .python = {"df"},
     .r = {"df"},
     .help = "degrees of freedom nu, a whole number"},
    {.name = "scale",
     .kind = matrix,
     .tool = {"--scale", nullptr, true},
     .python = {"scale", "None", true},
     .r = {"Sigma", "NULL", true},
     .help = "scale matrix Sigma, n * n values row by row"},
    {.name = "scale_factor",
     .kind = matrix,
     .tool = {"--scale-factor", nullptr, true},
     .python = {"scale_factor", "None", true, true},
     .r = {"factor", "NULL", true},
     .help = "lower factor T of the scale T T' instead of the scale"},
    {.name = "upper",
     .kind = flag,
     .python = {"triangle", "'lower'", true, true},
     .help = "the factor is given as its upper triangle (the transpose of the lower factor)"},
    {.name = "inverse_scale", .kind = matrix, .help = "the scale of the inverse Wishart law, Psi"},
    {.name = "dim",
     .kind = single,
     .rule = rule::positive_count,
     .tool = {"--dim", nullptr, true},
     .help = "dimension n (when no scale is given: identity scale)"},
};
// The inverse Wishart in Python takes SciPy's scale: Psi, the inverse of
// the Wishart scale Sigma the tool and R take.
inline constexpr parameter inverse_wishart[] = {
    wishart[0],
    {.name = "scale",
     .kind = matrix,
     .tool = {"--scale", nullptr, true},
     .r = {"Sigma", "NULL", true},
     .help = "scale matrix Sigma of the Wishart matrix inverted, n * n values row by row"},
    wishart[2],
    wishart[3],
    {.name = "inverse_scale",
     .kind = matrix,
     .python = {"scale", "None", true},
     .help = "the scale Psi of the inverse Wishart law (Sigma = Psi^-1)"},
    wishart[5],
};

// Has no fallback, so the shape must come from the caller: an absent one would resolve to 0, which
// is the point mass at 0. There is no row for the rate, which variates::std_gamma fixes at 1.
inline constexpr parameter std_gamma[] = {
    {.name = "shape",
     .rule = rule::non_negative,
     .python = {"shape"},
     .help = "shape, >= 0 (0 gives 0)"},
};
// Both parameters belong to the logarithm, also under Python's names mean and sigma. An sdlog of 0
// is allowed.
inline constexpr parameter lognormal[] = {
    {.name = "meanlog",
     .fallback = 0.0,
     .tool = {"--meanlog", "0"},
     .python = {"mean", "0.0"},
     .r = {"meanlog", "0"},
     .help = "mean of the logarithm"},
    {.name = "sdlog",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--sdlog", "1"},
     .python = {"sigma", "1.0"},
     .r = {"sdlog", "1"},
     .help = "standard deviation of the logarithm, >= 0"},
};
inline constexpr parameter student_t[] = {
    {.name = "df",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--df", "1"},
     .python = {"df"},
     .r = {"df"},
     .help = "degrees of freedom, > 0 (need not be whole)"},
};
inline constexpr parameter snedecor_f[] = {
    {.name = "dfnum",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--dfnum", "1"},
     .python = {"dfnum"},
     .r = {"df1"},
     .help = "degrees of freedom of the numerator, > 0"},
    {.name = "dfden",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--dfden", "1"},
     .python = {"dfden"},
     .r = {"df2"},
     .help = "degrees of freedom of the denominator, > 0"},
};
// Python has no name for the scale, but the row has to stay: the draw reads v[1], which then holds
// the fallback of 1.
inline constexpr parameter weibull[] = {
    {.name = "shape",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--shape", "1"},
     .python = {"a"},
     .r = {"shape"},
     .help = "shape, >= 0 (0 gives 0)"},
    {.name = "scale",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--scale", "1"},
     .r = {"scale", "1"},
     .help = "scale, > 0"},
};
// Shared by laplace, logistic and gumbel, whose draws read the location from v[0] and the scale
// from v[1]. A scale of 0 gives the location itself, as the logarithm it multiplies is finite.
inline constexpr parameter location_scale[] = {
    {.name = "location",
     .fallback = 0.0,
     .tool = {"--location", "0"},
     .python = {"loc", "0.0"},
     .r = {"location", "0"},
     .help = "location"},
    {.name = "scale",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--scale", "1"},
     .python = {"scale", "1.0"},
     .r = {"scale", "1"},
     .help = "scale, >= 0"},
};
// 0 is left out because the draw divides by the shape.
inline constexpr parameter pareto[] = {
    {.name = "shape",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--shape", "1"},
     .python = {"a"},
     .help = "shape, > 0"},
};
inline constexpr parameter rayleigh[] = {
    {.name = "scale",
     .rule = rule::non_negative,
     .fallback = 1.0,
     .tool = {"--scale", "1"},
     .python = {"scale", "1.0"},
     .help = "scale (the mode), >= 0"},
};
// The defaults go together as 0, 0.5 and 1. A caller who gives only left = 2 has the relations
// tested on 2, 0.5 and 1, so moving one end may mean giving the others too.
inline constexpr parameter triangular[] = {
    {.name = "left",
     .fallback = 0.0,
     .tool = {"--left", "0"},
     .python = {"left"},
     .help = "lower end"},
    {.name = "mode",
     .fallback = 0.5,
     .tool = {"--mode", "0.5"},
     .python = {"mode"},
     .help = "mode, in [left, right]"},
    {.name = "right",
     .fallback = 1.0,
     .tool = {"--right", "1"},
     .python = {"right"},
     .help = "upper end, above left"},
};
// Used by both geometric families. The rule leaves out 0, for which the draw's divisor log1p(-p)
// would be 0 and the count infinite.
inline constexpr parameter geometric[] = {
    {.name = "prob",
     .rule = rule::success_probability,
     .fallback = 0.5,
     .tool = {"--prob", "0.5"},
     .python = {"p"},
     .r = {"prob"},
     .help = "success probability, in (0, 1]"},
};
// size has to stay row 0, since the conversion of mu reads it from slot 0, and prob row 1, which
// mu stands for. Python has no name for mu, so there prob is the one way to give the probability.
inline constexpr parameter negative_binomial[] = {
    {.name = "size",
     .rule = rule::positive,
     .fallback = 1.0,
     .tool = {"--size", "1"},
     .python = {"n"},
     .r = {"size"},
     .help = "successes to wait for, > 0 (need not be whole)"},
    {.name = "prob",
     .rule = rule::success_probability,
     .fallback = 0.5,
     .tool = {"--prob", "0.5"},
     .python = {"p"},
     .r = {"prob"},
     .help = "success probability, in (0, 1]"},
    {.name = "mu",
     .rule = rule::non_negative,
     .tool = {"--mu", nullptr, true},
     .r = {"mu", nullptr, true},
     .help = "the mean, >= 0, in place of the probability (prob = size / (size + mu))",
     .stands_for = 1,
     .convert = conversion::mean_to_probability},
};
// trials is single and not real: the family is a block, prepared once for one number of trials and
// one vector.
inline constexpr parameter multinomial[] = {
    {.name = "trials",
     .kind = single,
     .rule = rule::count,
     .tool = {"--trials"},
     .python = {"n"},
     .r = {"size"},
     .help = "number of trials, >= 0"},
    {.name = "probs",
     .kind = reals,
     .tool = {"--probs"},
     .python = {"pvals"},
     .r = {.name = "prob", .labels = true},
     .help = "the K category probabilities, adding up to 1"},
};
inline constexpr parameter dirichlet[] = {
    {.name = "alpha",
     .kind = reals,
     .tool = {"--alpha"},
     .python = {"alpha"},
     .help = "the K concentrations, each > 0"},
};
// R calls the bad items n, the name it gives the number of draws elsewhere, which is why the
// family's r_count is nn. The relation and both the draw and its cost rely on this order.
inline constexpr parameter hypergeometric[] = {
    {.name = "good",
     .rule = rule::count,
     .fallback = 1.0,
     .tool = {"--good", "1"},
     .python = {"ngood"},
     .r = {"m"},
     .help = "good items, >= 0"},
    {.name = "bad",
     .rule = rule::count,
     .fallback = 1.0,
     .tool = {"--bad", "1"},
     .python = {"nbad"},
     .r = {"n"},
     .help = "bad items, >= 0"},
    {.name = "sample",
     .rule = rule::count,
     .fallback = 1.0,
     .tool = {"--sample", "1"},
     .python = {"nsample"},
     .r = {"k"},
     .help = "items drawn, at most good + bad"},
};

}  // namespace parameters

namespace relations {

// Used by uniform and integer, which both have their lower end in row 0 and their upper end in row
// 1.
inline constexpr relation_row interval[] = {{relation::ordered, 0, 1}};
inline constexpr relation_row truncation[] = {{relation::truncation, 2, 3}};
inline constexpr relation_row generalised_beta[] = {{relation::ordered, 2, 3}};
// The first two let the mode lie at either end. The third is needed besides them: three equal
// values satisfy both, and the draw would then divide 0 by a width of 0.
inline constexpr relation_row triangular[] = {
    {relation::ordered, 0, 1}, {relation::ordered, 1, 2}, {relation::increasing, 0, 2}};
// Read as rows 0 + 1 against row 2, the last number being plus: good and bad together must cover
// the sample. Without it the draw's complement, total less sample, would be negative.
inline constexpr relation_row hypergeometric[] = {{relation::within, 0, 2, 1}};

}  // namespace relations

// ---- The table ----

inline constexpr family kFamilies[] = {
    {.name = "uniform",
     .tool = "uniform",
     .python = "uniform",
     .r = "vrunif",
     .summary = "continuous uniform between {low} and {high}",
     .c_functions = "simul_cont_uniform",
     .type = result_type::real,
     .parameters = parameters::uniform,
     .relations = relations::interval,
     .draw = draws::uniform},
    {.name = "integer",
     .tool = "integer",
     .python = "integer",
     .r = "vrdunif",
     .summary = "integer uniform on {low}..{high}, both ends included",
     .c_functions = "integerrng",
     .type = result_type::integer,
     .parameters = parameters::integer,
     .relations = relations::interval,
     .draw = draws::integer},
    {.name = "std_normal",
     .python = "standard_normal",
     .summary = "standard normal (polar method)",
     .c_functions = "simul_std_normal",
     .type = result_type::real,
     .draw = draws::standard_normal},
    {.name = "normal",
     .tool = "normal",
     .python = "normal",
     .r = "vrnorm",
     .summary = "normal with mean {mean} and standard deviation {sd} (polar method)",
     .c_functions = "simul_normal",
     .type = result_type::real,
     .parameters = parameters::location_scale_normal,
     .draw = draws::normal},
    {.name = "truncated_normal",
     .tool = "truncated-normal",
     .python = "truncated_normal",
     .r = "vrtnorm",
     .summary = "normal with {mean} and {sd} restricted to [{lower}, {upper}]",
     .c_functions = "simul_2sdtranc_normal",
     .type = result_type::real,
     .parameters = parameters::truncated_normal,
     .relations = relations::truncation,
     .draw = draws::truncated_normal},
    {.name = "normal_mixture",
     .tool = "normal-mixture",
     .python = "normal_mixture",
     .r = "vrnormmix",
     .summary = "mixture of normals: component k with probability {probs}[k]",
     .c_functions = "mixnormalrng",
     .type = result_type::real,
     .parameters = parameters::normal_mixture,
     .prepare = blocks::normal_mixture},
    {.name = "gamma",
     .tool = "gamma",
     .python = "gamma",
     .r = "vrgamma",
     .summary = "gamma with {shape} and {rate} (mean shape / rate)",
     .c_functions = "gammarng",
     .type = result_type::real,
     .parameters = parameters::gamma,
     .draw = draws::gamma},
    {.name = "inverse_gamma",
     .tool = "inverse-gamma",
     .python = "inverse_gamma",
     .r = "vrinvgamma",
     .summary = "1 / g for g gamma with {shape} and rate {scale}",
     .c_functions = "invgammarng",
     .type = result_type::real,
     .parameters = parameters::inverse_gamma,
     .draw = draws::inverse_gamma},
    {.name = "beta",
     .tool = "beta",
     .python = "beta",
     .r = "vrbeta",
     .summary = "beta with shapes {a} and {b}, on [0, 1]",
     .c_functions = "betarng",
     .type = result_type::real,
     .parameters = parameters::beta,
     .draw = draws::beta},
    {.name = "generalised_beta",
     .tool = "generalised-beta",
     .python = "generalised_beta",
     .r = "vrgbeta",
     .summary = "beta with shapes {a} and {b} mapped onto [{lower}, {upper}]",
     .c_functions = "gbetarng",
     .type = result_type::real,
     .parameters = parameters::generalised_beta,
     .relations = relations::generalised_beta,
     .draw = draws::generalised_beta},
    {.name = "chi_squared",
     .tool = "chi-squared",
     .python = "chisquare",
     .r = "vrchisq",
     .summary = "chi-squared with {df} degrees of freedom (sum of squared normals)",
     .c_functions = "simul_chi_squared",
     .type = result_type::real,
     .parameters = parameters::chi_squared,
     .draw = draws::chi_squared,
     .cost = draws::chi_squared_cost,
     .cost_parameter = 0},
    {.name = "exponential",
     .tool = "exponential",
     .python = "exponential",
     .r = "vrexp",
     .summary = "exponential with {rate} (mean 1 / rate)",
     .c_functions = "exponentialrng",
     .type = result_type::real,
     .parameters = parameters::exponential,
     .draw = draws::exponential},
    {.name = "std_cauchy",
     .python = "standard_cauchy",
     .summary = "standard Cauchy",
     .c_functions = "stdcauchyrng",
     .type = result_type::real,
     .draw = draws::standard_cauchy},
    {.name = "cauchy",
     .tool = "cauchy",
     .python = "cauchy",
     .r = "vrcauchy",
     .summary = "Cauchy with {location} and {scale}",
     .c_functions = "cauchyrng",
     .type = result_type::real,
     .parameters = parameters::cauchy,
     .draw = draws::cauchy},
    {.name = "discrete",
     .tool = "discrete",
     .python = "discrete",
     .r = "vrdiscrete",
     .summary = "category 1..K drawn with the K probabilities {probs}",
     .c_functions = "discreterng",
     .type = result_type::integer,
     .parameters = parameters::discrete,
     .prepare = blocks::discrete,
     .counts_from_one = true},
    {.name = "binomial",
     .tool = "binomial",
     .python = "binomial",
     .r = "vrbinom",
     .summary = "number of successes in {trials} trials of probability {prob}",
     .c_functions = "binomialrng",
     .type = result_type::integer,
     .parameters = parameters::binomial,
     .draw = draws::binomial},
    {.name = "poisson",
     .tool = "poisson",
     .python = "poisson",
     .r = "vrpois",
     .summary = "Poisson count with {mean}",
     .c_functions = "poissonrng",
     .type = result_type::integer,
     .parameters = parameters::poisson,
     .draw = draws::poisson},
    {.name = "permutation",
     .tool = "permutation",
     .python = "permutation",
     .r = "vrperm",
     .summary = "random order of 1..{n}, one permutation per draw",
     .c_functions = "simul_permutation",
     .type = result_type::integer,
     .parameters = parameters::permutation,
     .prepare = blocks::permutation,
     .counts_from_one = true,
     .dimensions = 1},
    {.name = "ordered_sample",
     .tool = "ordered-sample",
     .python = "ordered_sample",
     .r = "vrosample",
     .summary = "{n} distinct indices of 1..{population}, in increasing order",
     .c_functions = "simul_indices_ordered_sample_no_replacement",
     .type = result_type::integer,
     .parameters = parameters::index_sample,
     .prepare = blocks::ordered_sample,
     .counts_from_one = true,
     .dimensions = 1},
    {.name = "sample",
     .tool = "sample",
     .python = "reservoir_sample",
     .r = "vrreservoir",
     .summary = "{n} distinct indices of 1..{population}, in reservoir order",
     .c_functions = "simul_indices_sample_no_replacement",
     .type = result_type::integer,
     .parameters = parameters::index_sample,
     .prepare = blocks::sample,
     .counts_from_one = true,
     .dimensions = 1},
    {.name = "lhs_design",
     .tool = "lhs-design",
     .python = "lhs_design",
     .r = "vrlhs",
     .summary = "Latin hypercube design: {points} rows of {dims} coordinates in (0, 1)",
     .c_functions = "generate_LHS_design",
     .type = result_type::real,
     .parameters = parameters::design,
     .prepare = blocks::lhs_design,
     .dimensions = 2},
    {.name = "large_lhs_design",
     .tool = "large-lhs-design",
     .python = "large_lhs_design",
     .r = "vrlargelhs",
     .summary = "the same design with all {dims} permutations drawn first",
     .c_functions = "generate_large_LHS_design",
     .type = result_type::real,
     .parameters = parameters::design,
     .prepare = blocks::large_lhs_design,
     .dimensions = 2},
    {.name = "multivariate_normal",
     .tool = "multivariate-normal",
     .python = "multivariate_normal",
     .r = "vrmvnorm",
     .summary = "multivariate normal with {mean} and covariance {cov} (or lower {factor})",
     .c_functions = "simul_mult_normal simul_mult_normal_zero_mean",
     .type = result_type::real,
     .parameters = parameters::multivariate_normal,
     .prepare = blocks::multivariate_normal,
     .dimensions = 1},
    {.name = "multivariate_normal_mixture",
     .tool = "multivariate-normal-mixture",
     .python = "multivariate_normal_mixture",
     .r = "vrmvnormmix",
     .summary = "mixture of multivariate normals: component k with probability {probs}[k]",
     .c_functions = "simul_mixture_mult_normal",
     .type = result_type::real,
     .parameters = parameters::multivariate_normal_mixture,
     .prepare = blocks::multivariate_normal_mixture,
     .counts_from_one = false,
     .dimensions = 1},
    {.name = "uniform_direction",
     .tool = "uniform-direction",
     .python = "uniform_direction",
     .r = "vrdirection",
     .summary = "direction uniform on the unit sphere in {d} dimensions",
     .c_functions = "simul_uniform_direction",
     .type = result_type::real,
     .parameters = parameters::uniform_direction,
     .prepare = blocks::uniform_direction,
     .dimensions = 1},
    {.name = "wishart_factor",
     .tool = "wishart-factor",
     .python = "wishart_factor",
     .r = "vrwishartfactor",
     .summary = "lower Wishart factor C (W = C C') with {df} and {scale}",
     .c_functions = "simul_chol_wishart",
     .type = result_type::real,
     .parameters = parameters::wishart,
     .prepare = blocks::wishart_factor,
     .dimensions = 2},
    {.name = "wishart",
     .tool = "wishart",
     .python = "wishart",
     .r = "vrwishart",
     .summary = "Wishart matrix (lower triangle) with {df} and {scale}, one row per line",
     .c_functions = "simul_wishart",
     .type = result_type::real,
     .parameters = parameters::wishart,
     .prepare = blocks::wishart,
     .symmetric_result = true,
     .factor_output = true,
     .dimensions = 2},
    {.name = "inverse_wishart",
     .tool = "inverse-wishart",
     .python = "inverse_wishart",
     .r = "vrinvwishart",
     .summary = "inverse Wishart matrix (lower triangle) with {df} and {scale}, one row per line",
     .c_functions = "simul_invwishart",
     .type = result_type::real,
     .parameters = parameters::inverse_wishart,
     .prepare = blocks::inverse_wishart,
     .symmetric_result = true,
     .may_fail = true,
     .factor_output = true,
     .dimensions = 2},

    // Compositions of the generators above (variates/compositions.hpp).
    {.name = "std_uniform",
     .python = "random",
     .summary = "the uniform source itself, in (0, 1)",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .draw = draws::std_uniform,
     .composed = true},
    {.name = "std_gamma",
     .python = "standard_gamma",
     .summary = "gamma with {shape} and rate 1",
     .c_functions = "gammarng",
     .type = result_type::real,
     .parameters = parameters::std_gamma,
     .draw = draws::std_gamma,
     .composed = true},
    {.name = "std_exponential",
     .python = "standard_exponential",
     .summary = "exponential with rate 1",
     .c_functions = "exponentialrng",
     .type = result_type::real,
     .draw = draws::std_exponential,
     .composed = true},
    {.name = "lognormal",
     .tool = "lognormal",
     .python = "lognormal",
     .r = "vrlnorm",
     .summary = "exp of a normal with mean {meanlog} and standard deviation {sdlog}",
     .c_functions = "simul_normal",
     .type = result_type::real,
     .parameters = parameters::lognormal,
     .draw = draws::lognormal,
     .composed = true},
    {.name = "student_t",
     .tool = "student-t",
     .python = "standard_t",
     .r = "vrt",
     .summary = "Student's t with {df} degrees of freedom: a normal over the root of a chi-squared "
                "per degree",
     .c_functions = "normalrng gammarng",
     .type = result_type::real,
     .parameters = parameters::student_t,
     .draw = draws::student_t,
     .composed = true},
    {.name = "snedecor_f",
     .tool = "f",
     .python = "f",
     .r = "vrf",
     .summary = "F with {dfnum} and {dfden} degrees of freedom: a ratio of chi-squared variates "
                "per degree",
     .c_functions = "gammarng",
     .type = result_type::real,
     .parameters = parameters::snedecor_f,
     .draw = draws::snedecor_f,
     .composed = true},
    {.name = "weibull",
     .tool = "weibull",
     .python = "weibull",
     .r = "vrweibull",
     .summary = "Weibull with {shape} and {scale}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::weibull,
     .draw = draws::weibull,
     .composed = true},
    {.name = "laplace",
     .tool = "laplace",
     .python = "laplace",
     .summary = "Laplace (double exponential) with {location} and {scale}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::location_scale,
     .draw = draws::laplace,
     .composed = true},
    {.name = "logistic",
     .tool = "logistic",
     .python = "logistic",
     .r = "vrlogis",
     .summary = "logistic with {location} and {scale}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::location_scale,
     .draw = draws::logistic,
     .composed = true},
    {.name = "pareto",
     .tool = "pareto",
     .python = "pareto",
     .summary = "Pareto II (Lomax) with {shape}, by inversion: u^(-1/shape) - 1",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::pareto,
     .draw = draws::pareto,
     .composed = true},
    {.name = "rayleigh",
     .tool = "rayleigh",
     .python = "rayleigh",
     .summary = "Rayleigh with {scale}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::rayleigh,
     .draw = draws::rayleigh,
     .composed = true},
    {.name = "gumbel",
     .tool = "gumbel",
     .python = "gumbel",
     .summary = "Gumbel (largest extreme value) with {location} and {scale}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::location_scale,
     .draw = draws::gumbel,
     .composed = true},
    {.name = "triangular",
     .tool = "triangular",
     .python = "triangular",
     .summary = "triangular on [{left}, {right}] with its mode at {mode}, by inversion",
     .c_functions = "uniformrng",
     .type = result_type::real,
     .parameters = parameters::triangular,
     .relations = relations::triangular,
     .draw = draws::triangular,
     .composed = true},
    {.name = "geometric",
     .tool = "geometric",
     .python = "geometric",
     .summary =
         "trials up to the first success, of probability {prob} each (1, 2, ...), by inversion",
     .c_functions = "uniformrng",
     .type = result_type::integer,
     .parameters = parameters::geometric,
     .draw = draws::geometric,
     .composed = true},
    {.name = "geometric_failures",
     .r = "vrgeom",
     .summary =
         "failures before the first success, of probability {prob} each (0, 1, ...), by inversion",
     .c_functions = "uniformrng",
     .type = result_type::integer,
     .parameters = parameters::geometric,
     .draw = draws::geometric_failures,
     .composed = true},
    {.name = "negative_binomial",
     .tool = "negative-binomial",
     .python = "negative_binomial",
     .r = "vrnbinom",
     .summary = "failures before the {size}-th success of probability {prob}: a Poisson count of "
                "gamma mean",
     .c_functions = "gammarng poissonrng",
     .type = result_type::integer,
     .parameters = parameters::negative_binomial,
     .draw = draws::negative_binomial,
     .composed = true},
    {.name = "hypergeometric",
     .tool = "hypergeometric",
     .python = "hypergeometric",
     .r = "vrhyper",
     .summary =
         "good items among {sample} drawn without replacement from {good} good and {bad} bad",
     .c_functions = "uniformrng",
     .type = result_type::integer,
     .parameters = parameters::hypergeometric,
     .relations = relations::hypergeometric,
     .draw = draws::hypergeometric,
     .cost = draws::hypergeometric_cost,
     .cost_parameter = 2,
     .r_count = "nn",
     .composed = true},
    {.name = "multinomial",
     .tool = "multinomial",
     .python = "multinomial",
     .r = "vrmultinom",
     .summary = "counts of {trials} trials over K categories of probabilities {probs}, by "
                "conditional binomials",
     .c_functions = "binomialrng",
     .type = result_type::integer,
     .parameters = parameters::multinomial,
     .prepare = blocks::multinomial,
     .composed = true,
     .dimensions = 1,
     .r_columns = true},
    {.name = "dirichlet",
     .tool = "dirichlet",
     .python = "dirichlet",
     .summary =
         "a point of the simplex with concentrations {alpha}, from normalised gamma variates",
     .c_functions = "gammarng uniformrng",
     .type = result_type::real,
     .parameters = parameters::dirichlet,
     .prepare = blocks::dirichlet,
     .composed = true,
     .dimensions = 1},
};

// The summary with each {name} spelled as the front-end spells parameter name.
inline std::string describe(const family &f, front_end where)
{
    // Works on a copy, as the table's text is constant. For R, the uniform's summary becomes
    // "continuous uniform between min and max".
    std::string text = f.summary;
    for (const parameter &p : f.parameters) {
        const std::string placeholder = std::string("{") + p.name + "}";
        const char *name = spelled(p, where);
        // Replaces repeated placeholders too. The search goes on from where the new name was put,
        // so it ends only because no spelling contains its own placeholder in braces. A parameter
        // without a name in this front-end appears under the family's own.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), name ? name : p.name);
    }
    return text;
}

// The family of a name in the C++ layer, or nullptr.
inline const family *find(const std::string &name)
{
    // Compares characters, not pointers, and against the table's own key: "truncated_normal" is
    // found, the tool's "truncated-normal" is not. The pointer returned is into the constexpr
    // table and stays valid for the whole program; the caller has to test it for null.
    for (const family &f : kFamilies)
        if (name == f.name)
            return &f;
    return nullptr;
}

}  // namespace families
}  // namespace variates

#endif  // VARIATES_FAMILIES_HPP
