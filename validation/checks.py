"""Fixed-seed checks of every generator against its exact distribution.

Each check draws from the library through the Python package, compares the
draws with the exact distribution from SciPy and returns a Result with a
p-value; the tests (test_validation.py) and the report (report.py) run the
same checks. Every check has its own fixed seed, so every run is identical.

Sample sizes are computed, not guessed: a continuous check draws enough for
the Kolmogorov-Smirnov test to reject, with probability 0.9 at level ALPHA,
the same distribution with its scale 1% off or its location moved by 1% of
its scale; a discrete check enough for the chi-square test to reject a 1%
error in the parameter that sets its location (p or the mean) or in one
category's probability; a moment check enough for a 1% error in a mean or a
covariance. No check draws fewer than MIN_DRAWS. Checks of arrangements
(permutations, subsets, designs) have no location or scale: they are sized
to catch a 5% excess of any one outcome. The moment checks of variates that
show the lag structure of glibc's rand() draw the fixed number the catalogue
gives each, enough to show the effect there.
"""

import ctypes
import itertools
import math
import zlib
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

import numpy as np
from scipy import optimize, stats

import variates

ALPHA = 1e-3  # the rate at which a correct generator would fail one check
POWER_Z = stats.norm.isf(0.1)  # a 1% error is caught with probability 0.9
KS_CRITICAL = math.sqrt(-math.log(ALPHA / 2) / 2)  # asymptotic, two-sided
MIN_DRAWS = 200_000  # where a 1% error shows with fewer, the other errors still get a fair chance
MAX_DRAWS = 4_000_000


def bounded(draws):
    return int(min(MAX_DRAWS, max(MIN_DRAWS, draws)))


@dataclass
class Panel:
    """One picture in the report: draws against their exact distribution."""

    kind: str  # "continuous", "counts" or "zscores"
    title: str
    data: tuple  # (sample, dist) | (labels, observed, expected) | (labels, z)


@dataclass
class Result:
    name: str
    guards: str
    test: str
    statistic: float
    p_value: float
    draws: int
    rows: list = field(default_factory=list)  # (what, statistic, p-value)
    panels: list = field(default_factory=list)


@dataclass
class Check:
    name: str
    guards: str
    run: Callable[[], Result]
    known_fault: str = ""  # why the check fails on the C library's rand(), where the fault is not ours


class _DlInfo(ctypes.Structure):
    _fields_ = [("dli_fname", ctypes.c_char_p), ("dli_fbase", ctypes.c_void_p),
                ("dli_sname", ctypes.c_char_p), ("dli_saddr", ctypes.c_void_p)]


def rand_provider():
    """The file whose rand() this process, and so the library, calls: the C
    library's, or another put first with LD_PRELOAD."""
    process = ctypes.CDLL(None)
    info = _DlInfo()
    if not process.dladdr(ctypes.cast(process.rand, ctypes.c_void_p), ctypes.byref(info)):
        raise RuntimeError("dladdr cannot place rand()")
    return info.dli_fname.decode()


RAND = rand_provider()
PLATFORM_RAND = Path(RAND).name.startswith("libc.so")  # known faults apply only there


def seed_for(name):
    """A fixed seed of the check's own, so checks do not share streams."""
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def require(result, what, value, holds):
    """Adds an exact property to a result; one that does not hold fails it."""
    result.rows.append((what, value, 1.0 if holds else 0.0))
    if not holds:
        result.p_value = 0.0
    return result


def bonferroni(p_values):
    return min(1.0, len(p_values) * min(p_values))


# ---- Sample sizes ----

def location_and_scale(dist):
    """The location and scale parameters of a SciPy distribution (0 and 1
    for one that takes none)."""
    if hasattr(dist, "dist"):  # frozen
        _, location, scale = dist.dist._parse_args(*dist.args, **dist.kwds)
        return location, scale
    return 0.0, 1.0


def ks_draws(dist):
    """Draws for the KS test to catch dist with its scale parameter 1% off,
    or its location parameter moved by 1% of the scale."""
    q = np.linspace(1e-4, 1 - 1e-4, 2001)
    x = dist.ppf(q)
    location, scale = location_and_scale(dist)
    scale_gap = np.max(np.abs(dist.cdf(location + (x - location) / 1.01) - q))
    location_gap = np.max(np.abs(dist.cdf(x - 0.01 * scale) - q))
    gap = min(scale_gap, location_gap)
    return bounded(math.ceil(((KS_CRITICAL + POWER_Z) / gap) ** 2))


def chi_square_draws(p0, p1):
    """Draws for the chi-square test over cells p0 to catch cells p1."""
    df = len(p0) - 1
    critical = stats.chi2.isf(ALPHA, df)
    noncentrality = optimize.brentq(lambda lam: stats.ncx2.sf(critical, df, lam) - 0.9, 1e-6, 1e6)
    per_draw = np.sum((np.asarray(p1) - p0) ** 2 / p0)
    return bounded(math.ceil(noncentrality / per_draw))


def moment_draws(relative_sd, tests):
    """Draws for a z-test of a mean whose single-draw sd is relative_sd times
    the mean to catch a 1% error, with tests Bonferroni-combined z-tests."""
    z = stats.norm.isf(ALPHA / (2 * tests))
    return bounded(math.ceil(((z + POWER_Z) * relative_sd / 0.01) ** 2))


# ---- Continuous: Kolmogorov-Smirnov ----

def ks_result(name, guards, sample, dist, title):
    test = stats.kstest(sample, dist.cdf)
    return Result(name, guards, "Kolmogorov-Smirnov", test.statistic, test.pvalue, sample.size,
                  panels=[Panel("continuous", title, (sample, dist))])


def moments_result(name, guards, sample, dist):
    """z-tests of the sample's mean, variance and third central moment, each
    taken about the exact mean, with standard errors from the sample itself."""
    mean, variance, skewness = (float(v) for v in dist.stats(moments="mvs"))
    centred = np.asarray(sample, dtype=float) - mean
    exact = {"mean": 0.0, "variance": variance, "third central moment": skewness * variance ** 1.5}
    z = []
    for power, value in enumerate(exact.values(), start=1):
        terms = centred ** power
        z.append((terms.mean() - value) / (terms.std() / math.sqrt(terms.size)))
    return zscore_result(name, guards, list(exact), z, centred.size, "mean, variance, third central moment")


def moment_check(name, guards, dist, draw, draws, discrete=False):
    """The distribution (KS, or chi-square over counts for a discrete law) and
    the first three moments of a fixed number of draws: for dependence in the
    source, which shifts the variance or the skewness by far less than a 1%
    error in a parameter shifts the distribution function."""
    def run():
        variates.seed(seed_for(name))
        sample = np.asarray(draw(draws))
        if discrete:
            support, p0, _ = integer_law(dist, None)
            counts = np.bincount(fold_tails(sample, support) - support[0], minlength=support.size)
            fit = chi_square_result(name, guards, support, counts, p0, "distribution")
        else:
            fit = ks_result(name, guards, sample, dist, "distribution")
        return combined(name, guards, [fit, moments_result(name, guards, sample, dist)], draws)
    return Check(name, guards, run)


def continuous(name, guards, dist, draw):
    def run():
        n = ks_draws(dist)
        variates.seed(seed_for(name))
        return ks_result(name, guards, draw(n), dist, name)
    return Check(name, guards, run)


class Mixture(stats.rv_continuous):
    """A finite mixture of normals, as an exact distribution."""

    def __init__(self, probs, means, sds):
        super().__init__(name="normal mixture")
        self.probs, self.means, self.sds = map(np.asarray, (probs, means, sds))

    def _cdf(self, x):
        x = np.asarray(x)[..., None]
        return np.sum(self.probs * stats.norm.cdf(x, self.means, self.sds), axis=-1)

    def _pdf(self, x):
        x = np.asarray(x)[..., None]
        return np.sum(self.probs * stats.norm.pdf(x, self.means, self.sds), axis=-1)

    def _ppf(self, q):
        lo, hi = np.min(self.means - 40 * self.sds), np.max(self.means + 40 * self.sds)
        return np.vectorize(lambda p: optimize.brentq(lambda x: self._cdf(x) - p, lo, hi))(q)


# ---- Discrete: chi-square over the support ----

def pooled(expected, observed, minimum=5.0):
    """Cells with fewer than `minimum` expected draws merged into their
    neighbours (running from each tail inwards), as the test needs."""
    cells_e, cells_o, acc_e, acc_o = [], [], 0.0, 0
    for e, o in zip(expected, observed):
        acc_e, acc_o = acc_e + e, acc_o + o
        if acc_e >= minimum:
            cells_e.append(acc_e)
            cells_o.append(acc_o)
            acc_e, acc_o = 0.0, 0
    if acc_e > 0 and cells_e:
        cells_e[-1] += acc_e
        cells_o[-1] += acc_o
    return np.array(cells_e), np.array(cells_o)


def chi_square_result(name, guards, labels, observed, probs, title):
    n = int(np.sum(observed))
    expected_all = n * np.asarray(probs)
    expected, counts = pooled(expected_all, observed)
    test = stats.chisquare(counts, expected)
    return Result(name, guards, "chi-square", test.statistic, test.pvalue, n,
                  panels=[Panel("counts", title, (labels, observed, expected_all))])


def counts_check(name, guards, support, p0, p1, draw):
    """draw(n) gives n values of `support`, each with probability p0;
    p1 is the distribution with the 1% error to be caught."""
    support, p0 = np.asarray(support), np.asarray(p0, dtype=float)

    def run():
        n = chi_square_draws(p0, p1)
        variates.seed(seed_for(name))
        values = np.asarray(draw(n))
        index = np.searchsorted(support, values)
        inside = (index < support.size) & (support[np.minimum(index, support.size - 1)] == values)
        result = chi_square_result(name, guards, support, np.bincount(index[inside], minlength=support.size),
                                   p0, name)
        return require(result, "values outside the support", int(np.sum(~inside)), inside.all())
    return Check(name, guards, run)


def one_percent_more(p, cell=0):
    """p with one cell's probability 1% higher, renormalised."""
    p = np.array(p, dtype=float)
    p[cell] *= 1.01
    return p / p.sum()


def integer_law(dist, error):
    """Support, probabilities, and the probabilities under the 1% error
    (error a distribution, or None for one cell 1% more likely), for a SciPy
    discrete distribution; the far tails are folded into the ends."""
    lo, hi = int(dist.ppf(1e-10)), int(dist.isf(1e-10))
    support = np.arange(lo, hi + 1)
    def probs(d):
        p = d.pmf(support)
        p[0], p[-1] = d.cdf(lo), d.sf(hi - 1)
        return p
    p0 = probs(dist)
    return support, p0, one_percent_more(p0) if error is None else probs(error)


def fold_tails(values, support):
    return np.clip(values, support[0], support[-1])


def integer_check(name, guards, dist, error, draw):
    support, p0, p1 = integer_law(dist, error)
    return counts_check(name, guards, support, p0, p1, lambda n: fold_tails(draw(n), support))


def outcome_check(name, guards, outcomes, draw_codes):
    """Uniformity over `outcomes` equally likely codes."""
    p0 = np.full(outcomes, 1.0 / outcomes)
    p1 = np.append(p0[0] * 1.05, p0[1:])
    return counts_check(name, guards, np.arange(outcomes), p0, p1 / p1.sum(), draw_codes)


def permutation_code(rows):
    """The rank of each row (a permutation of 0..k-1) in lexicographic order."""
    rows = np.asarray(rows)
    k = rows.shape[1]
    code = np.zeros(rows.shape[0], dtype=np.int64)
    for position in range(k):
        smaller_later = np.sum(rows[:, position + 1:] < rows[:, [position]], axis=1)
        code = code * (k - position) + smaller_later
    return code


def subset_code(rows, N):
    """The index of each n-subset of 1..N (in any order) among all n-subsets;
    -1 for rows that are no such subset."""
    table = np.full(2 ** N, -1)
    for i, subset in enumerate(itertools.combinations(range(N), rows.shape[1])):
        table[sum(1 << j for j in subset)] = i
    rows = np.asarray(rows, dtype=np.int64)
    if rows.min() < 1 or rows.max() > N:
        return np.full(rows.shape[0], -1)
    return table[np.bitwise_or.reduce(1 << (rows - 1), axis=1)]


# ---- Moments: z-tests of means and covariances ----

def zscore_result(name, guards, labels, z, draws, title):
    p_values = [2 * stats.norm.sf(abs(v)) for v in z]
    rows = [(label, float(v), p) for label, v, p in zip(labels, z, p_values)]
    return Result(name, guards, "z-tests, Bonferroni", float(np.max(np.abs(z))), bonferroni(p_values), draws,
                  rows=rows, panels=[Panel("zscores", title, (labels, np.asarray(z)))])


def combined(name, guards, parts, draws):
    """One result from several, Bonferroni-combined."""
    rows = [(part.panels[0].title if part.panels else part.name, part.statistic, part.p_value)
            for part in parts]
    rows += [row for part in parts for row in part.rows]
    return Result(name, guards, " + ".join(sorted({part.test for part in parts})),
                  max(part.statistic for part in parts), bonferroni([part.p_value for part in parts]),
                  draws, rows=rows, panels=[panel for part in parts for panel in part.panels])
