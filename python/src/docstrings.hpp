// The docstrings of the bindings: what each function draws, its parameters,
// and how its call maps to the C library (what is exact, bit for bit, and
// what passes through a conversion).
#ifndef VARIATES_PYTHON_DOCSTRINGS_HPP
#define VARIATES_PYTHON_DOCSTRINGS_HPP

namespace docs {

inline constexpr const char *module = "Bindings of the variates C library; see the variates package.";

inline constexpr const char *seed = R"(seed(seed)

Seeds the process-wide generator: srand() with the seed's 32 bits
(setseedrng). seed is an int in -2**31 .. 2**32 - 1. Draws nothing; the
normal pair cache is kept, so a normal held from before is still the next
normal delivered.)";

inline constexpr const char *uniform = R"(uniform(low=0.0, high=1.0, size=None)

Uniform variates on [low, high): (high - low) * u + low for one uniform
u = k * 2**-31, k in 1..2**31 - 1, per variate (simul_cont_uniform). With the
defaults the result is u itself, never 0 and never 1, as from
gen_random_number.

low, high: finite floats or arrays, broadcast; high >= low.
size: None, an int or a tuple of ints, as in NumPy.

Exact: each variate is the C call with these parameters.)";

inline constexpr const char *integer = R"(integer(low, high, size=None)

Integers uniform on low..high, both ends included (simul_discr_uniform):
low + floor(w * u) for w = high - low + 1 and one uniform u. The uniform
has 2**31 - 1 values, so for wide ranges some integers are more likely
than others by up to w / 2**31 of their probability (0.5% at w = 10**7).

low, high: whole numbers (or arrays, broadcast) that fit a C int; high >= low.

Exact: the C call. Results are int32.)";

inline constexpr const char *standard_normal = R"(standard_normal(size=None)

Standard normal variates by Marsaglia's polar method (simul_std_normal).
Normals come in pairs: one is delivered and its partner held for the next
normal requested anywhere in the process.

Exact: the C call.)";

inline constexpr const char *normal = R"(normal(loc=0.0, scale=1.0, size=None)

Normal variates: scale * z + loc for one standard normal z (simul_normal).

loc: finite; scale: finite, >= 0 (the standard deviation); arrays broadcast.

Exact: the C call.)";

inline constexpr const char *truncated_normal = R"(truncated_normal(loc=0.0, scale=1.0, low=-inf, high=inf, size=None)

Normal(loc, scale) variates truncated to [low, high], by accept-reject
(simul_2sdtranc_normal); one-sided (infinite) bounds and far tails are
served promptly.

loc: finite; scale: finite, > 0; low <= high, not NaN, not both the same
infinity; arrays broadcast.

Exact: the C call.)";

inline constexpr const char *normal_mixture = R"(normal_mixture(p, loc, scale, size=None)

Variates of a mixture of K normals: component k with probability p[k], then
scale[k] * z + loc[k] (simul_mixture_normal). Components count from 0.

p: K probabilities, non-negative, adding up to 1 within 1.5e-8.
loc, scale: K values each (or one, broadcast to K); loc finite, scale >= 0.

Exact: the C call with p, loc and scale.)";

inline constexpr const char *gamma = R"(gamma(shape, scale=1.0, size=None, *, rate=None)

Gamma variates with density proportional to x**(shape - 1) exp(-x / scale):
mean shape * scale, as in NumPy (simul_gamma).

shape: finite, > 0. scale: finite, > 0. Arrays broadcast.
rate: the library's parameter, rate = 1 / scale (mean shape / rate); give
    scale or rate, not both.

Exactness: with rate=, each variate is the C call simul_gamma(shape, rate),
bit for bit. With scale, the call is simul_gamma(shape, 1.0 / scale): the
same draws, and values that can differ in the last bit from those of a C
program calling with a rate it wrote itself (1.0 / scale is rounded; a
scale below about 5.6e-309 gives rate infinity, hence 0.0). scale=1.0 is
rate 1.0 exactly.)";

inline constexpr const char *inverse_gamma = R"(inverse_gamma(shape, scale=1.0, size=None)

Inverse gamma variates, density proportional to x**(-shape - 1) exp(-scale / x)
(as scipy.stats.invgamma(shape, scale=scale)): 1 / g for g gamma with the
given shape and rate scale (simul_inv_gamma).

shape, scale: finite, > 0; arrays broadcast.

Exact: the C call.)";

inline constexpr const char *beta = R"(beta(a, b, size=None)

Beta(a, b) variates, g1 / (g1 + g2) for gamma variates of shapes a and b
(simul_beta).

a, b: finite, > 0; arrays broadcast.

Exact: the C call.)";

inline constexpr const char *generalised_beta = R"(generalised_beta(a, b, low=0.0, high=1.0, size=None)

Beta(a, b) variates mapped onto [low, high]: (high - low) * B + low
(simul_gen_beta).

a, b: finite, > 0; low, high: finite, high >= low; arrays broadcast.

Exact: the C call.)";

inline constexpr const char *chisquare = R"(chisquare(df, size=None)

Chi-squared variates with df degrees of freedom: the sum of df squared
standard normals, in draw order (simul_chi_squared). Each variate takes df
normals, so a draw with a large df takes long; signals are handled between
variates.

df: a whole number, 1 .. 2**31 - 1 (or an array of them, broadcast).

Exact: the C call.)";

inline constexpr const char *exponential = R"(exponential(scale=1.0, size=None, *, rate=None)

Exponential variates with mean scale, as in NumPy: -log(u) * scale for one
uniform u (simul_exponential).

scale: finite, > 0; arrays broadcast.
rate: the library's parameter, rate = 1 / scale; give scale or rate, not both.

Exactness: with rate=, the C call simul_exponential(rate), bit for bit.
With scale, simul_exponential(1.0 / scale): the same draws, values that may
differ in the last bit from -log(u) * scale.)";

inline constexpr const char *standard_cauchy = R"(standard_cauchy(size=None)

Standard Cauchy variates, tan((u - 0.5) * 3.14159265358979) for one uniform
u (simul_std_cauchy); always finite.

Exact: the C call.)";

inline constexpr const char *cauchy = R"(cauchy(loc=0.0, scale=1.0, size=None)

Cauchy variates with median loc and half-width scale: scale * c + loc for
one standard Cauchy c (simul_cauchy).

loc: finite; scale: finite, >= 0; arrays broadcast.

Exact: the C call.)";

inline constexpr const char *discrete = R"(discrete(p, size=None)

Categories 0..K-1 drawn with probabilities p, one uniform each
(simul_discrete_distr, whose categories 1..K are given here less 1, so that
they index p).

p: K probabilities, non-negative, adding up to 1 within 1.5e-8.

Exact: the C call; results are int32.)";

inline constexpr const char *binomial = R"(binomial(n, p, size=None)

Binomial(n, p) counts in 0..n (simul_binomial).

n: a whole number, 0 .. 2**31 - 1; p in [0, 1]; arrays broadcast.

Exact: the C call; results are int32.)";

inline constexpr const char *poisson = R"(poisson(lam=1.0, size=None)

Poisson counts with mean lam (simul_poisson).

lam: finite, 0 <= lam <= 2**30 (so that every count fits a C int); arrays
broadcast.

Exact: the C call; results are int32.)";

inline constexpr const char *permutation = R"(permutation(x)

A shuffled copy: for an int x, of range(x) (int32); for an array, of x along
its first axis, as in NumPy.

The order is that of simul_permutation applied to 0..n-1 (n - 1 uniforms):
a C program shuffling its own n values with simul_permutation gets them in
the order x[permutation(n)].)";

inline constexpr const char *shuffle = R"(shuffle(x)

Shuffles x in place along its first axis, as in NumPy: a writable NumPy
array of any dtype, or a mutable sequence such as a list. Returns None.

The order is that of simul_permutation: shuffling an int32 array here
leaves it as the C call would.)";

inline constexpr const char *ordered_sample = R"(ordered_sample(population, n, size=None)

n distinct indices of 0..population-1, in increasing order, every n-subset
equally likely (simul_indices_ordered_sample_no_replacement, whose indices
1..population are given here less 1). n uniforms per sample.

population, n: whole numbers, 0 <= n <= population <= 2**31 - 1.
size: the shape of the samples; the result has shape size + (n,).

Exact: the C call; results are int32.)";

inline constexpr const char *sample = R"(sample(population, n, size=None)

n distinct indices of 0..population-1 in reservoir order, every n-subset
equally likely (simul_indices_sample_no_replacement, indices less 1).
population - n uniforms per sample (population for n = 0).

population, n: whole numbers, 0 <= n <= population <= 2**31 - 1.
size: the shape of the samples; the result has shape size + (n,).

Exact: the C call; results are int32.)";

inline constexpr const char *lhs_design = R"(lhs_design(points, dims, size=None)

Random Latin hypercube designs of `points` points in `dims` dimensions on
[0, 1)**dims, as points x dims arrays (row k is point k), drawn one dimension
at a time (generate_LHS_design).

size: the shape of the designs; the result has shape size + (points, dims).

Exact: the C call.)";

inline constexpr const char *large_lhs_design = R"(large_lhs_design(points, dims, size=None)

The Latin hypercube designs of lhs_design, drawn in another order: all
dimensions' permutations first (generate_large_LHS_design). The same law,
another stream.

Exact: the C call.)";

inline constexpr const char *multivariate_normal = R"(multivariate_normal(mean, cov=None, size=None, *, factor=None)

Multivariate normal vectors with mean `mean` and covariance `cov`, as in
NumPy: mean + T z for d standard normals z and the lower factor T with
T T' = cov (simul_mult_normal; mean None gives simul_mult_normal_zero_mean).

mean: d finite values, or None for zeros.
cov: d x d, symmetric positive semi-definite (within 1e-8 of its largest
    diagonal entry); a singular cov gives zero columns in T.
factor: the library's parameter, the lower factor T itself (only its lower
    triangle is read; finite, non-zero diagonal). Give cov or factor.
size: the result has shape size + (d,).

Exactness: with factor=, the C call with that factor, bit for bit. With
cov, T is computed here by a Cholesky factorisation of cov (plain loops,
not LAPACK, so the same on every machine): the same draws, and the C call
with that T.)";

inline constexpr const char *multivariate_normal_mixture = R"(multivariate_normal_mixture(p, mean, cov=None, size=None, *, factor=None)

Vectors from a mixture of K multivariate normals: component k with
probability p[k] (counting from 0), then as multivariate_normal with
mean[k] and cov[k] (simul_mixture_mult_normal).

p: K probabilities adding up to 1. mean: K x d. cov: K x d x d
covariances, or factor: K x d x d lower factors (the library's parameter).
size: the result has shape size + (d,).

Exactness: as multivariate_normal: with factor= the C call, bit for bit.)";

inline constexpr const char *uniform_direction = R"(uniform_direction(d, size=None)

Directions uniform on the unit sphere in d dimensions: d normals divided by
their norm (simul_uniform_direction).

d: a whole number >= 1. size: the result has shape size + (d,).

Exact: the C call.)";

inline constexpr const char *wishart_factor = R"(wishart_factor(df, scale=None, size=None, *, scale_factor=None, triangle="lower")

Lower triangular Wishart factors C = T B, with B the Bartlett factor for df
degrees of freedom, so that C C' is Wishart(df, T T') (simul_chol_wishart).

df: a whole number >= d - 1 (d - 1 gives the singular Wishart law); a
    fraction is refused, as the generator draws Wishart(floor(df)).
scale: the d x d scale matrix Sigma = T T', symmetric positive definite.
scale_factor: the library's parameter, the factor T itself, read from the
    triangle named ("lower": T; "upper": its upper triangle is T'); finite
    with a non-zero diagonal. Give scale or scale_factor.
size: the result has shape size + (d, d).

Exactness: with scale_factor=, the C call, bit for bit. With scale, T is the
Cholesky factor computed here (plain loops, the same on every machine).)";

inline constexpr const char *wishart = R"(wishart(df, scale=None, size=None, *, scale_factor=None, triangle="lower", return_factor=False)

Wishart(df, scale) matrices W = C C', full and symmetric, as
scipy.stats.wishart(df, scale) gives them (simul_wishart, whose lower
triangle is mirrored above the diagonal). Mean df * scale.

df, scale, scale_factor, triangle: as for wishart_factor.
return_factor: also return the lower factors C, as a second array.
size: the result has shape size + (d, d).

Exactness: with scale_factor=, the lower triangle is the C call's, bit for
bit, and the upper its mirror.)";

inline constexpr const char *inverse_wishart = R"(inverse_wishart(df, scale=None, size=None, *, scale_factor=None, triangle="lower", return_factor=False)

Inverse Wishart matrices M, full and symmetric, with df degrees of freedom
and scale Psi, as scipy.stats.invwishart(df, scale) gives them (mean
Psi / (df - d - 1)): M = W^-1 for W Wishart(df, Psi^-1) (simul_invwishart).

df: a whole number >= d (so that W is invertible).
scale: Psi, d x d symmetric positive definite; the factor passed to the C
    call is the lower factor of Psi^-1, computed here.
scale_factor: the library's parameter: the factor T of the Wishart scale
    Sigma = T T' = Psi^-1, read from the triangle named, as for
    wishart_factor. Give scale or scale_factor.
return_factor: also return the lower Cholesky factors F (M = F F').
size: the result has shape size + (d, d).

Raises numpy.linalg.LinAlgError when a Wishart matrix drawn cannot be
inverted and factored (the C call reports it); the draws of that call are
spent. Nothing is printed.

Exactness: with scale_factor=, the lower triangle is the C call's, bit for
bit. With scale, the factor of Psi^-1 comes from two Cholesky
factorisations and a triangular inverse computed here.)";

}  // namespace docs

#endif  // VARIATES_PYTHON_DOCSTRINGS_HPP
