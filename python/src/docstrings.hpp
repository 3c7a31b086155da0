// The hand-written part of the docstrings: what each function means to a
// NumPy user and what is exact, bit for bit, and what passes through a
// conversion. Each family's docstring begins with a skeleton made from the
// table (help_text.hpp); the prose here follows it, kept by the family's
// name in the C++ layer. The functions Python alone has are written whole.
#ifndef VARIATES_PYTHON_DOCSTRINGS_HPP
#define VARIATES_PYTHON_DOCSTRINGS_HPP

#include <cstring>

namespace docs {

// The three strings before the table stand outside kProse, so prose_of() does not find them: code
// that wants one names the constant itself, while the function and family texts are looked up by
// name. As inline constexpr variables they can sit in a header that several source files include
// and still be one object each, with no separate definition to keep in step. They point to string
// literals, which last as long as the program, so the pointer can be kept without copying the text
// or managing its lifetime.
inline constexpr const char *module =
    "Bindings of the variates C library; see the variates package.";

// The first line of the text is the call signature, written by hand, so a change to the
// constructor's arguments or default has to be repeated here. In the raw string each line break
// and leading space becomes part of the docstring, which is why the continuation lines start at
// the margin: indenting them to match the code would indent the help text too. The literal ends at
// the first closing parenthesis directly followed by a double quote, so that pair of characters
// cannot appear inside the prose; parentheses and quotes apart from each other are fine, and
// backslashes are not escapes.
inline constexpr const char *generator = R"(Generator(seed=None)

A stream of variates of its own: the generator behind rand() and the normal
pair cache, swapped in around each call, so that other users of rand() in
the process neither shift it nor are shifted by it. Its methods are the
module's functions, which draw from the module's default generator. For
seed, see seed(): an integer gives what a C program gets after
setseedrng(seed), None the operating system's entropy, a SeedSequence its
derived stream. Generators pickle and copy, continuing bit for bit.)";

// One line for an attribute, which leaves the detail to the get_seed_seq entry of kProse. That
// entry separates three cases: the sequence that was seeded from, the fresh one made when the seed
// is None, and for an integer seed a sequence built from its 32 bits. A change to which sequence
// the children come from therefore touches both texts, and the spawn entry as well, since it
// describes the children as derived from get_seed_seq().spawn(n_children). Unlike the raw strings
// around it, this is an ordinary literal, so a quote or line break added here needs an escape.
inline constexpr const char *seed_seq_attribute =
    "The numpy.random.SeedSequence this Generator's children are spawned from (see get_seed_seq).";

// An aggregate with no constructor, so that the rows of kProse can be plain brace lists evaluated
// at compile time. The braces fill the members in declaration order, name first and then text.
// Both members have the same type, so reordering them, or swapping the two strings in a row, still
// compiles; the lookup would then compare names against whole docstrings and find nothing. The
// struct owns neither string: copying one copies two pointers, and a row built from a temporary
// buffer would dangle once that buffer is gone.
struct prose {
    // The key that prose_of() compares character by character, case and underscores included. It
    // must not be null, because strcmp reads through it. The key can differ from the NumPy name
    // the text mentions: the row for NumPy's standard_gamma is keyed std_gamma, the one for its
    // standard_t is student_t, and the one for its f is snedecor_f. Renaming a family in the C++
    // layer without changing its key here still compiles, but a lookup by the new name then gives
    // nullptr.
    const char *name;  // the family's name in the C++ layer, or the Python-only function's
    // The body only: unlike the Generator text, no row opens with a signature line. The wording
    // describes what Python returns rather than what the C call hands back, so it has to follow
    // the conversions in the drawing code. For example, draw_integers() in block_draws.hpp
    // subtracts 1 when a family counts from one, so a drawn category 1 reaches Python as 0, and
    // the discrete text accordingly says 0..K-1 and mentions the shift. Likewise, the shapes given
    // as size + (d,) or size + (d, d) correspond to the leading shape joined to that of one draw
    // in draw_block().
    const char *text;
};

inline constexpr prose kProse[] = {
    {"seed", R"(Starts the stream again. An integer seed (anything with __index__, such
as numpy.uint32) in -2**31 .. 2**32 - 1 gives the stream a fresh C program
has after setseedrng(seed), the normal pair cache empty. None (or no
argument) seeds from the operating system's entropy through a fresh
numpy.random.SeedSequence(), which get_seed_seq() then returns; a
SeedSequence (or anything with entropy and spawn_key) gives the stream
derived from its words (variates_derive_state); anything else is taken as
NumPy's SeedSequence(seed) takes it. Returns None.)"},

    {"get_state", R"(The stream's state: 512 bytes, the generator behind rand() and the normal
pair cache (a normal held included), as variates_save_state writes them.
set_state() continues from it bit for bit, on any machine with the same C
library.)"},

    {"set_state", R"(Continues from a state get_state() returned (any bytes-like object).
ValueError when the library refuses it: corrupt, of another format version
or of another kind of generator than the one behind rand(). The
SeedSequence is kept.)"},

    {"get_seed_seq", R"(The numpy.random.SeedSequence children are spawned from: the one seeded
from, the fresh one seed(None) made (its entropy recovers the stream:
seed(numpy.random.SeedSequence(entropy)) starts it again), or for an
integer seed s, SeedSequence(s's 32 bits).)"},

    {"spawn", R"(n_children new Generators of streams of their own, derived from
get_seed_seq().spawn(n_children): child i of a SeedSequence(root) is
Generator(SeedSequence(root, spawn_key=(i,))), NumPy's SeedSequence tree,
and the same on any machine with the same C library. The children spawned
so far are counted, so that a second spawn gives new ones.)"},

    {"integers", R"(Integers as NumPy's Generator.integers draws them: from [low, high), or
[low, high] with endpoint=True, or [0, low) when high is None. Each is one
call of the integer family's integerrng on low .. high - 1 (high with
endpoint), so both ends must lie in the C int range; the refusals are the
integer family's, on those ends. dtype is int64 (the default) or int32.
low and high broadcast as in NumPy.

The integer family maps one uniform onto the range, so wide ranges are
uneven: see integer().)"},

    {"randint", R"(NumPy's legacy randint: integers from [low, high), or [0, low) when high
is None, as integers() draws them. dtype is int (int64, the default),
int64 or int32.)"},

    {"choice", R"(Elements of a (along its first axis), or of range(a) for an integer a,
as NumPy's choice draws them:

- replace=True, no p: each index is one call of integerrng(0, n - 1);
- replace=True with p: each is a draw of the discrete family from p, one
  uniform each;
- replace=False, no p: an ordered sample of the indices (every subset
  equally likely, simul_indices_ordered_sample_no_replacement), then a
  permutation of them (simul_permutation), so that every order is equally
  likely as well;
- replace=False with p: one index after another, each drawn with one
  uniform from the probabilities of the indices left (not yet drawn, not
  of probability 0), renormalised to add up to 1.

p must add up to 1, as for discrete().)"},

    {"_families", "The family table, as dicts."},

    {"__getstate__", "The pickled state: the stream's bytes (get_state()) and the SeedSequence."},

    {"__setstate__", "Continues from a pickled state, a (bytes, SeedSequence or None) pair."},

    {"default_rng", R"(A Generator, as NumPy's default_rng: for a seed, Generator(seed) (see
seed()); a Generator is returned as it is. default_rng() seeds from the
operating system's entropy: rng.seed_seq.entropy recovers the stream.)"},

    {"set_long_call_limit",
     R"(Sets the longest single draw a call may ask for, in seconds of estimated
work (about 30 ns per normal or uniform variate), and returns the limit it
replaces. The default is 600 (ten minutes); None means no limit.

A call whose one draw (a Wishart matrix, a reservoir sample, a design) is
estimated above the limit raises ValueError before anything is drawn:
wishart(2147483646, numpy.eye(100)) would take hours. Ctrl-C stops a call
between two draws, but not within one: one C call cannot be interrupted,
and the limit keeps each of them short.)"},

    {"shuffle", R"(Shuffles x in place along its first axis, as in NumPy: a writable NumPy
array of any dtype, or a mutable sequence such as a list. Returns None.

The order is that of simul_permutation: shuffling an int32 array here
leaves it as the C call would.)"},

    {"uniform", R"(Uniform variates on [low, high), as NumPy's uniform: (high - low) * u + low
for one uniform u = k * 2**-31, k in 1..2**31 - 1, per variate. With the
defaults the result is u itself, never 0 and never 1, as from
gen_random_number.

As NumPy says of its own: the high limit may be included in the returned
values due to floating-point rounding in the equation low + (high - low) * u.
For uniform(1e15, 1e15 + 1) about 6 of every 100 values are high itself.
An infinite end raises OverflowError, as in NumPy.

Exact: each variate is the C call with these parameters.)"},

    {"integer", R"(Integers uniform on low..high, both ends included: low + floor(w * u) for
w = high - low + 1 and one uniform u. The uniform has 2**31 - 1 values, so
for wide ranges some integers are more likely than others by up to
w / 2**31 of their probability (0.5% at w = 10**7).

Exact: the C call. Results are int64, NumPy's default integer.)"},

    {"std_normal", R"(Standard normal variates by Marsaglia's polar method. Normals come in
pairs: one is delivered and its partner held for the next normal requested
anywhere in the process.

Exact: the C call.)"},

    {"normal", R"(Normal variates, as NumPy's normal: scale * z + loc for one standard normal
z. A scale of 0 gives loc; -0.0 is refused, as in NumPy.

Exact: the C call.)"},

    {"truncated_normal", R"(Normal(loc, scale) variates truncated to [low, high], by accept-reject;
one-sided (infinite) bounds and far tails are served promptly. The bounds
may not both be the same infinity.

Exact: the C call.)"},

    {"normal_mixture",
     R"(Variates of a mixture of K normals: component k with probability p[k], then
scale[k] * z + loc[k]. Components count from 0. loc and scale hold K values
each, or one for all K (NumPy's broadcasting); p adds up to 1 within 1.5e-8.

Exact: the C call with p, loc and scale.)"},

    {"gamma", R"(Gamma variates with density proportional to x**(shape - 1) exp(-x / scale):
mean shape * scale, as in NumPy. A shape of 0 gives 0 without a draw; a
scale of 0 (rate infinity) gives 0.

rate: the library's parameter, rate = 1 / scale (mean shape / rate); give
scale or rate, not both.

Exactness: with rate=, each variate is the C call (shape, rate), bit for
bit. With scale, the call is made with the rate 1.0 / scale: the same
draws, and values that can differ in the last bit from those of a C program
calling with a rate it wrote itself (1.0 / scale is rounded). scale=1.0 is
rate 1.0 exactly.)"},

    {"inverse_gamma",
     R"(Inverse gamma variates, density proportional to x**(-shape - 1) exp(-scale / x)
(as scipy.stats.invgamma(shape, scale=scale)): 1 / g for g gamma with the
given shape and rate scale.

Exact: the C call.)"},

    {"beta", R"(Beta(a, b) variates, g1 / (g1 + g2) for gamma variates of shapes a and b.

Exact: the C call.)"},

    {"generalised_beta", R"(Beta(a, b) variates mapped onto [low, high]: (high - low) * B + low.

Exact: the C call.)"},

    {"chi_squared", R"(Chi-squared variates with df degrees of freedom: the sum of df squared
standard normals, in draw order. Each variate takes df normals; Ctrl-C
stops a call between two variates, not within one.

Exact: the C call.)"},

    {"exponential", R"(Exponential variates with mean scale, as in NumPy: -log(u) / rate for one
uniform u and rate = 1 / scale. A scale of 0 (rate infinity) gives 0.

rate: the library's parameter; give scale or rate, not both.

Exactness: with rate=, the C call, bit for bit. With scale, the C call with
the rate 1.0 / scale: the same draws, values that may differ in the last
bit from -log(u) * scale.)"},

    {"std_cauchy", R"(Standard Cauchy variates, tan((u - 0.5) * 3.14159265358979) for one uniform
u; always finite.

Exact: the C call.)"},

    {"cauchy", R"(Cauchy variates with median loc and half-width scale: scale * c + loc for
one standard Cauchy c. A scale of 0 gives loc; -0.0 is refused.

Exact: the C call.)"},

    {"discrete", R"(Categories 0..K-1 drawn with probabilities p, one uniform each (the C
call's categories 1..K less 1, so that they index p). p adds up to 1
within 1.5e-8.

Exact: the C call; results are int64.)"},

    {"binomial", R"(Binomial(n, p) counts in 0..n.

Exact: the C call; results are int64.)"},

    {"poisson", R"(Poisson counts with mean lam, at most 2**30 so that every count fits the
C call's int.

Exact: the C call; results are int64, so that products and sums of counts
do not wrap around.)"},

    {"permutation", R"(A shuffled copy, as NumPy's permutation: for an integer x, of range(x)
(int64); for an array, of x along its first axis, with its dtype.

The order is that of simul_permutation applied to 0..n-1 (n - 1 uniforms):
a C program shuffling its own n values with simul_permutation gets them in
the order x[permutation(n)].)"},

    {"ordered_sample", R"(n distinct indices of 0..population-1 in increasing order, every n-subset
equally likely (the C call's indices 1..population less 1); n uniforms per
sample. The result has shape size + (n,).

Exact: the C call; results are int64.)"},

    {"sample", R"(n distinct indices of 0..population-1 in reservoir order, every n-subset
equally likely (the C call's indices less 1); population - n uniforms per
sample (population for n = 0). The result has shape size + (n,).

Exact: the C call; results are int64.)"},

    {"lhs_design", R"(Random Latin hypercube designs of `points` points in `dims` dimensions on
[0, 1)**dims, as points x dims arrays (row k is point k), drawn one
dimension at a time. The result has shape size + (points, dims).

Exact: the C call.)"},

    {"large_lhs_design", R"(The Latin hypercube designs of lhs_design, drawn in another order: all
dimensions' permutations first. The same law, another stream.

Exact: the C call.)"},

    {"multivariate_normal",
     R"(Multivariate normal vectors with mean `mean` and covariance `cov`, as in
NumPy: mean + T z for d standard normals z and the lower factor T with
T T' = cov. mean None gives the zero mean; with neither cov nor factor the
covariance is the identity of the mean's dimension.

cov: d x d, symmetric positive semi-definite; a singular cov gives zero
    columns in T. The tests are relative to each variable's own variance,
    so that a variable keeps its variance whatever its units.
factor: the library's parameter, the lower factor T itself (only its lower
    triangle is read; finite, non-zero diagonal). Give cov or factor.
The result has shape size + (d,).

Exactness: with factor=, the C call with that factor, bit for bit. With
cov, T is computed here by a Cholesky factorisation of cov (plain loops,
not LAPACK, so the same on every machine): the same draws, and the C call
with that T.)"},

    {"multivariate_normal_mixture",
     R"(Vectors from a mixture of K multivariate normals: component k with
probability p[k] (counting from 0), then as multivariate_normal with
mean[k] and cov[k].

mean: K x d. cov: K x d x d covariances (the identity when neither cov nor
factor is given), or factor: K x d x d lower factors (the library's
parameter). The result has shape size + (d,).

Exactness: as multivariate_normal: with factor= the C call, bit for bit.)"},

    {"uniform_direction",
     R"(Directions uniform on the unit sphere in d dimensions: d normals divided by
their norm. The result has shape size + (d,).

Exact: the C call.)"},

    {"wishart_factor",
     R"(Lower triangular Wishart factors C = T B, with B the Bartlett factor for df
degrees of freedom, so that C C' is Wishart(df, T T').

df: a whole number >= d - 1 (d - 1 gives the singular Wishart law); a
    fraction is refused, as the generator draws Wishart(floor(df)).
scale: the d x d scale matrix Sigma = T T', symmetric positive definite.
scale_factor: the library's parameter, the factor T itself, read from the
    triangle named ("lower": T; "upper": its upper triangle is T'); finite
    with a non-zero diagonal. Give scale or scale_factor; triangle applies
    to scale_factor only.
The result has shape size + (d, d).

Exactness: with scale_factor=, the C call, bit for bit. With scale, T is the
Cholesky factor computed here (plain loops, the same on every machine).)"},

    {"wishart", R"(Wishart(df, scale) matrices W = C C', full and symmetric, as
scipy.stats.wishart(df, scale) gives them (the C call's lower triangle
mirrored above the diagonal). Mean df * scale.

df, scale, scale_factor, triangle: as for wishart_factor.
return_factor: also return the lower factors C, as a second array.
The result has shape size + (d, d).

Exactness: with scale_factor=, the lower triangle is the C call's, bit for
bit, and the upper its mirror.)"},

    {"inverse_wishart",
     R"(Inverse Wishart matrices M, full and symmetric, with df degrees of freedom
and scale Psi, as scipy.stats.invwishart(df, scale) gives them (mean
Psi / (df - d - 1)): M = W^-1 for W Wishart(df, Psi^-1).

df: a whole number >= d (so that W is invertible).
scale: Psi, d x d symmetric positive definite; the factor passed to the C
    call is the lower factor of Psi^-1, computed here.
scale_factor: the library's parameter: the factor T of the Wishart scale
    Sigma = T T' = Psi^-1, read from the triangle named, as for
    wishart_factor. Give scale or scale_factor.
return_factor: also return the lower Cholesky factors F (M = F F').
The result has shape size + (d, d).

Raises numpy.linalg.LinAlgError when a Wishart matrix drawn cannot be
inverted and factored (the C call reports it); the draws of that call are
spent. Nothing is printed.

Exactness: with scale_factor=, the lower triangle is the C call's, bit for
bit. With scale, the factor of Psi^-1 comes from two Cholesky
factorisations and a triangular inverse computed here.)"},

    // Compositions of the C++ layer (variates/compositions.hpp): each draws
    // through the C functions in the order written there and adds only the
    // arithmetic written there.
    {"std_uniform", R"(Uniforms on (0, 1), as NumPy's random(): u = k * 2**-31, k in
1..2**31 - 1, the uniform source itself: never 0 and never 1.

Exact: the C call uniformrng.)"},

    {"std_gamma", R"(Gamma variates of rate 1, as NumPy's standard_gamma(shape). A shape of 0
gives 0 without a draw.

Exact: the C call with rate 1.0.)"},

    {"std_exponential",
     R"(Exponential variates of rate 1, as NumPy's standard_exponential(): -log(u)
for one uniform u.

Exact: the C call with rate 1.0.)"},

    {"lognormal", R"(Lognormal variates, as NumPy's lognormal(mean, sigma): exp(mean + sigma * z)
for one standard normal z. mean and sigma are those of the logarithm, not
of the variate.

Exact: simul_normal(mean, sigma), then exp.)"},

    {"student_t", R"(Student's t variates with df degrees of freedom, as NumPy's standard_t:
z / sqrt(c / df) for a standard normal z, drawn first, and a chi-squared c
of df degrees of freedom, drawn as a gamma of shape df / 2 and rate 1/2. df
need not be whole.)"},

    {"snedecor_f", R"(F variates, as NumPy's f(dfnum, dfden): (c1 / dfnum) / (c2 / dfden) for
chi-squared variates c1 of dfnum and then c2 of dfden degrees of freedom,
each a gamma of shape df / 2 and rate 1/2. The degrees of freedom need not
be whole.)"},

    {"weibull", R"(Weibull variates of shape a and scale 1, as NumPy's weibull(a):
(-log u)**(1 / a) for one uniform u. A shape of 0 gives 0 without a draw, as
in NumPy.)"},

    {"laplace", R"(Laplace (double exponential) variates, as NumPy's laplace(loc, scale), by
inversion of one uniform u: loc + scale * log(2u) below u = 1/2, and
loc - scale * log(2 - 2u) from it.)"},

    {"logistic", R"(Logistic variates, as NumPy's logistic(loc, scale): loc + scale *
log(u / (1 - u)) for one uniform u.)"},

    {"pareto", R"(Pareto II (Lomax) variates of shape a, as NumPy's pareto(a): u**(-1 / a) - 1
for one uniform u, computed as expm1(-log(u) / a). Add 1 and multiply by a
scale m for the classical Pareto with minimum m.)"},

    {"rayleigh", R"(Rayleigh variates, as NumPy's rayleigh(scale): scale * sqrt(-2 log u) for
one uniform u.)"},

    {"gumbel", R"(Gumbel (largest extreme value) variates, as NumPy's gumbel(loc, scale):
loc - scale * log(-log u) for one uniform u.)"},

    {"triangular", R"(Triangular variates on [left, right] with their mode at mode, as NumPy's
triangular(left, mode, right), by inversion of one uniform u.)"},

    {"geometric", R"(Trials up to and including the first success, 1, 2, ..., as NumPy's
geometric(p): ceil(log(u) / log1p(-p)) for one uniform u, at least 1; p = 1
gives 1 after its uniform. Results are int64.)"},

    {"negative_binomial", R"(Failures before the n-th success, as NumPy's negative_binomial(n, p): a
Poisson count whose mean is a gamma variate of shape n and rate
p / (1 - p), the gamma drawn first; n need not be whole. p = 1 gives 0
without a draw. Results are int64.)"},

    {"hypergeometric",
     R"(Good items in a sample of nsample drawn without replacement from ngood good
and nbad bad ones, as NumPy's hypergeometric: the items are drawn one at a
time, one uniform each, from the smaller of the sample and its complement,
so a variate takes min(nsample, ngood + nbad - nsample) uniforms. Results
are int64.)"},

    {"multinomial", R"(Counts of n trials over the K categories of pvals, as NumPy's
multinomial(n, pvals): by conditional binomials, category k taking a
binomial of the trials left with its share of the probability left. pvals
adds up to 1 within 1.5e-8. The result has shape size + (K,), int64.)"},

    {"dirichlet", R"(Points of the K-simplex with concentrations alpha, as NumPy's
dirichlet(alpha): K gamma variates of rate 1 divided by their sum, or, when
every concentration is below 0.1, stick breaking with beta variates, which
keeps tiny concentrations from giving 0/0. The result has shape
size + (K,).)"},
};

// The prose for a name, or nullptr.
inline const char *prose_of(const char *name)
{
    // A linear scan that compares contents with strcmp, since equal names held in different places
    // need not share an address; comparing the pointers could miss a match. The caller must pass a
    // non-null, null-terminated name. Only a whole match counts, which matters because some keys
    // begin with others: a lookup of wishart passes over the earlier wishart_factor row and stops
    // at its own, and std_gamma is not caught by gamma. The loop variable is a reference into the
    // table, but what is returned is the pointer to the literal, so it stays valid after the loop
    // and for the rest of the program.
    for (const prose &p : kProse)
        if (std::strcmp(p.name, name) == 0)
            return p.text;
    // Reached when no row has the name, for instance standard_gamma, whose row is keyed std_gamma,
    // or a family newly added to the table without prose. It is an ordinary result rather than an
    // error: nothing is thrown and no Python error is set, so a missing or misspelled key shows up
    // only if the caller looks for it. The caller has to test for nullptr before treating the
    // result as text, because building a std::string from a null pointer or passing one to strlen
    // is undefined behaviour.
    return nullptr;
}

}  // namespace docs

#endif  // VARIATES_PYTHON_DOCSTRINGS_HPP
