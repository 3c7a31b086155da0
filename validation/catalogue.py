"""The checks, one or more per generator with a known distribution."""

import ctypes
import itertools
import math

import numpy as np
from scipy import linalg, special, stats

import variates
from checks import (
    Check, Mixture, chi_square_draws, chi_square_result, combined, continuous, counts_check, fold_tails,
    integer_check, integer_law, ks_draws, ks_result, moment_check, moment_draws, one_percent_more,
    outcome_check, permutation_code, seed_for,
    require, subset_code, zscore_result,
)
from dependence import (
    MomentSums, alternating, alternation_correlations, derived_streams, die_agreement, lag_correlations,
    position_correlations, seeded_streams, wishart_entry_covariance,
)

CHECKS = []

# The C library itself, the package's copy, already loaded: for the few
# checks of C contracts that the package refuses to call.
LIBRARY = ctypes.CDLL("libvariates.so.0")


def add(check):
    CHECKS.append(check)


def sized(function, *args, **kwargs):
    """Draws n variates through variates.function(*args, size=n)."""
    return lambda n: getattr(variates, function)(*args, size=n, **kwargs)


# ---- Uniform ----
add(continuous("uniform", "a biased or coarse uniform source, on which every generator rests",
               stats.uniform(), sized("uniform")))
add(continuous("uniform(-2, 6)", "a wrong scaling of u onto [low, high]",
               stats.uniform(-2, 8), sized("uniform", -2.0, 6.0)))
for a, b in ((1, 6), (-3, 3)):
    add(integer_check(f"integer({a}, {b})",
                      "a missing or over-weighted end value (floor and width of low..high)",
                      stats.randint(a, b + 1), None, sized("integer", a, b)))

# ---- Normal ----
add(continuous("standard_normal",
               "an error in the polar method or its pair cache (each half of a pair delivered once)",
               stats.norm(), sized("standard_normal")))
add(continuous("normal(3, 2)", "swapped or misapplied mean and sd",
               stats.norm(3, 2), sized("normal", 3.0, 2.0)))

# Every case and proposal of the truncated normal: A with the uniform and
# with the normal proposal (and an end at the mean), B with the exponential
# and the uniform proposal, C (the mirror), one-sided bounds, and the far
# tail where the proposal test is taken in its divided form.
TRUNCATED = [
    ("A, uniform proposal", 0.0, 1.0, -0.5, 0.8),
    ("A, normal proposal", 0.0, 1.0, -3.0, 3.0),
    ("A, lower end at the mean", 5.0, 2.0, 5.0, 7.0),
    ("A, upper end at the mean, normal proposal", 5.0, 2.0, -10.0, 5.0),
    ("B, exponential proposal", 0.0, 1.0, 1.0, 3.0),
    ("B, uniform proposal", 0.0, 1.0, 2.0, 2.2),
    ("B, one-sided tail", 1.0, 0.5, 3.0, math.inf),
    ("C, exponential proposal", 0.0, 1.0, -3.0, -1.0),
    ("C, uniform proposal", -2.0, 3.0, -8.6, -8.0),
    ("B, far tail, past the overflow of exp(lo^2 / 2)", 0.0, 1.0, 40.0, 41.0),
    ("B, far one-sided tail", 0.0, 1.0, 50.0, math.inf),
    ("C, far one-sided tail", -3.0, 1.0, -math.inf, -48.0),
]
for label, mean, sd, lower, upper in TRUNCATED:
    add(continuous(f"truncated_normal {label}",
                   "a wrong proposal choice or acceptance ratio in this region (a sampler accepting "
                   "from the wrong density distorts the shape, one reading the bounds wrongly the support)",
                   stats.truncnorm((lower - mean) / sd, (upper - mean) / sd, loc=mean, scale=sd),
                   sized("truncated_normal", mean, sd, lower, upper)))

MIX = ([0.25, 0.5, 0.25], [-3.0, 0.0, 4.0], [0.5, 1.0, 2.0])
add(continuous("normal_mixture",
               "a wrong component choice (weights off by one, the last weight read) or component law",
               Mixture(*MIX), sized("normal_mixture", *MIX)))

# ---- Gamma family ----
for shape in (0.05, 0.3, 0.999, 1.0, 1.001, 2.5, 100.0):
    method = "GS" if shape < 1 else ("inversion" if shape == 1 else "Marsaglia-Tsang")
    add(continuous(f"gamma({shape}, rate 2) {method}",
                   f"an error in the {method} method at this shape (both branches of GS below 1; "
                   "the squeeze and the log test above 1), or rate taken as scale",
                   stats.gamma(shape, scale=0.5), sized("gamma", shape, rate=2.0)))
# NumPy's parameters: the second argument is a scale, passed as rate 1 / scale.
for shape, scale in ((2.0, 3.0), (0.5, 4.0)):
    add(continuous(f"gamma({shape}, {scale}) NumPy's scale",
                   "the scale taken as a rate (NumPy's gamma(2, 3) has mean 6)",
                   stats.gamma(shape, scale=scale), sized("gamma", shape, scale)))
for shape, scale in ((3.0, 2.0), (0.5, 1.0)):
    add(continuous(f"inverse_gamma({shape}, {scale})",
                   "the reciprocal taken of the wrong quantity (b / g instead of 1 / g with rate b)",
                   stats.invgamma(shape, scale=scale), sized("inverse_gamma", shape, scale)))
for a, b in ((0.5, 0.5), (2.0, 5.0), (0.3, 4.0), (20.0, 20.0)):
    add(continuous(f"beta({a}, {b})", "swapped shapes or a wrong ratio of the two gammas",
                   stats.beta(a, b), sized("beta", a, b)))
add(continuous("generalised_beta(2, 3, -1, 4)", "a wrong map of B onto [lower, upper]",
               stats.beta(2.0, 3.0, loc=-1.0, scale=5.0), sized("generalised_beta", 2.0, 3.0, -1.0, 4.0)))
for k in (1, 4, 50):
    add(continuous(f"chi_squared({k})", "a wrong number of squared normals summed",
                   stats.chi2(k), sized("chisquare", k)))
for rate in (1.0, 0.25):
    add(continuous(f"exponential(rate {rate})", "the rate taken as a scale",
                   stats.expon(scale=1 / rate), sized("exponential", rate=rate)))
add(continuous("exponential(2) NumPy's scale", "the scale taken as a rate (NumPy's exponential(2) has mean 2)",
               stats.expon(scale=2.0), sized("exponential", 2.0)))
add(continuous("standard_cauchy", "a wrong centring or width of the tangent map",
               stats.cauchy(), sized("standard_cauchy")))
add(continuous("cauchy(1, 3)", "swapped location and scale", stats.cauchy(1.0, 3.0),
               sized("cauchy", 1.0, 3.0)))


# ---- Discrete ----
def c_discrete(probs):
    """n calls of discreterng itself, for probability vectors that the
    package refuses (they do not add up to 1) but whose handling is part of
    the C function's contract: categories 1..K."""
    library = LIBRARY
    library.discreterng.restype = ctypes.c_int
    library.discreterng.argtypes = [ctypes.c_void_p, ctypes.c_int]
    p = np.ascontiguousarray(probs, dtype=float)
    return lambda n: np.fromiter((library.discreterng(p.ctypes.data, p.size) for _ in range(n)), np.int32, n)


def categorical(name, law, guards, draw, first):
    law = np.asarray(law, dtype=float)
    error = one_percent_more(law, np.argmax(law))
    positive = law > 0
    support = np.arange(first, first + law.size)
    add(counts_check(name, guards, support[positive], law[positive], error[positive], draw))


categorical("discrete [0.2, 0.5, 0.3]", [0.2, 0.5, 0.3],
            "an off-by-one in the running sums or in the categories", sized("discrete", [0.2, 0.5, 0.3]), 0)
categorical("discreterng [0.2, 0.3, NaN]", [0.2, 0.3, 0.5],
            "the last entry read: category K must take the remainder whatever it holds",
            c_discrete([0.2, 0.3, math.nan]), 1)
categorical("discreterng [0.6, 0.6, 0.1, 0.1]", [0.6, 0.4, 0.0, 0.0],
            "a normalised or re-read vector: no category past a running sum of 1 may occur",
            c_discrete([0.6, 0.6, 0.1, 0.1]), 1)

# Binomial on both sides of the inversion limit (1 - p)^n >= 2^-1022 and
# past it, where another method serves; Poisson on both sides of 5 and of
# the multiplication method's limit near 708.
BINOMIAL = [(1, 0.5), (20, 0.3), (50, 0.97), (1022, 0.5), (1023, 0.5), (3000, 0.4), (100000, 0.01),
            (2000, 0.999)]
for n, p in BINOMIAL:
    add(integer_check(f"binomial({n}, {p})",
                      "an error in the recurrence or in the method past the inversion limit, "
                      "or a p off by 1%", stats.binom(n, p), stats.binom(n, min(p * 1.01, 1.0)),
                      sized("binomial", n, p)))
for mean in (0.5, 4.99, 5.0, 30.0, 700.0, 709.0, 1000.0, 100000.0):
    add(integer_check(f"poisson({mean})",
                      "an error in inversion, in the multiplication method or in the method past its "
                      "limit, or a mean off by 1%", stats.poisson(mean), stats.poisson(mean * 1.01),
                      sized("poisson", mean)))


# ---- Sampling and designs ----
def shuffles(n):
    base = np.arange(4, dtype=np.int32)
    return permutation_code(np.stack([variates.permutation(base) for _ in range(n)]))


add(outcome_check("shuffle of 4: all 24 orders",
                  "a biased shuffle (the classic off-by-one in the range of j favours some orders)",
                  24, shuffles))
for function, label in (("ordered_sample", "ordered"), ("reservoir_sample", "reservoir")):
    add(outcome_check(f"sample(7, 3) {label}: all 35 subsets",
                      "a sampler favouring some indices (a skip or reservoir slot off by one)", 35,
                      lambda n, f=function: subset_code(getattr(variates, f)(7, 3, size=n) + 1, 7)))


def lhs_check(large):
    name = f"lhs(3, 2{', large' if large else ''})"
    guards = ("a design breaking the Latin property, strata not paired uniformly across dimensions, "
              "or positions not uniform inside their strata")

    def run():
        uniform = np.full(36, 1 / 36)
        excess = uniform.copy()
        excess[0] *= 1.05
        draws = max(chi_square_draws(uniform, excess / excess.sum()), ks_draws(stats.uniform()) // 6)
        variates.seed(seed_for(name))
        designs = (variates.large_lhs_design if large else variates.lhs_design)(3, 2, size=draws)
        strata = np.floor(designs * 3).astype(int)  # (draws, point, dimension)
        latin = np.all(np.sort(strata, axis=1) == np.arange(3)[None, :, None])
        # The arrangement: the strata of both dimensions in point order, one of 36.
        arrangement = permutation_code(strata[:, :, 0]) * 6 + permutation_code(strata[:, :, 1])
        counts = np.bincount(arrangement, minlength=36)
        parts = [
            chi_square_result(name, guards, np.arange(36), counts, np.full(36, 1 / 36),
                              "arrangement of strata (36 outcomes)"),
            ks_result(name, guards, (designs * 3 - strata).ravel(), stats.uniform(),
                      "position inside the stratum"),
        ]
        return require(combined(name, guards, parts, draws), "every design Latin", int(latin), latin)
    return Check(name, guards, run)


add(lhs_check(False))
add(lhs_check(True))


# ---- Multivariate ----
def projections(d):
    """The coordinate axes and the pairwise sums: their variances fix the
    whole covariance matrix."""
    eye = np.eye(d)
    return [(f"x{i + 1}", eye[i]) for i in range(d)] + [
        (f"x{i + 1}+x{j + 1}", eye[i] + eye[j]) for i in range(d) for j in range(i + 1, d)]


def moment_tests(sample, mean, cov):
    """z-scores of every sample mean and covariance entry against the exact
    values, with standard errors from the sample itself."""
    n, d = sample.shape
    centred = sample - mean
    labels, z = [], []
    for i in range(d):
        labels.append(f"mean x{i + 1}")
        z.append(centred[:, i].mean() / (centred[:, i].std() / math.sqrt(n)))
    for i in range(d):
        for j in range(i + 1):
            product = centred[:, i] * centred[:, j]
            labels.append(f"cov x{i + 1} x{j + 1}")
            z.append((product.mean() - cov[i, j]) / (product.std() / math.sqrt(n)))
    return labels, z


def multivariate_check(name, guards, draw, mean, cov, component_laws):
    """component_laws(a): the exact law of the projection a'x."""
    d = len(mean)

    def run():
        tests = d + d * (d + 1) // 2
        n = max(moment_draws(math.sqrt(2.0), tests), ks_draws(stats.norm()))
        variates.seed(seed_for(name))
        sample = draw(n)
        labels, z = moment_tests(sample, np.asarray(mean), np.asarray(cov))
        parts = [zscore_result(name, guards, labels, z, n, "means and covariances")]
        parts += [ks_result(name, guards, sample @ a, component_laws(a), f"projection {label}")
                  for label, a in projections(d)]
        return combined(name, guards, parts, n)
    return Check(name, guards, run)


FACTOR = np.array([[1.5, 0.0, 0.0], [0.3, 0.8, 0.0], [-0.4, 0.2, 1.1]])
SIGMA = FACTOR @ FACTOR.T
MEAN = np.array([1.0, -2.0, 0.5])
add(multivariate_check("multivariate_normal",
                       "a factor applied transposed or from its upper triangle, or a misplaced mean",
                       sized("multivariate_normal", MEAN, factor=FACTOR), MEAN, SIGMA,
                       lambda a: stats.norm(a @ MEAN, math.sqrt(a @ SIGMA @ a))))
add(multivariate_check("multivariate_normal, zero mean",
                       "a factor applied transposed or from its upper triangle",
                       sized("multivariate_normal", None, factor=FACTOR), np.zeros(3), SIGMA,
                       lambda a: stats.norm(0.0, math.sqrt(a @ SIGMA @ a))))
# NumPy's parameters: the covariance itself, factored by the package.
COV = np.array([[4.0, 1.0, -0.5], [1.0, 2.5, 0.3], [-0.5, 0.3, 1.0]])
add(multivariate_check("multivariate_normal(mean, cov) NumPy's covariance",
                       "the covariance read as a factor, or factored wrongly (NumPy's multivariate_normal(mean, "
                       "cov) has covariance cov)",
                       sized("multivariate_normal", MEAN, COV), MEAN, COV,
                       lambda a: stats.norm(a @ MEAN, math.sqrt(a @ COV @ a))))

MIX_PROBS = np.array([0.3, 0.7])
MIX_MEANS = np.array([[0.0, 0.0], [3.0, -2.0]])
MIX_FACTORS = np.array([[[1.0, 0.0], [0.5, 1.0]], [[2.0, 0.0], [-1.0, 0.5]]])
MIX_COVS = MIX_FACTORS @ np.transpose(MIX_FACTORS, (0, 2, 1))
MIX_MEAN = MIX_PROBS @ MIX_MEANS
MIX_COV = (np.einsum("k,kij->ij", MIX_PROBS, MIX_COVS + np.einsum("ki,kj->kij", MIX_MEANS, MIX_MEANS))
           - np.outer(MIX_MEAN, MIX_MEAN))
add(multivariate_check("multivariate_normal_mixture",
                       "a wrong component chosen or the wrong component's mean or factor used",
                       sized("multivariate_normal_mixture", MIX_PROBS, MIX_MEANS, factor=MIX_FACTORS),
                       MIX_MEAN, MIX_COV,
                       lambda a: Mixture(MIX_PROBS, MIX_MEANS @ a,
                                         np.sqrt(np.einsum("i,kij,j->k", a, MIX_COVS, a)))))


def direction_check(d):
    name = f"uniform_direction({d})"
    guards = "directions crowding towards axes or poles, or vectors not of length 1"
    law = stats.beta((d - 1) / 2, (d - 1) / 2, loc=-1.0, scale=2.0)  # one coordinate on the sphere

    def run():
        n = ks_draws(law)
        variates.seed(seed_for(name))
        x = variates.uniform_direction(d, size=n)
        diagonal = np.ones(d) / math.sqrt(d)
        parts = [ks_result(name, guards, x[:, i], law, f"coordinate {i + 1}") for i in range(d)]
        parts.append(ks_result(name, guards, x @ diagonal, law, "projection on the diagonal"))
        worst = float(np.max(np.abs(np.linalg.norm(x, axis=1) - 1.0)))
        return require(combined(name, guards, parts, n), "largest | |x| - 1 |", worst, worst < 1e-12)
    return Check(name, guards, run)


add(direction_check(3))
add(direction_check(5))


# ---- Wishart and inverse Wishart ----
# Bartlett: W = (T B)(T B)' with B lower triangular, B_ij standard normal
# below the diagonal and B_ii^2 chi-squared with nu - i + 1 degrees of
# freedom (the fraction of nu dropped). Every law below follows from it.
SCALE = np.array([[2.0, 0.0, 0.0], [0.5, 1.0, 0.0], [0.1, -0.3, 0.7]])
MAX_MATRICES = 1_000_000


def c_wishart_factors(scale, nu, triangle):
    """n calls of simul_chol_wishart itself: the package refuses a fractional
    nu (it is not the Wishart law), whose floor is part of the C contract."""
    library = LIBRARY
    library.simul_chol_wishart.restype = None
    library.simul_chol_wishart.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_double]
    selector = {"lower": 122, "upper": 121}[triangle]

    def draw(n):
        out = np.empty((n, 3, 3))
        for k in range(n):
            library.simul_chol_wishart(out[k].ctypes.data, scale.ctypes.data, 3, selector, nu)
        return out
    return draw


def bartlett_check(nu, triangle):
    fraction = nu != math.floor(nu)
    function = "simul_chol_wishart" if fraction else "wishart_factor"
    name = f"{function}(3 x 3, nu {nu}, {triangle})"
    guards = ("a Bartlett factor with wrong diagonal degrees of freedom (the fraction of nu must be "
              "dropped) or non-normal entries below it, or the scale's triangle misread")
    scale = SCALE if triangle == "lower" else np.ascontiguousarray(SCALE.T)
    if fraction:
        draw = c_wishart_factors(scale, nu, triangle)
    else:
        def draw(n):
            return variates.wishart_factor(nu, scale_factor=scale, triangle=triangle, size=n)

    def run():
        dofs = [math.floor(nu - i) for i in range(3)]
        n = min(MAX_MATRICES, ks_draws(stats.chi2(min(dofs))))
        variates.seed(seed_for(name))
        C = draw(n)
        B = linalg.solve_triangular(SCALE, C.transpose(1, 0, 2).reshape(3, -1), lower=True)
        B = B.reshape(3, n, 3).transpose(1, 0, 2)
        parts = [ks_result(name, guards, B[:, i, i] ** 2, stats.chi2(dofs[i]), f"B{i + 1}{i + 1}^2")
                 for i in range(3)]
        below = np.concatenate([B[:, i, j] for i in range(3) for j in range(i)])
        parts.append(ks_result(name, guards, below, stats.norm(), "B below the diagonal"))
        return combined(name, guards, parts, n)
    return Check(name, guards, run)


add(bartlett_check(6.5, "lower"))
add(bartlett_check(5.0, "upper"))


def log_det_moments(nu, d):
    """Mean and variance of log det W - log det Sigma: a sum of independent
    logs of chi-squared variates with nu - i + 1 degrees of freedom."""
    k = nu - np.arange(d)
    return np.sum(special.digamma(k / 2) + math.log(2)), np.sum(special.polygamma(1, k / 2))


def wishart_check(nu, by_scale):
    """by_scale: with scipy's parameter, the scale matrix Sigma, which the
    package factors; otherwise with the library's, its factor."""
    name = f"wishart(3 x 3, nu {nu}{', scale Sigma' if by_scale else ''})"
    guards = ("a Wishart matrix off in its mean (nu Sigma), its variances, the laws of its diagonal "
              "or of its determinant")

    def run():
        n = min(MAX_MATRICES, ks_draws(stats.chi2(nu)))
        variates.seed(seed_for(name))
        sigma = SCALE @ SCALE.T
        if by_scale:
            W = variates.wishart(nu, sigma, size=n)
        else:
            W = variates.wishart(nu, scale_factor=SCALE, size=n)
        variance = nu * (sigma ** 2 + np.outer(np.diag(sigma), np.diag(sigma)))
        labels, z = [], []
        for i in range(3):
            for j in range(i + 1):
                w = W[:, i, j]
                labels.append(f"mean W{i + 1}{j + 1}")
                z.append((w.mean() - nu * sigma[i, j]) / math.sqrt(variance[i, j] / n))
                squared = (w - nu * sigma[i, j]) ** 2
                labels.append(f"var W{i + 1}{j + 1}")
                z.append((squared.mean() - variance[i, j]) / (squared.std() / math.sqrt(n)))
        log_det = np.linalg.slogdet(W)[1] - np.linalg.slogdet(sigma)[1]
        mean, var = log_det_moments(nu, 3)
        labels.append("mean log det")
        z.append((log_det.mean() - mean) / math.sqrt(var / n))
        parts = [zscore_result(name, guards, labels, z, n, "means, variances, log determinant")]
        parts += [ks_result(name, guards, W[:, i, i] / sigma[i, i], stats.chi2(nu),
                            f"W{i + 1}{i + 1} / Sigma{i + 1}{i + 1}") for i in range(3)]
        return combined(name, guards, parts, n)
    return Check(name, guards, run)


add(wishart_check(7.0, False))
add(wishart_check(7.0, True))

SCALE_2 = np.array([[1.5, 0.0], [-0.6, 0.8]])


def determinant_check(inverse):
    """For 2 x 2 matrices the determinant's law is exact: det W / det Sigma
    is the product of independent chi-squared nu and nu - 1, and twice the
    square root of such a product is chi-squared with 2 nu - 2."""
    nu = 6.0
    function = "inverse_wishart" if inverse else "wishart"
    name = f"{function}(2 x 2, nu {nu}) determinant"
    guards = "a determinant law off: wrong diagonal degrees of freedom or scaling"
    law = stats.chi2(2 * nu - 2)

    def run():
        n = min(MAX_MATRICES, ks_draws(law))
        variates.seed(seed_for(name))
        M = getattr(variates, function)(nu, scale_factor=SCALE_2, size=n)
        det = M[:, 0, 0] * M[:, 1, 1] - M[:, 1, 0] ** 2
        det_sigma = np.linalg.det(SCALE_2 @ SCALE_2.T)
        ratio = 1.0 / (det * det_sigma) if inverse else det / det_sigma
        return ks_result(name, guards, 2 * np.sqrt(ratio), law, "2 sqrt(det W / det Sigma)")
    return Check(name, guards, run)


add(determinant_check(False))
add(determinant_check(True))


def inverse_wishart_check(nu, by_scale):
    """M should be W^-1 for W ~ Wishart(nu, Sigma): inverse Wishart with
    scale Psi = Sigma^-1 and nu degrees of freedom. by_scale: with scipy's
    parameter Psi, which the package turns into the factor of Psi^-1."""
    name = f"inverse_wishart(3 x 3, nu {nu}{', scale Psi' if by_scale else ''})"
    guards = ("an inverse Wishart matrix off in its mean (Psi / (nu - p - 1)), its variances, the laws "
              "of its diagonal or of its determinant, or a Cholesky factor that does not give M")
    p = 3

    def run():
        a = nu - p + 1
        n = min(MAX_MATRICES, ks_draws(stats.invgamma(a / 2)))
        variates.seed(seed_for(name))
        psi = np.linalg.inv(SCALE @ SCALE.T)
        if by_scale:
            M, F = variates.inverse_wishart(nu, psi, size=n, return_factor=True)
        else:
            M, F = variates.inverse_wishart(nu, scale_factor=SCALE, size=n, return_factor=True)
        worst = float(np.max(np.abs(F @ np.transpose(F, (0, 2, 1)) - M)
                             / np.abs(M).max(axis=(1, 2), keepdims=True)))
        mean = psi / (nu - p - 1)
        variance = (((nu - p + 1) * psi ** 2 + (nu - p - 1) * np.outer(np.diag(psi), np.diag(psi)))
                    / ((nu - p) * (nu - p - 1) ** 2 * (nu - p - 3)))
        labels, z = [], []
        for i in range(p):
            for j in range(i + 1):
                m = M[:, i, j]
                labels.append(f"mean M{i + 1}{j + 1}")
                z.append((m.mean() - mean[i, j]) / (m.std() / math.sqrt(n)))
                squared = (m - mean[i, j]) ** 2
                labels.append(f"var M{i + 1}{j + 1}")
                z.append((squared.mean() - variance[i, j]) / (squared.std() / math.sqrt(n)))
        log_det = -np.linalg.slogdet(M)[1] + np.linalg.slogdet(psi)[1]
        det_mean, det_var = log_det_moments(nu, p)
        labels.append("mean log det")
        z.append((log_det.mean() - det_mean) / math.sqrt(det_var / n))
        parts = [zscore_result(name, guards, labels, z, n, "means, variances, log determinant")]
        parts += [ks_result(name, guards, M[:, i, i], stats.invgamma(a / 2, scale=psi[i, i] / 2),
                            f"M{i + 1}{i + 1}") for i in range(p)]
        return require(combined(name, guards, parts, n), "largest relative |F F' - M|", worst,
                       worst < 1e-12)
    return Check(name, guards, run)


add(inverse_wishart_check(20.0, False))
add(inverse_wishart_check(20.0, True))


# ---- Compositions of the generators (variates/compositions.hpp) ----
add(continuous("random", "a composition other than the uniform source itself", stats.uniform(), sized("random")))
add(continuous("standard_exponential", "a rate other than 1", stats.expon(), sized("standard_exponential")))
for shape in (0.3, 4.5):
    add(continuous(f"standard_gamma({shape})", "a rate other than 1", stats.gamma(shape),
                   sized("standard_gamma", shape)))
for mean, sigma in ((0.5, 0.75), (-1.0, 2.5)):
    add(continuous(f"lognormal({mean}, {sigma})",
                   "the exponential of the wrong normal (mean and sigma swapped, or sigma taken as a variance)",
                   stats.lognorm(sigma, scale=math.exp(mean)), sized("lognormal", mean, sigma)))
# Student's t and F with gamma shapes df / 2 below, at and above 1.
for df in (0.8, 2.0, 30.0):
    add(continuous(f"standard_t({df})",
                   "a chi-squared of the wrong degrees of freedom, or one not divided by them",
                   stats.t(df), sized("standard_t", df)))
for dfnum, dfden in ((1.0, 1.5), (2.0, 2.0), (4.0, 9.0), (30.0, 50.0)):
    add(continuous(f"f({dfnum}, {dfden})",
                   "swapped degrees of freedom, or a chi-squared not divided by its own",
                   stats.f(dfnum, dfden), sized("f", dfnum, dfden)))
for a in (0.4, 1.5, 8.0):
    add(continuous(f"weibull({a})",
                   "the shape applied as a power instead of its inverse, or a scale other than 1 "
                   "(NumPy's weibull(a) has scale 1)", stats.weibull_min(a), sized("weibull", a)))
add(continuous("laplace(1, 2)", "the two branches of the inversion swapped or meeting away from the location",
               stats.laplace(1.0, 2.0), sized("laplace", 1.0, 2.0)))
add(continuous("logistic(1, 2)", "a wrong centring or width of the log-odds map",
               stats.logistic(1.0, 2.0), sized("logistic", 1.0, 2.0)))
for a in (0.5, 3.0):
    add(continuous(f"pareto({a})",
                   "Pareto I, from 1, in place of NumPy's Pareto II (Lomax), from 0; or the shape inverted",
                   stats.lomax(a), sized("pareto", a)))
add(continuous("rayleigh(2)", "the scale taken as its square", stats.rayleigh(scale=2.0), sized("rayleigh", 2.0)))
add(continuous("gumbel(-1, 0.5)", "the smallest extreme value in place of the largest",
               stats.gumbel_r(-1.0, 0.5), sized("gumbel", -1.0, 0.5)))
for left, mode, right in ((-1.0, 0.5, 3.0), (0.0, 0.0, 2.0), (0.0, 2.0, 2.0)):
    add(continuous(f"triangular({left}, {mode}, {right})",
                   "the two branches of the inversion crossed at the mode, or a mode at an end mishandled",
                   stats.triang((mode - left) / (right - left), loc=left, scale=right - left),
                   sized("triangular", left, mode, right)))
for p in (0.3, 0.95, 1e-3):
    add(integer_check(f"geometric({p})",
                      "failures counted in place of trials (NumPy's geometric counts from 1), or p off by 1%",
                      stats.geom(p), stats.geom(min(p * 1.01, 1.0)), sized("geometric", p)))
# Poisson means of gamma variates below 5 and, for the smaller p, far beyond.
for n, p in ((2.5, 0.4), (0.3, 0.05)):
    add(integer_check(f"negative_binomial({n}, {p})",
                      "successes counted in place of failures, the gamma's rate taken as a scale, or p off by 1%",
                      stats.nbinom(n, p), stats.nbinom(n, p * 1.01), sized("negative_binomial", n, p)))
# Each sample drawn item by item, or its complement: fewer than 31 items,
# where glibc's rand() shows (below).
for good, bad, sample in ((30, 20, 10), (30, 20, 40), (500, 300, 775)):
    add(integer_check(f"hypergeometric({good}, {bad}, {sample})",
                      "good and bad items swapped, or the count of a complement not taken from ngood",
                      stats.hypergeom(good + bad, good, sample), None,
                      sized("hypergeometric", good, bad, sample)))


def multinomial_check(n, pvals):
    """Each count binomial(n, pvals[k]), Cov(N_i, N_j) = -n p_i p_j, every
    draw adding up to n, and no trial in a category of probability 0."""
    name = f"multinomial({n}, {pvals})"
    guards = ("a conditional binomial of the wrong share: a category of probability 0 taking trials, the last "
              "category short or over, or counts not adding up to n")
    p = np.asarray(pvals, dtype=float)
    positive = np.flatnonzero(p > 0)
    laws = {k: stats.binom(n, p[k]) for k in positive}

    def run():
        draws = max(chi_square_draws(*integer_law(law, None)[1:]) for law in laws.values())
        variates.seed(seed_for(name))
        counts = np.asarray(variates.multinomial(n, p, size=draws))
        parts = []
        for k, law in laws.items():
            support, p0, _ = integer_law(law, None)
            observed = np.bincount(fold_tails(counts[:, k], support) - support[0], minlength=support.size)
            parts.append(chi_square_result(name, guards, support, observed, p0,
                                           f"counts[{k}]: binomial({n}, {p[k]})"))
        centred = counts - n * p
        labels, z = [], []
        for i, j in itertools.combinations(positive, 2):
            product = centred[:, i] * centred[:, j]
            labels.append(f"cov counts[{i}] counts[{j}]")
            z.append((product.mean() + n * p[i] * p[j]) / (product.std() / math.sqrt(draws)))
        parts.append(zscore_result(name, guards, labels, z, draws, "covariances"))
        result = combined(name, guards, parts, draws)
        short = int(np.sum(counts.sum(axis=1) != n))
        require(result, "draws whose counts do not add up to n", short, short == 0)
        astray = int(counts[:, p == 0].sum())
        return require(result, "trials in categories of probability 0", astray, astray == 0)
    return Check(name, guards, run)


add(multinomial_check(30, [0.1, 0.0, 0.25, 0.4, 0.25]))
add(multinomial_check(3, [0.6, 0.3, 0.05, 0.05]))
add(multinomial_check(2000, [0.02, 0.5, 0.48]))


def dirichlet_check(alpha):
    """Each component beta(alpha_k, alpha_0 - alpha_k), the covariance
    (alpha_0 diag(alpha) - alpha alpha') / (alpha_0^2 (alpha_0 + 1)), and
    every point on the simplex. A component near 1 is judged by 1 - x, the
    sum of the others, which the double near 1 cannot resolve: it goes
    through its distribution function as a uniform."""
    a = np.asarray(alpha, dtype=float)
    a0 = a.sum()
    method = "gammas" if a.max() >= 0.1 else "logarithms of gammas"
    name = f"dirichlet({alpha}) by {method}"
    guards = ("a component off its beta law (a gamma of the wrong shape, a stick remainder lost to rounding, "
              "components swapped), a wrong covariance, or a point off the simplex")
    laws = [stats.beta(ak, a0 - ak) for ak in a]
    rests = [stats.beta(a0 - ak, ak) for ak in a]

    def run():
        draws = max(ks_draws(law) for law in laws)
        variates.seed(seed_for(name))
        x = np.asarray(variates.dirichlet(a, size=draws))
        parts = []
        for k in range(a.size):
            rest = np.delete(x, k, axis=1).sum(axis=1)
            u = np.where(x[:, k] <= 0.5, laws[k].cdf(x[:, k]), rests[k].sf(rest))
            parts.append(ks_result(name, guards, u, stats.uniform(),
                                   f"x[{k}] through the beta({a[k]}, {a0 - a[k]:g}) distribution function"))
        cov = (a0 * np.diag(a) - np.outer(a, a)) / (a0 ** 2 * (a0 + 1))
        labels, z = moment_tests(x, a / a0, cov)
        parts.append(zscore_result(name, guards, labels, z, draws, "means and covariances"))
        worst = float(np.max(np.abs(x.sum(axis=1) - 1.0)))
        return require(combined(name, guards, parts, draws), "largest |sum - 1|", worst,
                       worst <= 4 * a.size * np.finfo(float).eps and np.all(x >= 0))
    return Check(name, guards, run)


add(dirichlet_check([0.5, 1.5, 3.0]))
add(dirichlet_check([0.1, 0.3, 0.02]))
add(dirichlet_check([0.05, 0.02, 0.08]))
add(dirichlet_check([0.09, 0.01, 0.03, 0.06]))


# ---- Where the C library's rand() shows ----
# glibc's rand() is an additive lagged-Fibonacci generator, r[i] = r[i-3] +
# r[i-31] (mod 2^32), and a variate made from many nearby numbers of its
# stream inherits their dependence: sums of squared normals (chi-squared,
# the direction, the multivariate normal's quadratic form, the Wishart
# diagonal) and products of uniforms (Poisson by multiplication) come out
# with their variance or skewness off by amounts that only millions of draws
# show, and that vanish with a lag-free rand() (libvariates-pcg.so preloaded).
# So do the hypergeometric's draws of 31 items or more, one uniform each: the
# items 31 apart in one draw are drawn from dependent numbers; and F(0.7,
# 2.5), a ratio of two gammas from adjacent numbers as in beta(0.3, 4).
# The two gammas of beta(0.3, 4) are drawn from adjacent numbers; drawn from
# distant parts of the same stream, the beta passes. Each check below is
# sized to show its effect beyond doubt (a z-score of 6 or more in the moment
# the effect moves most, docs/statistics.md has the figures) and otherwise
# guards, like every check, against an error in the generator.
RAND_LAGS = ("the source, not the generator: glibc's rand() is an additive lagged-Fibonacci "
             "generator (lags 3 and 31), and a variate made from nearby numbers of its stream "
             "inherits their dependence")
LAGGED = ["chi_squared(50)", "beta(0.3, 4.0)"]


def lagged(check):
    add(check)
    LAGGED.append(check.name)


def in_chunks(statistic, n, chunk=250_000):
    """statistic(m) gives one value per draw for m draws; n values made in
    chunks, so that wide draws need not be held all at once."""
    return np.concatenate([statistic(min(chunk, n - start)) for start in range(0, n, chunk)])


for k, draws in ((30, 2_000_000), (100, 1_000_000)):
    lagged(moment_check(f"chi_squared({k}) moments", "a wrong number of squared normals summed",
                        stats.chi2(k), sized("chisquare", k), draws))
for mean, draws in ((30.0, 5_000_000), (50.0, 1_000_000), (100.0, 500_000), (300.0, 1_000_000),
                    (700.0, 1_000_000)):
    lagged(moment_check(f"poisson({mean}) moments",
                        "an error in the multiplication method (its limit or the count it returns)",
                        stats.poisson(mean), sized("poisson", mean), draws, discrete=True))

def ks_check(name, guards, dist, draw, draws):
    """The distribution of a fixed number of draws, for a law without the
    moments that moment_check tests."""
    def run():
        variates.seed(seed_for(name))
        return ks_result(name, guards, draw(draws), dist, name)
    return Check(name, guards, run)


lagged(ks_check("f(0.7, 2.5)", "swapped degrees of freedom, or a chi-squared not divided by its own",
                stats.f(0.7, 2.5), sized("f", 0.7, 2.5), 16_000_000))
lagged(moment_check("hypergeometric(500, 300, 200) moments",
                    "an error in the drawing of items one at a time",
                    stats.hypergeom(800, 500, 200), sized("hypergeometric", 500, 300, 200), 1_000_000,
                    discrete=True))

HALF = 25


def half_squares(m):
    return np.sum(variates.uniform_direction(50, size=m)[:, :HALF] ** 2, axis=1)


lagged(moment_check(f"uniform_direction(50): sum of the first {HALF} squares",
                    "directions not uniform on the sphere in many dimensions",
                    stats.beta(HALF / 2, (50 - HALF) / 2), lambda n: in_chunks(half_squares, n), 1_000_000))

# A lower factor with a spread of diagonal and off-diagonal entries.
FACTOR_50 = np.tril(np.cos(np.add.outer(np.arange(50), 2 * np.arange(50))) * 0.4, -1) + np.diag(
    np.linspace(0.5, 2.0, 50))
MEAN_50 = np.linspace(-1.0, 1.0, 50)


def mahalanobis(m):
    x = variates.multivariate_normal(MEAN_50, factor=FACTOR_50, size=m)
    z = linalg.solve_triangular(FACTOR_50, (x - MEAN_50).T, lower=True)
    return np.sum(z ** 2, axis=0)


lagged(moment_check("multivariate_normal(d 50): (x - mu)' Sigma^-1 (x - mu)",
                    "a factor misapplied or a normal reused in a long vector",
                    stats.chi2(50), lambda n: in_chunks(mahalanobis, n), 500_000))
lagged(moment_check("wishart(2 x 2, nu 30.0): W11 / Sigma11",
                    "a Wishart diagonal with a wrong number of squared normals",
                    stats.chi2(30),
                    lambda n: in_chunks(lambda m: variates.wishart(30.0, scale_factor=SCALE_2, size=m)[:, 0, 0]
                                        / SCALE_2[0, 0] ** 2, n), 4_000_000))


# ---- Where the C library's rand() shows in joint laws ----
# The same dependence reaches beyond one variate's own law: successive
# variates of one generator correlate at the lags where their numbers lie
# about 31 apart, two generators called in turn correlate with each other,
# the entries of one normal vector correlate from about 20 dimensions on
# and those of one Wishart matrix from about 24 normals per matrix, whatever
# nu is. A beta with one shape below 1 and the other above (a GS gamma
# beside a Marsaglia-Tsang one) is off in its law. Each check is sized, as
# above, to show its effect beyond doubt on glibc's rand() and otherwise
# guards against an error in the generator.
def serial_check(name, guards, draw, lags, draws):
    """The correlation of successive variates at each lag."""
    def run():
        variates.seed(seed_for(name))
        r, error = lag_correlations(draw(draws), lags)
        return zscore_result(name, guards, [f"lag {k}" for k in lags], r / error, draws, "correlation by lag")
    return Check(name, guards, run)


lagged(serial_check("standard_normal: serial correlation, lags 1 to 40",
                    "a normal delivered twice or the two of a pair related (the pair cache)",
                    sized("standard_normal"), range(1, 41), 4_000_000))
lagged(serial_check("poisson(20.0): serial correlation, lags 1 to 10",
                    "a count that takes over the product or the uniforms of the count before it",
                    lambda n: variates.poisson(20.0, size=n).astype(float), range(1, 11), 2_000_000))


def alternation_check(name, guards, first, second, lags, pairs):
    """Two generators called in turn: each with itself and with the other."""
    def run():
        variates.seed(seed_for(name))
        labels, r, error = alternation_correlations(*alternating(first, second, pairs), lags)
        return zscore_result(name, guards, labels, r / error, pairs, "correlations of x, y, x, y, ...")
    return Check(name, guards, run)


lagged(alternation_check("beta(2, 3) and exponential in turn: correlations",
                         "one generator's call leaving state that the other's next call reads (a cached "
                         "value or a uniform used twice)",
                         lambda: variates.beta(2.0, 3.0), variates.exponential, 12, 600_000))
lagged(moment_check("beta(0.2, 4.0) at 6,000,000 draws", "swapped shapes or a wrong ratio of the two gammas",
                    stats.beta(0.2, 4.0), sized("beta", 0.2, 4.0), 6_000_000))


def entry_moments_check(name, guards, draw, labels, mean, cov, draws, chunk):
    """z-tests of the mean of every entry and, given cov, of every product
    moment E[(x_a - m_a)(x_b - m_b)] against cov[a, b], for draw(m) giving m
    rows of entries."""
    def run():
        variates.seed(seed_for(name))
        sums = MomentSums(mean)
        for start in range(0, draws, chunk):
            sums.add(draw(min(chunk, draws - start)))
        error, se = sums.mean_errors()
        tests, z = [f"mean {label}" for label in labels], list(error / se)
        if cov is not None:
            error, se = sums.product_errors(cov)
            for a, b in zip(*np.tril_indices(len(labels))):
                tests.append(f"cov {labels[a]} {labels[b]}")
                z.append(error[a, b] / se[a, b])
        title = "means" if cov is None else "means and covariances"
        return zscore_result(name, guards, tests, z, draws, title)
    return Check(name, guards, run)


lagged(entry_moments_check(
    "multivariate_normal(d 20, identity factor): means and covariances of the entries",
    "normals reused or misplaced in a long vector",
    lambda m: variates.multivariate_normal(None, factor=np.eye(20), size=m),
    [f"x{i + 1}" for i in range(20)], np.zeros(20), np.eye(20), 3_000_000, 250_000))

WISHART_ENTRIES = np.tril_indices(4)
lagged(entry_moments_check(
    "wishart(4 x 4, nu 9.0, identity scale): means and covariances of the entries",
    "a Bartlett factor with entries reused or misplaced, or diagonals of wrong degrees of freedom",
    lambda m: variates.wishart(9.0, scale_factor=np.eye(4), size=m)[:, WISHART_ENTRIES[0],
                                                                    WISHART_ENTRIES[1]],
    [f"W{i + 1}{j + 1}" for i, j in zip(*WISHART_ENTRIES)], 9.0 * np.eye(4)[WISHART_ENTRIES],
    wishart_entry_covariance(9.0, np.eye(4), WISHART_ENTRIES), 600_000, 100_000))

INVERSE_ENTRIES = np.tril_indices(5)
lagged(entry_moments_check(
    "inverse_wishart(5 x 5, nu 14.0, identity scale): means of the entries",
    "an inverse Wishart matrix off in its mean (Psi / (nu - p - 1))",
    lambda m: variates.inverse_wishart(14.0, scale_factor=np.eye(5), size=m)[
        :, INVERSE_ENTRIES[0], INVERSE_ENTRIES[1]],
    [f"M{i + 1}{j + 1}" for i, j in zip(*INVERSE_ENTRIES)], np.eye(5)[INVERSE_ENTRIES] / (14.0 - 5 - 1), None,
    1_200_000, 100_000))

for check in CHECKS:
    if check.name in LAGGED:
        check.known_fault = RAND_LAGS


# ---- Nearby seeds ----
# The streams of seeds s and s + 1, compared draw by draw over many s: a
# die face at one draw should agree between them one time in six, and the
# uniforms should not correlate. On glibc they do, for some 70 draws: its
# srand() fills the generator's table with seed * 16807^i mod (2^31 - 1),
# linear in the seed, and the additive generator carries the difference of
# two tables along. The shim mixes its seed, and derived streams are filled
# from the seed sequence: their neighbours are unrelated.
NEARBY_SEEDS = ("the source, not the generator: glibc's srand() fills its table with seed x 16807^i "
                "mod (2^31 - 1), linear in the seed, so the streams of nearby seeds start from related "
                "tables and stay related for some 70 draws")
NEARBY_STREAMS, NEARBY_DRAWS = 10_000, 100


def nearby_checks(streams, guards, rows):
    """Die faces agreeing and uniforms correlating, draw by draw, between
    the neighbouring rows of rows(first, count, draws)."""
    labels = [f"draw {k + 1}" for k in range(NEARBY_DRAWS)]

    def agreement():
        name = f"{streams}: die faces agree by draw"
        u = rows(seed_for(name), NEARBY_STREAMS + 1, NEARBY_DRAWS)
        z = die_agreement(u[:-1], u[1:])[1]
        return zscore_result(name, guards, labels, z, NEARBY_STREAMS, "agreement of the faces by draw")

    def correlation():
        name = f"{streams}: uniforms correlate by draw"
        u = rows(seed_for(name), NEARBY_STREAMS + 1, NEARBY_DRAWS)
        r, error = position_correlations(u[:-1], u[1:])
        return zscore_result(name, guards, labels, r / error, NEARBY_STREAMS,
                             "correlation of the uniforms by draw")
    return [Check(f"{streams}: die faces agree by draw", guards, agreement),
            Check(f"{streams}: uniforms correlate by draw", guards, correlation)]


for check in nearby_checks("consecutive seeds s, s + 1",
                           "the streams of nearby seeds related (a seed used as the state unmixed)",
                           seeded_streams):
    check.known_fault = NEARBY_SEEDS
    add(check)
for check in nearby_checks("derived streams, spawn keys k, k + 1",
                           "derived streams related to their neighbours (the seed-sequence words or their "
                           "map to the generator's state)", derived_streams):
    add(check)
