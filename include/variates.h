/*
 * variates: pseudo-random variates for statistical simulation.
 *
 * Every variate comes from the C library's rand(), scaled into (0, 1) by
 * gen_random_number. A "uniform" below is one number of that source (one
 * rand() call, repeated only when rand() returns 0); a "normal" is one
 * standard normal from simul_std_normal, which serves every second normal
 * from a process-wide pair cache without drawing. Draw counts and orders are
 * part of each function's contract: a seed reproduces a stream bit for bit
 * when the calls come in the same order and the pair cache starts alike, on
 * the same maths library taking the same code path (glibc picks builds of
 * exp, log, pow, tan, ... for CPUs with and without FMA, which round a few
 * results in ten thousand apart) and, for the Wishart family, the same BLAS
 * and LAPACK set-up: docs/reproducibility.md.
 *
 * Simul forms (simul_*, gen_random_number, generate_*) write through their
 * first pointer; value forms (*rng) return the same value and consume exactly
 * the same draws. The caller owns every array, sized as stated; arrays passed
 * to one call must not overlap. No function is thread-safe: serialise calls.
 *
 * Matrices are row-major n x n arrays. A "lower factor" is read only in its
 * lower triangle (diagonal included); its strict upper triangle may hold
 * anything. The maths, CBLAS and LAPACK symbols are provided by the host:
 * link with -lvariates -llapack -lblas -lm (pkg-config variates).
 */
#ifndef VARIATES_H
#define VARIATES_H

/* The one place the version is kept: the build, the packages and every
 * front-end read it from here. */
#define VARIATES_VERSION_MAJOR 0
#define VARIATES_VERSION_MINOR 3
#define VARIATES_VERSION_PATCH 0
#define VARIATES_VERSION_STRING "0.3.0"

#if defined(VARIATES_BUILDING)
#define VARIATES_API __attribute__((visibility("default")))
#else
#define VARIATES_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Uniform source and uniform variates ---- */

/* Seeds rand() with srand((unsigned)seed); the normal pair cache is kept.
 * Before the first call rand() runs as if seeded with 1. glibc's srand(0)
 * is srand(1): seeds 0 and 1 give the same stream there. Draws nothing. */
VARIATES_API void setseedrng(int seed);

/* One uniform k * 2^-31, k in 1..2^31-1: never 0, never 1. One rand() call,
 * another for each rand() that returns 0. */
VARIATES_API void gen_random_number(double *out);

/* Value form of gen_random_number. */
VARIATES_API double uniformrng(void);

/* (b - a) * u + a for one uniform u. a > b mirrors; a == b gives a, also
 * for equal infinite ends. Where b - a is not finite (ends too far apart, or
 * an infinite end) the result stays between the ends: a * (1 - u) + b * u,
 * and for ends -inf and +inf the end on u's side of 1/2 (0 at u = 1/2), the
 * limit of ever wider intervals. NaN ends give NaN. */
VARIATES_API void simul_cont_uniform(double *out, double a, double b);

/* Integer uniform on a..b from one uniform: a + floor(w * u), w = b - a + 1
 * computed in 64 bits, so every pair of ints is served. u takes the 2^31 - 1
 * values k * 2^-31, so a value's probability is (the number of k giving it)
 * / (2^31 - 1): for w <= 2^31 each value takes floor(2^31 / w) or one more,
 * a relative bias of up to w / 2^31 (2.3e-9 at w = 6, 0.35% at w = 10^7; at
 * w = 3 * 2^29 the values a + 3, a + 6, ... are twice as likely as the
 * others), and a takes one k fewer than its like (never drawn from
 * w = 2^31 on). A w above 2^31 leaves values out: over INT_MIN..INT_MAX
 * only INT_MIN + 2k occur, k = 1..2^31 - 1, each with probability
 * 1 / (2^31 - 1). b == a - 1 gives a; b < a - 1 gives a value in
 * b + 1..a - 1. */
VARIATES_API void simul_discr_uniform(int *out, int a, int b);

/* Value form of simul_discr_uniform, with its granularity. */
VARIATES_API int integerrng(int a, int b);

/* ---- Normal variates ---- */

/* Standard normal by Marsaglia's polar method. From a full pair cache: the
 * held variate, nothing drawn. Otherwise two uniforms per try (about 1.27
 * tries); delivers y * f and holds x * f for the next request. The held
 * variate is taken by one atomic exchange, so callers on several threads
 * (which get no reproducible stream) never receive the same variate. */
VARIATES_API void simul_std_normal(double *out);

/* Value form of simul_std_normal. */
VARIATES_API double normalrng(void);

/* sd * z + mean for one normal z. */
VARIATES_API void simul_normal(double *out, double mean, double sd);

/* Normal(mean, sd) truncated to [lower, upper] by accept-reject (Robert,
 * 1995). With lo, hi the standardised bounds: lo <= 0 <= hi takes normals
 * until one lies in [lo, hi] when hi - lo >= sqrt(2 pi), else the uniform
 * proposal (two uniforms per try); an interval off zero takes the uniform or
 * the translated-exponential proposal (one uniform per try, a second when
 * it lands below hi). The choice draws nothing. lower == upper gives that
 * bound, up to rounding, after two uniforms. One-sided (infinite) bounds
 * and far tails are served promptly; a standardised bound past 1.3e154
 * gives the near bound, nothing drawn. No distribution (sd not finite and
 * > 0, mean not finite, lower > upper, lower == upper infinite, NaN): NaN,
 * nothing drawn. */
VARIATES_API void simul_2sdtranc_normal(double *out, double mean, double sd, double lower,
                                        double upper);

/* Mixture of K normals: one uniform picks component k as
 * simul_discrete_distr does (K <= 1 gives 1), then sds[k-1] * z + means[k-1]
 * for one normal z, drawn after the uniform. Only the chosen component's
 * entries are read; sds are standard deviations, used as they stand. */
VARIATES_API void simul_mixture_normal(double *out, int K, const double *probs, const double *means,
                                       const double *sds);

/* Value form of simul_mixture_normal. */
VARIATES_API double mixnormalrng(int K, const double *probs, const double *means,
                                 const double *sds);

/* ---- Gamma family and other continuous variates ---- */

/* Gamma with the given shape and rate (density ~ x^(shape-1) e^(-rate x),
 * mean shape / rate): a unit-rate variate x by a method chosen from the
 * shape, then x / rate.
 *   shape < 1: GS method; per trial two uniforms, u1 then u2.
 *   shape == 1: -log(u), one uniform.
 *   shape > 1: Marsaglia-Tsang; per trial one normal (another, with no
 *     uniform, while c * z + 1 <= 0), then one uniform.
 * Shape or rate not > 0, NaN included: the quiet NaN 0x7ff8000000000000,
 * nothing drawn. An infinite rate gives 0, an infinite shape (finite rate)
 * infinity; tiny shapes give exactly 0 often (about half the draws at
 * 1e-3). */
VARIATES_API void simul_gamma(double *out, double shape, double rate);

/* Value form of simul_gamma. */
VARIATES_API double gammarng(double shape, double rate);

/* Inverse gamma with the given shape and scale: 1 / g for g drawn by
 * simul_gamma(shape, scale), with its draws. NaN for a shape or scale not
 * > 0, nothing drawn; infinity where g is 0. */
VARIATES_API void simul_inv_gamma(double *out, double shape, double scale);

/* Value form of simul_inv_gamma. */
VARIATES_API double invgammarng(double shape, double scale);

/* Beta(a, b) as g1 / (g2 + g1): g1 = gamma(a, 1) drawn fully, then
 * g2 = gamma(b, 1), with their draws. An invalid shape gives NaN; the valid
 * shape's gamma is still drawn. Where both underflow to 0 (tiny shapes) the
 * result comes from their logarithms (log p / shape in long double where the
 * double logarithm overflows, below shapes of about 1e-308, subnormal ones
 * included), and where the sum overflows (shapes near DBL_MAX) from their
 * halves, so it is always in [0, 1] for valid finite shapes. An infinite
 * shape gives an infinite gamma variate, which outweighs a finite one:
 * a = inf gives 1, b = inf gives 0, both NaN. */
VARIATES_API void simul_beta(double *out, double a, double b);

/* Value form of simul_beta (the same two gamma draws). */
VARIATES_API double betarng(double a, double b);

/* (upper - lower) * B + lower for one beta(a, b) variate B, with its draws.
 * The ends are not compared: lower > upper mirrors, equal ends give that
 * end (infinite ones too); NaN shapes or ends give NaN. Where upper - lower
 * is not finite the result stays between the ends, as in
 * simul_cont_uniform with B for u (B = 0 gives lower, B = 1 upper). */
VARIATES_API void simul_gen_beta(double *out, double a, double b, double lower, double upper);

/* Value form of simul_gen_beta. */
VARIATES_API double gbetarng(double a, double b, double lower, double upper);

/* Chi-squared with k degrees of freedom: z1^2 + ... + zk^2 for the next k
 * normals, summed in draw order from 0.0. k <= 0 gives 0.0, nothing drawn.
 * An odd k leaves half a normal pair for the next caller. */
VARIATES_API void simul_chi_squared(double *out, int k);

/* Exponential with the given rate (mean 1 / rate): -log(u) / rate, one
 * uniform; at most 31 log 2 / rate. Rate 0 (+0.0 or -0.0) gives +infinity,
 * a negative rate a negative value, an infinite rate 0, NaN NaN. */
VARIATES_API void simul_exponential(double *out, double rate);

/* Value form of simul_exponential. */
VARIATES_API double exponentialrng(double rate);

/* Standard Cauchy: tan((u - 0.5) * 3.14159265358979), one uniform; always
 * finite (|x| <= about 6.8e8). The constant is pi to 15 figures, not the
 * double nearest pi. */
VARIATES_API void simul_std_cauchy(double *out);

/* Value form of simul_std_cauchy. */
VARIATES_API double stdcauchyrng(void);

/* Cauchy with the given location (median) and scale (half-width):
 * scale * c + location for one standard Cauchy c (one uniform). Scale 0
 * gives the location, a negative scale mirrors, NaN gives NaN. */
VARIATES_API void simul_cauchy(double *out, double location, double scale);

/* Value form of simul_cauchy. */
VARIATES_API double cauchyrng(double location, double scale);

/* ---- Discrete variates ---- */

/* Category 1..K from probs (K entries, neither normalised nor checked; the
 * last entry is never read) by a linear scan of running sums: moves on while
 * u >= sum, so a u equal to a sum goes to the next category and a NaN sum
 * stops at the category that made it. One uniform, also for K <= 1, which
 * gives 1 without reading probs. */
VARIATES_API void simul_discrete_distr(int *out, const double *probs, int K);

/* Value form of simul_discrete_distr. */
VARIATES_API int discreterng(const double *probs, int K);

/* Binomial(n, p) count in 0..n. While (1 - p)^n >= 2^-1022: sequential
 * inversion from 0 with one uniform, moving on while u > running sum (a tie
 * stops). Beyond: BTPE rejection, two uniforms per trial (about 1.15 trials,
 * 1.55 at worst), or, when n * (1 - p) < 30, inversion of the mirrored count
 * with one uniform. n <= 0, p <= 0 or NaN p gives 0; p >= 1 gives n; each
 * after one uniform. The walk stops at k = n, and past the mode where an
 * added probability no longer changes the running sum; a u beyond the total
 * so computed is mapped back into it (docs/reference.md). */
VARIATES_API void simul_binomial(int *out, int n, double p);

/* Value form of simul_binomial. */
VARIATES_API int binomialrng(int n, double p);

/* Poisson(mean) count. mean < 5: inversion, one uniform, moving on while
 * u > running sum (a tie stops). 5 <= mean <= 1022 ln 2 (about 708.4): the
 * multiplication method, count + 1 uniforms. Up to 2^32: PTRS rejection, two
 * uniforms per trial (about 1.13 trials); counts past INT_MAX give INT_MAX.
 * mean >= 2^32 (+infinity included): INT_MAX after one uniform. mean <= 0
 * or NaN gives 0 after one uniform. */
VARIATES_API void simul_poisson(int *out, double mean);

/* Value form of simul_poisson. */
VARIATES_API int poissonrng(double mean);

/* ---- Sampling and designs ---- */

/* Shuffles a[0..n-1] in place (forward Fisher-Yates): for t = 0..n-2 one
 * uniform u swaps a[t] with a[t + floor((n - t) * u)]. The values are only
 * moved, never read or set, so fill a with 1..n first for a permutation of
 * 1..n. n - 1 uniforms; n <= 1 draws nothing and leaves a untouched. */
VARIATES_API void simul_permutation(int *a, int n);

/* n distinct indices of 1..N into out[0..n-1], strictly increasing, every
 * n-subset equally likely (sequential sampling, Vitter's Method A). Exactly
 * n uniforms, one per index; n <= 0 writes and draws nothing. N < n prints
 * "ERROR::quab::orswrrng" (no newline) to standard output, flushes it and
 * aborts, before drawing or writing anything. */
VARIATES_API void simul_indices_ordered_sample_no_replacement(int *out, int N, int n);

/* n distinct indices of 1..N into out[0..n-1] in reservoir order, every
 * n-subset equally likely (reservoir sampling, Algorithm R). One uniform for
 * each candidate n + 1..N: N - n uniforms, N for n = 0 although nothing is
 * written. N < n prints "ERROR::ReservoirSampling" (no newline) to standard
 * output, flushes it and aborts, before drawing or writing anything. */
VARIATES_API void simul_indices_sample_no_replacement(int *out, int N, int n);

/* Random Latin hypercube design of n points in d dimensions into X (n * d
 * doubles; coordinate j of point k at X[k * d + j]). Point k in stratum s of
 * dimension j sits at ((s + u) - 1.0) / n. From n = 2^22 on, where s + u
 * rounds, a coordinate that this puts on or outside the stratum's bounds
 * (1.0 for s = n) is moved to the nearest double strictly inside
 * ((s - 1) / n, s / n) with floor(n * x) = s - 1; every coordinate is below
 * 1 and the others are as computed. One dimension at a time: its
 * permutation (n - 1 uniforms), then its n coordinates in point order. perm
 * is a workspace of n ints, holding the last dimension's permutation of 1..n
 * on return. d * (n - 1) + n * d uniforms; n <= 0 or d <= 0 draws nothing and
 * leaves X and perm untouched. */
VARIATES_API void generate_LHS_design(double *X, int n, int d, int *perm);

/* The design of generate_LHS_design (coordinates placed alike), drawn in
 * another order: the d permutations first (dimension 0 first), then the
 * coordinates point by point, X written in storage order. perm is a
 * workspace of n * d ints; block j (perm[j * n .. j * n + n - 1]) holds
 * dimension j's permutation on return. Same draw count; the same design as
 * generate_LHS_design when n = 1 or d = 1, in general another. n <= 0 or
 * d <= 0 draws nothing and leaves X and perm untouched. */
VARIATES_API void generate_large_LHS_design(double *X, int n, int d, int *perm);

/* ---- Multivariate and matrix variates ---- */

/* out = T z for d normals z and the lower factor T (d x d, row-major; only
 * its lower triangle is read), so out ~ N(0, T T'). d normals, all drawn
 * before out is formed. work: d doubles, holds z on return for d >= 2; for
 * d = 1 the normal goes straight to out and work is not touched. d < 1
 * prints "ERROR at file ../src/rng_mult_normal in line 66", draws nothing
 * and writes nothing. out must not overlap work or factor. */
VARIATES_API void simul_mult_normal_zero_mean(double *out, const double *factor, int d,
                                              double *work);

/* out = mean + T z, as simul_mult_normal_zero_mean (d normals; work holds z,
 * also for d = 1). d < 1 prints the error line with line 104, draws and
 * writes nothing. */
VARIATES_API void simul_mult_normal(double *out, const double *mean, const double *factor, int d,
                                    double *work);

/* Mixture of K multivariate normals: one uniform picks component k through
 * probs as simul_discrete_distr does (K <= 1 gives component 1), then
 * simul_mult_normal with mean row k-1 of means (K x d) and factor block k-1
 * of factors (K blocks of d x d; offsets in 64-bit arithmetic). Only the
 * chosen component is read. d < 1: the uniform is still drawn, then the
 * line-104 error line. */
VARIATES_API void simul_mixture_mult_normal(double *out, int K, const double *probs,
                                            const double *means, const double *factors, int d,
                                            double *work);

/* Uniform direction on the unit sphere in d dimensions: d normals, drawn into
 * out, each divided by their Euclidean norm. If all d normals are exactly
 * 0.0 the d are drawn again. d <= 0 draws, writes and prints nothing. */
VARIATES_API void simul_uniform_direction(double *out, int d);

/* Lower Wishart factor C = T B into factor (n x n, zeros above the
 * diagonal), B the Bartlett factor for nu degrees of freedom. uplo 122
 * (CblasLower): scale's lower triangle is T; 121 (CblasUpper): its upper
 * triangle is U and T = U'; any other value prints "ERROR at file
 * ../src/rng_wishart in line 100" after the draws and leaves C = B. Draws,
 * row by row: the row's normals below the diagonal, then floor(nu - i + 1)
 * squared normals for diagonal i (none, giving 0.0, when nu - i + 1 < 1 or
 * nu is NaN; one gamma variate, by simul_gamma, from nu = 2^31 - 1 on,
 * +inf included). n < 1 draws and writes nothing and calls no
 * CBLAS routine (a bad uplo still prints its line).
 * Only the whole part of nu counts: a fractional nu gives, draws included,
 * exactly the factor of floor(nu). For whole nu >= n, C C' ~ W(nu, T T');
 * nu = n - 1 gives the singular Wishart law; a whole nu <= n - 2 (and any
 * nu < 1) gives no Wishart law, as rows past nu still take a normal in
 * every column below the diagonal (n = 3, nu = 1, T = I: E[W33] = 2, where
 * the singular law has 1). */
VARIATES_API void simul_chol_wishart(double *factor, const double *scale, int n, int uplo,
                                     double nu);

/* Wishart matrix W = C C' ~ W(nu, T T') for whole nu >= n: its lower
 * triangle into out, zeros above, and its factor C left in factor; the draws
 * and the selector error line of simul_chol_wishart. A fractional nu gives
 * the matrices of floor(nu) bit for bit, so W(floor(nu), T T'), not
 * W(nu, T T'); nu = n - 1 gives the singular Wishart law, a whole
 * nu <= n - 2 no Wishart law (see simul_chol_wishart). n < 1 writes nothing
 * and calls no CBLAS routine. */
VARIATES_API void simul_wishart(double *out, double *factor, const double *scale, int n, int uplo,
                                double nu);

/* M = W^-1, the inverse of the Wishart matrix W = C C' that simul_wishart
 * gives from the same state (C = simul_chol_wishart's factor), so M is
 * inverse Wishart with scale Sigma^-1 and nu degrees of freedom for whole
 * nu >= n; a fractional nu gives exactly the matrices of floor(nu). Its lower
 * triangle into out, and its lower Cholesky factor F (M = F F') into factor,
 * zeros above both diagonals; the draws of simul_chol_wishart, whatever
 * scale and uplo hold. A singular C (nu < n, or a zero on the diagonal of
 * T), a C or an M that is not finite (an infinite nu or scale entry, M
 * overflowing for a tiny scale) and a failed Cholesky factorisation print
 * "ERROR at file ../src/rng_invwishart in line 117"; all but the last also
 * fill out and factor with NaN, whatever the BLAS and LAPACK, and skip the
 * calls that remain. n < 1 writes nothing and calls neither. */
VARIATES_API void simul_invwishart(double *out, double *factor, const double *scale, int n,
                                   int uplo, double nu);

/* ---- The stream's state (since 0.3.0) ----
 *
 * The stream is the state of the generator behind rand() and the normal
 * pair cache; these functions save it as plain bytes, restore it, exchange
 * it, and make states without touching it. A state is VARIATES_STATE_SIZE
 * bytes, fixed-width little-endian fields (docs/reference.md): a magic and
 * a format version, the generator's identity, its whole state (the table
 * and position of glibc's random(), which is rand(); the state and
 * increment of the PCG32 shim), the pair cache (whether a normal is held,
 * and its bits) and a checksum. It restores on any x86-64 machine with the
 * same C library. Not saved: the binomial's running sums kept between calls
 * (per thread), a cache that changes no result.
 *
 * The generator is reached through initstate() and setstate(), so a state
 * is the very state rand() draws from: a restore continues the stream bit
 * for bit whatever other code did to rand(), srand(), initstate() or
 * setstate() in between. Every glibc generator type is served (the default
 * TYPE_3 of degree 31 and the types initstate() gives other buffer sizes);
 * a state of another type than the live one is continued in a buffer of
 * the library's own. A state of the other kind of generator (glibc's under
 * the shim, the shim's under glibc) is refused.
 *
 * Every function returns VARIATES_STATE_OK or a code below; on any code
 * but OK the live stream and the caller's bytes are as they were. `size` is
 * the bytes the caller provides; only the first VARIATES_STATE_SIZE are
 * used. None of them draws. Not thread-safe: serialise them with the draws.
 */

#define VARIATES_STATE_SIZE 512 /* bytes: enough for any generator the library can save */

enum {
    VARIATES_STATE_OK = 0,
    VARIATES_STATE_TOO_SMALL = -1,   /* size below VARIATES_STATE_SIZE */
    VARIATES_STATE_CORRUPT = -2,     /* bad magic, bad checksum or impossible fields */
    VARIATES_STATE_VERSION = -3,     /* saved in another format version */
    VARIATES_STATE_FOREIGN = -4,     /* of another kind of generator than the one behind rand() */
    VARIATES_STATE_UNSUPPORTED = -5, /* the generator behind rand() cannot be reached */
    VARIATES_STATE_ARGUMENT = -6     /* a null pointer or a count out of range */
};

/* Writes the live stream (the generator behind rand() and the pair cache)
 * into state. The stream is untouched. */
VARIATES_API int variates_save_state(void *state, int size);

/* The live stream continues from state, a state saved by this library: the
 * generator and the pair cache as they were saved. Refused, with the live
 * stream untouched: a corrupt state (CORRUPT; every byte is checked), one of
 * another format version (VERSION) or of another kind of generator
 * (FOREIGN). */
VARIATES_API int variates_restore_state(const void *state, int size);

/* Exchanges the live stream with state: the live stream continues from
 * state, and state holds the stream as it was, as variates_save_state
 * would have written it. Refused as variates_restore_state refuses, with
 * both untouched. Cheap (two setstate() calls, two checksums and a few
 * copies: under 100 ns on glibc), so that a stream of one's own can be
 * swapped in and out around every call. */
VARIATES_API int variates_swap_state(void *state, int size);

/* Writes the state that setseedrng(seed) gives the generator behind rand(),
 * with an empty pair cache: for glibc's default generator, the state of a
 * fresh process after setseedrng(seed). The live stream is untouched. */
VARIATES_API int variates_seed_state(void *state, int size, int seed);

/* Writes a derived state: the generator's whole state filled from the root
 * entropy (entropy_words >= 1 words) and the spawn key (key_words >= 0
 * words, a path of task indices; spawn_key may be null for none), with an
 * empty pair cache. The words are those of NumPy's
 * SeedSequence(entropy, spawn_key=key).generate_state(n): distinct keys
 * give unrelated streams, and there are far more than 2^32 of them. glibc:
 * the table is the first words (degree many; if none is odd, the first is
 * made odd), at the position srandom() starts from, no outputs discarded;
 * the shim: the state from two words, the increment from two more, made
 * odd (docs/reproducibility.md). The live stream is untouched. */
VARIATES_API int variates_derive_state(void *state, int size, const unsigned int *entropy,
                                       int entropy_words, const unsigned int *spawn_key,
                                       int key_words);

#ifdef __cplusplus
}
#endif

#endif /* VARIATES_H */
