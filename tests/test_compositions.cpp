// The compositions of variates/compositions.hpp, reached as the front-ends
// reach them, through the family table: each against its parts (the C
// generators called in the documented order from the same state of the
// uniform source and the pair cache), and the edge paths on scripted
// uniforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "scripted_rand.h"
#include "variates.h"
#include "variates/families.hpp"

using scripted::DrawCount;
using scripted::RandScript;

namespace {

namespace families = variates::families;

// Scripted rand() values, named for the uniform they produce: the uniform is the value divided by
// 2^31, so 1 << 30 gives 1/2. These fractions are exact in doubles, which lets the edge cases hit
// a boundary exactly.
constexpr int kHalf = 1 << 30;
constexpr int kQuarter = 1 << 29;
constexpr int kEighth = 1 << 28;

using Values = std::vector<double>;

// Looks a family up by name and throws when there is none, so a misspelt name fails its test with
// a clear message instead of dereferencing a null pointer.
const families::family &family(const char *name)
{
    const families::family *f = families::find(name);
    if (!f)
        throw std::invalid_argument(std::string("no family ") + name);
    return *f;
}

// `n` draws of a scalar family from its resolved parameter values.
Values scalar(const char *name, Values values, int n = 1)
{
    const families::family &f = family(name);
    // Pads the list with zeros up to the number of parameters the family declares, since draw
    // receives a bare pointer without a length. A family with alternative parameters can thus be
    // called with the leading ones alone.
    values.resize(f.parameters.size());  // the slots of alternatives, not read
    Values x(static_cast<std::size_t>(n));
    // The draws follow one another on the same stream, so with n = 2 a script supplies the
    // uniforms of the first draw and then those of the second.
    for (double &v : x)
        v = f.draw(values.data());
    return x;
}

// Wraps a scalar argument. The given flag has to be set along with the value, as it tells an
// argument that was supplied from one left out.
families::input number(double value)
{
    families::input in;
    in.given = true;
    in.value = value;
    return in;
}

// Wraps a vector argument without copying it: the input points into the caller's storage, so the
// vector must outlive each use of the input. The callers below pass a reference that lives through
// the whole block call.
families::input vector_of(const Values &values)
{
    families::input in;
    in.given = true;
    in.values = values.data();
    in.count = values.size();
    return in;
}

// One draw of a block family, counts as doubles.
Values block(const char *name, const std::vector<families::input> &inputs)
{
    // prepare turns the inputs into a block that knows its size and how to fill it. A block may
    // draw integers or reals; whether draw_integers is set decides which buffer is passed.
    const families::block b = family(name).prepare(inputs);
    Values x(b.cells());
    if (b.draw_integers) {
        // Integer blocks write ints, so they need a buffer of their own, which is then widened to
        // double. Each int is exact as a double, so the later bitwise comparison loses nothing.
        std::vector<int> counts(b.cells());
        b.draw_integers(counts.data());
        x.assign(counts.begin(), counts.end());
    } else {
        b.draw_reals(x.data());
    }
    return x;
}

Values multinomial(double n, const Values &probs)
{
    // The inputs are matched by position: the number of trials first, then the probabilities.
    return block("multinomial", {number(n), vector_of(probs)});
}

Values dirichlet(const Values &alpha)
{
    return block("dirichlet", {vector_of(alpha)});
}

// Results are compared as bit patterns because == on doubles is both too loose and too strict: it
// treats 0.0 and -0.0 as equal, and a NaN as different from itself.
std::vector<std::uint64_t> bits(const Values &x)
{
    std::vector<std::uint64_t> b;
    for (double v : x)
        b.push_back(std::bit_cast<std::uint64_t>(v));
    return b;
}

// ---- The parts, written from the documented draws ----

double normal_part(double mean, double sd)
{
    double x;
    simul_normal(&x, mean, sd);
    return x;
}

// A chi-squared variable is a gamma variable of shape df / 2 and rate 1/2. This form takes
// fractional degrees of freedom: df = 0.8 gives shape 0.4.
double chi_squared_part(double df)
{
    return gammarng(df / 2.0, 0.5);
}

// p[k + 1] + ... + p[K - 1], added from the last entry.
double sum_after(const Values &p, std::size_t k)
{
    // The order of the additions affects the rounding, and the results are compared bit for bit,
    // so the sum must start from the last entry. For the last index the loop does not run and the
    // tail is 0. The vector must hold at least one entry.
    double tail = 0.0;
    for (std::size_t j = p.size() - 1; j > k; --j)
        tail += p[j];
    return tail;
}

// Splits n trials by a chain of binomials: each category takes its share of the trials still left,
// given that the earlier categories did not take them.
Values multinomial_parts(int n, const Values &p)
{
    Values counts(p.size(), 0.0);
    int left = n;
    // The last category needs no draw, and neither does any category once no trials are left. Both
    // conditions decide how many uniforms are used, which the tests compare.
    for (std::size_t k = 0; k + 1 < p.size() && left > 0; ++k) {
        // The share is relative to the probability not yet used up. For {0.6, 0.3, 0.05, 0.05} the
        // second share is 0.3 / (0.3 + 0.1) = 0.75. A category of probability 0 in the middle has
        // share 0 but still makes its call.
        const int count = binomialrng(left, p[k] / (p[k] + sum_after(p, k)));
        counts[k] = count;
        left -= count;
    }
    // Whatever remains goes to the last category, so the counts add up to n. When the trials ran
    // out earlier this adds 0.
    counts.back() += left;
    return counts;
}

// Draws one gamma of rate 1 per entry, in order, and divides each by their sum. The sum is built
// up in the order of the draws, which fixes its rounding.
Values dirichlet_by_gammas(const Values &alpha)
{
    Values x;
    double sum = 0.0;
    for (double a : alpha) {
        x.push_back(gammarng(a, 1.0));
        sum += x.back();
    }
    for (double &v : x)
        v /= sum;
    return x;
}

// The unit gammas as logarithms: log g + log(u) / a, g of shape a + 1
// drawn first; then exp(l - largest l) over their sum.
Values dirichlet_by_log_gammas(const Values &alpha)
{
    Values l;
    for (double a : alpha) {
        // The gamma is drawn before the uniform, and swapping them would give other values from
        // the same seed. Working with logarithms keeps small shapes usable: with a = 0.01 and u =
        // 0.0001 the factor u^(1/a) is 1e-400, which underflows to 0, while its logarithm is about
        // -921.
        const double g = gammarng(a + 1.0, 1.0);
        l.push_back(std::log(g) + std::log(uniformrng()) / a);
    }
    // Subtracting the largest logarithm makes the largest term exp(0) = 1. The sum is then at
    // least 1, so the division below cannot be by zero even when the gammas themselves would all
    // underflow.
    const double top = *std::max_element(l.begin(), l.end());
    Values x;
    double sum = 0.0;
    for (double v : l) {
        x.push_back(std::exp(v - top));
        sum += x.back();
    }
    for (double &v : x)
        v /= sum;
    return x;
}

// Items drawn one at a time: good with probability (good left) / (items left).
double hypergeometric_parts(double good, double bad, double drawn)
{
    // The bad items enter only through the total; the loop tracks the good ones and everything
    // that is left.
    double left = good + bad, found = 0.0;
    for (double i = 0; i < drawn; ++i) {
        // The comparison is strict, so a tie counts as bad. With 1 good item out of 2 and u = 1/2
        // the test is 1 < 1, and the item is not good.
        if (uniformrng() * left < good) {
            found += 1.0;
            good -= 1.0;
        }
        // Each item leaves the urn whether good or bad, so this stands outside the branch.
        left -= 1.0;
    }
    return found;
}

// A negative binomial count is a Poisson count whose mean is itself a gamma variable of shape size
// and rate p / (1 - p). For size 10 and p = 0.2 the rate is 0.25 and the average mean 40. p must
// be below 1 here; the case p = 1 is tested on scripted uniforms.
double negative_binomial_parts(double size, double p)
{
    return poissonrng(gammarng(size, p / (1.0 - p)));
}

// ---- Against the parts ----

struct PartsCase {
    const char *name;
    std::function<Values()> composition;  // through the family table
    // The same draw written out with the C generators. Both sides are stored as functions because
    // each has to run after the generator state has been set, once per seed and cache state.
    std::function<Values()> parts;
    long uniforms = -1;  // the rand() calls of every draw, where they are fixed
};

// googletest calls this to show the parameter when a case fails, so the report gives the name
// instead of raw bytes.
void PrintTo(const PartsCase &c, std::ostream *os)
{
    *os << c.name;
}

// The seeded state a run starts from, the pair cache empty or holding a normal.
void start(int seed, bool cache_full)
{
    // The cached normal is state apart from the seed, so it is cleared explicitly. Otherwise a
    // normal left from the previous run could enter this one and the two sides would not start
    // alike.
    scripted::empty_pair_cache();
    setseedrng(seed);
    if (cache_full)
        scripted::fill_pair_cache();
}

// The next normal and the next uniform: they tell the pair cache and the
// place in the stream.
std::pair<std::uint64_t, std::uint64_t> next_draws()
{
    // The normal is taken first. If one is held, it comes from the cache and the uniform then
    // shows the place in the stream; if none is held, the normal itself moves the stream. Either
    // way a difference in cache or position shows up in the pair.
    const double z = normalrng();
    return {std::bit_cast<std::uint64_t>(z), std::bit_cast<std::uint64_t>(uniformrng())};
}

}  // namespace

// Has no state of its own; each case brings the two functions to be compared.
class AgainstItsParts : public testing::TestWithParam<PartsCase> {};

// Runs the parts and then the composition from the same starting state and asks for the same
// number of rand() calls, the same bits and the same state afterwards. Equal values alone would
// not reveal a composition that draws one uniform too many and so shifts whatever is drawn next.
TEST_P(AgainstItsParts, GivesTheSameBitsFromTheSameDraws)
{
    const PartsCase &c = GetParam();
    for (int seed = 1; seed <= 12; ++seed) {
        // A held normal changes how many uniforms the next normal needs, so compositions that use
        // normals behave differently in the two runs. Those that do not must leave the held normal
        // in place.
        for (bool cache_full : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << (cache_full ? ", a normal held" : ""));
            start(seed, cache_full);
            DrawCount parts_drawn;
            const Values expected = c.parts();
            // The count is read before next_draws, which draws uniforms itself and would be
            // included otherwise.
            const long parts_draws = parts_drawn();
            const auto after_parts = next_draws();

            start(seed, cache_full);
            DrawCount drawn;
            const Values x = c.composition();
            EXPECT_EQ(drawn(), parts_draws);
            EXPECT_EQ(bits(x), bits(expected));
            EXPECT_EQ(next_draws(), after_parts);
            // Only cases with a fixed number of draws state it. The count of the composition was
            // compared with parts_draws above, so testing parts_draws covers both sides.
            if (c.uniforms >= 0) {
                EXPECT_EQ(parts_draws, c.uniforms);
            }
        }
    }
}

// The zero stands in the middle, where it still makes a binomial call with share 0.
const Values kProbabilities = {0.1, 0.0, 0.25, 0.4, 0.25};
// Most of the probability comes first, so with 3 trials the later categories often find none left
// and the loop ends early.
const Values kShortRun = {0.6, 0.3, 0.05, 0.05};
// The next three vectors and the cases that use them fix when the Dirichlet draw changes method.
// Here one entry is small but the others are large, and plain gammas are used.
const Values kSomeLarge = {0.5, 2.0, 0.05};
// Every entry is below 0.1, the largest being 0.09, and the logarithmic form is used.
const Values kAllSmall = {0.05, 0.02, 0.09, 0.01};
// The largest entry is exactly 0.1 and plain gammas are still used, so the change comes strictly
// below 0.1.
const Values kAtTheThreshold = {0.1, 0.01};

// Each case writes the draw out by hand. The formulas must keep the order of operations of the
// composition, not only its mathematical value: rewriting x / a as x * (1 / a) can change the last
// bit, and the comparison is bitwise.
INSTANTIATE_TEST_SUITE_P(
    Compositions, AgainstItsParts,
    testing::Values(
        PartsCase{"StdUniform", [] { return scalar("std_uniform", {}); },
                  [] { return Values{uniformrng()}; }, 1},
        PartsCase{"StdExponential", [] { return scalar("std_exponential", {}); },
                  [] { return Values{exponentialrng(1.0)}; }, 1},
        PartsCase{"StdGammaBelowOne", [] { return scalar("std_gamma", {0.4}); },
                  [] { return Values{gammarng(0.4, 1.0)}; }},
        PartsCase{"StdGammaAboveOne", [] { return scalar("std_gamma", {3.5}); },
                  [] { return Values{gammarng(3.5, 1.0)}; }},
        PartsCase{"Lognormal",
                  [] {
                      return scalar("lognormal", {0.5, 2.0});
                  },
                  [] { return Values{std::exp(normal_part(0.5, 2.0))}; }},
        // Student's t and F with gamma shapes df / 2 below, at and above 1.
        PartsCase{"StudentTSmallDf", [] { return scalar("student_t", {0.8}); },
                  [] {
                      // The normal is drawn before the chi-squared variable. The two are held in
                      // named variables because the order in which the operands of one expression
                      // are evaluated is not fixed, and each draw moves the shared stream.
                      const double z = normalrng();
                      const double c = chi_squared_part(0.8);
                      return Values{z / std::sqrt(c / 0.8)};
                  }},
        PartsCase{"StudentTTwoDf", [] { return scalar("student_t", {2.0}); },
                  [] {
                      // Two degrees of freedom give gamma shape exactly 1, the border between the
                      // shapes below and above 1.
                      const double z = normalrng();
                      const double c = chi_squared_part(2.0);
                      return Values{z / std::sqrt(c / 2.0)};
                  }},
        PartsCase{"StudentTLargeDf", [] { return scalar("student_t", {9.0}); },
                  [] {
                      const double z = normalrng();
                      const double c = chi_squared_part(9.0);
                      return Values{z / std::sqrt(c / 9.0)};
                  }},
        PartsCase{"FSmallDfs",
                  [] {
                      return scalar("snedecor_f", {1.0, 1.5});
                  },
                  [] {
                      // The numerator is drawn first, here with gamma shape 0.5, then the
                      // denominator with shape 0.75.
                      const double c1 = chi_squared_part(1.0);
                      const double c2 = chi_squared_part(1.5);
                      return Values{(c1 / 1.0) / (c2 / 1.5)};
                  }},
        PartsCase{"FLargeDfs",
                  [] {
                      return scalar("snedecor_f", {7.0, 12.0});
                  },
                  [] {
                      // Gamma shapes 3.5 and 6, both above 1.
                      const double c1 = chi_squared_part(7.0);
                      const double c2 = chi_squared_part(12.0);
                      return Values{(c1 / 7.0) / (c2 / 12.0)};
                  }},
        PartsCase{"Weibull",
                  [] {
                      return scalar("weibull", {1.7, 2.5});
                  },
                  [] { return Values{2.5 * std::pow(-std::log(uniformrng()), 1.0 / 1.7)}; }, 1},
        PartsCase{"Laplace",
                  [] {
                      return scalar("laplace", {-1.0, 3.0});
                  },
                  [] {
                      // Inverts the distribution function with one uniform. Below 1/2 the
                      // logarithm of 2u is negative and the result lies left of the location; from
                      // 1/2 on the mirrored form is used and it lies to the right.
                      const double u = uniformrng();
                      return Values{u < 0.5 ? -1.0 + 3.0 * std::log(2.0 * u)
                                            : -1.0 - 3.0 * std::log(2.0 - 2.0 * u)};
                  },
                  1},
        PartsCase{"Logistic",
                  [] {
                      return scalar("logistic", {2.0, 0.5});
                  },
                  [] {
                      // The inverse of the logistic distribution function: u = 1/2 gives log(1) =
                      // 0 and thus the location 2.0.
                      const double u = uniformrng();
                      return Values{2.0 + 0.5 * std::log(u / (1.0 - u))};
                  },
                  1},
        PartsCase{"Pareto", [] { return scalar("pareto", {2.5}); },
                  [] { return Values{std::expm1(-std::log(uniformrng()) / 2.5)}; }, 1},
        PartsCase{"Rayleigh", [] { return scalar("rayleigh", {1.5}); },
                  [] { return Values{1.5 * std::sqrt(-2.0 * std::log(uniformrng()))}; }, 1},
        PartsCase{"Gumbel",
                  [] {
                      return scalar("gumbel", {1.0, 2.0});
                  },
                  [] { return Values{1.0 - 2.0 * std::log(-std::log(uniformrng()))}; }, 1},
        PartsCase{"Triangular",
                  [] {
                      return scalar("triangular", {-1.0, 0.5, 3.0});
                  },
                  [] {
                      const double u = uniformrng();
                      // The probability to the left of the mode: (0.5 - -1) / (3 - -1) = 0.375.
                      const double below = 1.5 / 4.0;
                      // The two branches meet at the mode. At u = 0.375 the first gives -1 + 4 *
                      // 0.375 = 0.5, and the second gives 3 - 4 * 0.625 = 0.5.
                      return Values{u <= below ? -1.0 + 4.0 * std::sqrt(u * below)
                                               : 3.0 - 4.0 * std::sqrt((1.0 - u) * (2.5 / 4.0))};
                  },
                  1},
        PartsCase{"Geometric", [] { return scalar("geometric", {0.3}); },
                  [] { return Values{std::ceil(std::log(uniformrng()) / std::log1p(-0.3))}; }, 1},
        PartsCase{"GeometricFailures", [] { return scalar("geometric_failures", {0.3}); },
                  [] { return Values{std::ceil(std::log(uniformrng()) / std::log1p(-0.3)) - 1.0}; },
                  1},
        // Gamma shapes below and above 1; Poisson means by inversion and by
        // multiplication.
        PartsCase{"NegativeBinomialSmallSize",
                  [] {
                      // The gamma shape is 0.5 and the rate 0.1 / 0.9, so the Poisson mean is 4.5
                      // on average.
                      return scalar("negative_binomial", {0.5, 0.1});
                  },
                  [] { return Values{negative_binomial_parts(0.5, 0.1)}; }},
        PartsCase{"NegativeBinomialLargeMean",
                  [] {
                      return scalar("negative_binomial", {10.0, 0.2});
                  },
                  [] { return Values{negative_binomial_parts(10.0, 0.2)}; }},
        // R's mean mu in place of the probability: prob = size / (size + mu).
        PartsCase{"NegativeBinomialFromItsMean",
                  [] {
                      const families::family &f = family("negative_binomial");
                      // The middle slot is the probability. It is marked as not given and its 0.0
                      // is just a placeholder, while the third slot holds the mean 3.75.
                      const double values[] = {2.5, 0.0, 3.75};
                      const bool given[] = {true, false, true};
                      double resolved[3];
                      // check fills in the resolved values that draw expects: 2.5 / (2.5 + 3.75) =
                      // 0.4, the probability used on the parts side. The draw must therefore use
                      // resolved, not the raw values.
                      families::check(f, {values, given}, families::front_end::r, resolved);
                      return Values{f.draw(resolved)};
                  },
                  [] { return Values{negative_binomial_parts(2.5, 0.4)}; }},
        PartsCase{"Hypergeometric",
                  [] {
                      return scalar("hypergeometric", {7.0, 5.0, 4.0});
                  },
                  [] { return Values{hypergeometric_parts(7.0, 5.0, 4.0)}; }, 4},
        // The 3 items left out are drawn instead of the 9 taken.
        PartsCase{"HypergeometricByItsComplement",
                  [] {
                      // Taking 9 of 12 items is the same as leaving out 3. The good items taken
                      // are the 7 there are less the good ones among those left out, at a cost of
                      // 3 uniforms instead of 9.
                      return scalar("hypergeometric", {7.0, 5.0, 9.0});
                  },
                  [] { return Values{7.0 - hypergeometric_parts(7.0, 5.0, 3.0)}; }, 3},
        PartsCase{"MultinomialWithAZeroProbability", [] { return multinomial(20, kProbabilities); },
                  [] { return multinomial_parts(20, kProbabilities); }},
        PartsCase{"MultinomialRunningOutOfTrials", [] { return multinomial(3, kShortRun); },
                  [] { return multinomial_parts(3, kShortRun); }},
        PartsCase{"DirichletByGammas", [] { return dirichlet(kSomeLarge); },
                  [] { return dirichlet_by_gammas(kSomeLarge); }},
        PartsCase{"DirichletByLogGammas", [] { return dirichlet(kAllSmall); },
                  [] { return dirichlet_by_log_gammas(kAllSmall); }},
        PartsCase{"DirichletByGammasFromTheThreshold", [] { return dirichlet(kAtTheThreshold); },
                  [] { return dirichlet_by_gammas(kAtTheThreshold); }},
        PartsCase{"DirichletOfOneByAGamma", [] { return dirichlet({3.0}); },
                  [] { return dirichlet_by_gammas({3.0}); }},
        PartsCase{"DirichletOfOneByALogGamma", [] { return dirichlet({0.05}); },
                  [] { return dirichlet_by_log_gammas({0.05}); }}),
    CaseName());

// ---- Edge paths on scripted uniforms ----

namespace {

// A draw at chosen uniforms, with the exact values it must give. An empty script marks a draw that
// must not use the uniform source at all.
struct ScriptedCase {
    const char *name;
    std::vector<int> script;  // the rand() values, each to be taken
    std::function<Values()> draw;
    Values expected;
};

// Shows a failing case by its name in googletest's report.
void PrintTo(const ScriptedCase &c, std::ostream *os)
{
    *os << c.name;
}

}  // namespace

class OnScriptedUniforms : public testing::TestWithParam<ScriptedCase> {};

// Feeds the script to the draw in place of random values and compares bit for bit, so an expected
// 0.0 would not match a -0.0.
TEST_P(OnScriptedUniforms, GivesTheExpectedValues)
{
    const ScriptedCase &c = GetParam();
    scripted::empty_pair_cache();
    // The script has to be in place before the draw and live until after it, hence a local object
    // that spans the comparison.
    RandScript script(c.script);
    EXPECT_EQ(bits(c.draw()), bits(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Compositions, OnScriptedUniforms,
    testing::Values(
        ScriptedCase{"WeibullShapeZeroDrawsNothing",
                     {},
                     [] {
                         return scalar("weibull", {0.0, 2.0});
                     },
                     {0.0}},
        ScriptedCase{
            "StdGammaShapeZeroDrawsNothing", {}, [] { return scalar("std_gamma", {0.0}); }, {0.0}},
        ScriptedCase{"LaplaceAtOneHalfGivesTheLocation",
                     {kHalf},
                     [] {
                         // At u = 1/2 the argument of the logarithm is exactly 1, so the scale 3.0
                         // is multiplied by zero and the location comes out unrounded.
                         return scalar("laplace", {-1.5, 3.0});
                     },
                     {-1.5}},
        ScriptedCase{"LaplaceOnEitherSideOfOneHalf",
                     {kQuarter, 3 * kQuarter},
                     [] {
                         // u = 1/4 and u = 3/4 are mirror images: 2u and 2 - 2u are both 1/2, so
                         // the two results lie equally far on either side of the location.
                         return scalar("laplace", {-1.5, 3.0}, 2);
                     },
                     {-1.5 + 3.0 * std::log(0.5), -1.5 - 3.0 * std::log(0.5)}},
        ScriptedCase{"TriangularWithTheModeAtTheLeft",
                     {3 * kQuarter},
                     [] {
                         // With the mode at the left end the probability below it is 0, so the
                         // upper branch applies: 5 - 4 * sqrt(0.25 * 1) = 3. There is no division
                         // by the empty left side.
                         return scalar("triangular", {1.0, 1.0, 5.0});
                     },
                     {3.0}},
        ScriptedCase{"TriangularWithTheModeAtTheRight",
                     {kQuarter},
                     [] {
                         // Here all the probability lies below the mode, and the lower branch
                         // gives 1 + 4 * sqrt(0.25 * 1) = 3.
                         return scalar("triangular", {1.0, 5.0, 5.0});
                     },
                     {3.0}},
        ScriptedCase{"TriangularAtTheModeFromBelow",
                     {kQuarter},
                     [] {
                         // The probability below the mode is 1/4, the same as u. The tie goes to
                         // the lower branch, which gives 0 + 4 * sqrt(1/16) = 1, exactly the mode.
                         return scalar("triangular", {0.0, 1.0, 4.0});
                     },
                     {1.0}},
        // log(u) / log(1 - p) is 1 and 2 exactly at u = 1/2 and 1/4; a u
        // just below 1/4 is a third trial.
        ScriptedCase{"GeometricStepsAtThePowersOfOneLessP",
                     {kHalf, kQuarter, kQuarter - 1},
                     [] { return scalar("geometric", {0.5}, 3); },
                     {1.0, 2.0, 3.0}},
        ScriptedCase{"GeometricCertainSuccessTakesItsUniform",
                     {1, INT_MAX},
                     [] { return scalar("geometric", {1.0}, 2); },
                     {1.0, 1.0}},
        ScriptedCase{"GeometricFailuresCertainSuccess",
                     {kHalf},
                     [] { return scalar("geometric_failures", {1.0}); },
                     {0.0}},
        ScriptedCase{"NegativeBinomialCertainSuccessDrawsNothing",
                     {},
                     [] {
                         // With p = 1 the gamma rate p / (1 - p) would be infinite. The count is 0
                         // and no uniform is taken, unlike the geometric with certain success,
                         // which does take one.
                         return scalar("negative_binomial", {3.0, 1.0});
                     },
                     {0.0}},
        // Good while u * (items left) < (good left): 1.25 < 2, then 2 < 1 fails.
        ScriptedCase{"HypergeometricItemByItem",
                     {kQuarter, kHalf},
                     [] {
                         return scalar("hypergeometric", {2.0, 3.0, 2.0});
                     },
                     {1.0}},
        ScriptedCase{"HypergeometricTieIsNotGood",
                     {kHalf, kHalf - 1},
                     [] {
                         // The first uniform gives 1/2 * 2 = 1, which is not below the 1 good
                         // item. The second is one step smaller and falls just under it.
                         return scalar("hypergeometric", {1.0, 1.0, 1.0}, 2);
                     },
                     {0.0, 1.0}},
        // One item left out of 4 taken from 5: good (1.25 < 2), then bad.
        ScriptedCase{"HypergeometricByTheItemsLeftOut",
                     {kQuarter, 3 * kQuarter},
                     [] {
                         // The result is 2 less the good items left out: 2 - 1 = 1 for the first
                         // uniform and 2 - 0 = 2 for the second, where 3.75 < 2 fails.
                         return scalar("hypergeometric", {2.0, 3.0, 4.0}, 2);
                     },
                     {1.0, 2.0}},
        ScriptedCase{"HypergeometricEmptySample",
                     {},
                     [] {
                         return scalar("hypergeometric", {4.0, 6.0, 0.0});
                     },
                     {0.0}},
        ScriptedCase{"HypergeometricWholePopulation",
                     {},
                     [] {
                         // Nothing is left out, so the complement is empty: all 4 good items are
                         // found without a single uniform.
                         return scalar("hypergeometric", {4.0, 6.0, 10.0});
                     },
                     {4.0}},
        // binomial(1, 1/4) is 1 above u = 3/4: the trial is spent, nothing more is drawn.
        ScriptedCase{"MultinomialStopsWhenTheTrialsRunOut",
                     {7 * kEighth},
                     [] {
                         return multinomial(1, {0.25, 0.25, 0.5});
                     },
                     {1.0, 0.0, 0.0}},
        ScriptedCase{"MultinomialZeroProbabilityTakesItsUniform",
                     {kEighth, kHalf},
                     [] {
                         // binomial(2, 1/2) is 0 at u = 1/8, below its probability 1/4 of no
                         // success. The middle category has share 0 and still takes the second
                         // uniform, and both trials end up in the last one.
                         return multinomial(2, {0.5, 0.0, 0.5});
                     },
                     {0.0, 0.0, 2.0}},
        // The first share is (1 - 1e-9) / (1 - 1e-9 + 0) = 1, not 1 - 1e-9:
        // the last category, of probability 0, takes no trial even at the
        // largest uniform.
        ScriptedCase{"MultinomialZeroLastProbabilityTakesNoTrial",
                     {INT_MAX},
                     [] {
                         return multinomial(1000, {1.0 - 1e-9, 0.0});
                     },
                     {1000.0, 0.0}},
        ScriptedCase{"MultinomialOneCategory", {}, [] { return multinomial(7, {1.0}); }, {7.0}},
        ScriptedCase{"MultinomialNoTrials",
                     {},
                     [] {
                         // With no trials to hand out the chain stops before its first binomial.
                         return multinomial(0, {0.5, 0.5});
                     },
                     {0.0, 0.0}}),
    CaseName());

// Counts far beyond any int: the double -log(u) / p, rounded up.
TEST(Geometric, TinyProbabilityGivesCountsBeyondTheIntRange)
{
    // A rand() value of 1 is u = 2^-31, so -log(u) = 31 log 2, about 21.5. With p = 1e-300 the
    // plain difference 1 - p rounds to 1 and its logarithm to 0, so the draw depends on log1p(-p),
    // which is -1e-300.
    RandScript script{1, kHalf};
    const Values x = scalar("geometric", {1e-300}, 2);
    EXPECT_DOUBLE_EQ(x[0], 31.0 * std::log(2.0) * 1e300);
    EXPECT_DOUBLE_EQ(x[1], std::log(2.0) * 1e300);
}

// The width multiplies the root: no product of two widths overflows or
// underflows.
TEST(Triangular, KeepsItsLawAtTheEndsOfTheDoubleRange)
{
    // The square of 2e200 is above the largest double, and the square of 2e-200 underflows to 0. A
    // formula that put width * width under the root would give infinity or 0 here.
    for (const double width : {2e200, 2e-200}) {
        RandScript script{kQuarter, 3 * kQuarter};
        // The mode is halfway, so the probability below it is 1/2. u = 1/4 gives width * sqrt(1/4
        // * 1/2), and u = 3/4 gives the mirror image measured from the right end.
        const Values x = scalar("triangular", {0.0, width / 2.0, width}, 2);
        EXPECT_DOUBLE_EQ(x[0], width * std::sqrt(0.125)) << width;
        EXPECT_DOUBLE_EQ(x[1], width - width * std::sqrt(0.125)) << width;
    }
}
