"""The audit's measurements of one variate's own law: the moments of the
variates made from many numbers of the stream, the beta with a shape below
1, and the discrete uniform's granularity as draws show it."""

import math

import numpy as np
from scipy import linalg, stats

import variates
from audit_common import Run, draws_cell, over_seeds, p_text, section, seeds_for, with_z, zs

CHUNK = 250_000


def in_chunks(statistic, n):
    return np.concatenate([statistic(min(CHUNK, n - start)) for start in range(0, n, CHUNK)])


def half_squares(d):
    return lambda m: np.sum(variates.uniform_direction(d, size=m)[:, : d // 2] ** 2, axis=1)


def mahalanobis(d):
    factor = np.tril(np.cos(np.add.outer(np.arange(d), 2 * np.arange(d))) * 0.4, -1) + np.diag(
        np.linspace(0.5, 2.0, d))

    def statistic(m):
        x = variates.multivariate_normal(None, factor=factor, size=m)
        return np.sum(linalg.solve_triangular(factor, x.T, lower=True) ** 2, axis=0)
    return statistic


def wishart_diagonal(nu):
    scale = np.array([[1.5, 0.0], [-0.6, 0.8]])
    return lambda m: variates.wishart(nu, scale_factor=scale, size=m)[:, 0, 0] / scale[0, 0] ** 2


# (label, exact law, statistic(m) of m draws, draws per seed)
MOMENT_CASES = [
    *[(f"chi_squared({k})", stats.chi2(k), lambda m, k=k: variates.chisquare(k, size=m), n)
      for k, n in ((10, 1_600_000), (30, 1_600_000), (50, 1_600_000), (100, 800_000), (500, 160_000))],
    *[(f"poisson({mean:g})", stats.poisson(mean),
       lambda m, mean=mean: variates.poisson(mean, size=m).astype(float), n)
      for mean, n in ((4.99, 1_600_000), (20.0, 1_600_000), (30.0, 1_600_000), (50.0, 800_000),
                      (100.0, 800_000), (300.0, 400_000), (700.0, 400_000), (709.0, 1_600_000))],
    *[(f"uniform_direction({d}): sum of {d // 2} squares", stats.beta((d // 2) / 2, (d - d // 2) / 2),
       lambda m, d=d: in_chunks(half_squares(d), m), n)
      for d, n in ((10, 800_000), (30, 800_000), (50, 800_000), (100, 400_000))],
    *[(f"multivariate_normal(d {d}): Mahalanobis form", stats.chi2(d),
       lambda m, d=d: in_chunks(mahalanobis(d), m), n) for d, n in ((10, 800_000), (30, 400_000),
                                                                   (50, 400_000))],
    *[(f"wishart(2 x 2, nu {nu:g}): W11 / Sigma11", stats.chi2(nu),
       lambda m, nu=nu: in_chunks(wishart_diagonal(nu), m), n) for nu, n in ((7.0, 800_000),
                                                                            (30.0, 1_600_000))],
    ("gamma(0.3)", stats.gamma(0.3), lambda m: variates.gamma(0.3, 1.0, size=m), 1_600_000),
    ("gamma(100)", stats.gamma(100.0), lambda m: variates.gamma(100.0, 1.0, size=m), 1_600_000),
    ("binomial(1000, 0.3)", stats.binom(1000, 0.3),
     lambda m: variates.binomial(1000, 0.3, size=m).astype(float), 1_600_000),
]


def moment_errors(sample, law):
    """(relative error, its standard error) of the mean, the variance and
    the third central moment, each taken about the exact mean. The errors
    are relative to the exact moment, or, where it is 0 (a symmetric law's
    third moment), to the matching power of the standard deviation."""
    mean, variance, skewness = (float(v) for v in law.stats(moments="mvs"))
    sd = math.sqrt(variance)
    centred = sample - mean
    rows = []
    for power, exact in ((1, mean), (2, variance), (3, skewness * sd ** 3)):
        terms = centred ** power
        unit = exact or sd ** power
        rows.append(((terms.mean() - (exact if power > 1 else 0.0)) / unit,
                     terms.std() / math.sqrt(terms.size) / abs(unit)))
    return rows


def measure_moments():
    results = []
    for label, law, draw, n in MOMENT_CASES:
        n = Run.draws(n)
        per_seed = []
        for seed in seeds_for(label):
            variates.seed(seed)
            per_seed.append(moment_errors(np.asarray(draw(n), float), law))
        per_seed = np.array(per_seed)  # seed, moment, (error, standard error)
        moments = [over_seeds(per_seed[:, m, 0], per_seed[:, m, 1])[:2] for m in range(3)]
        results.append({"label": label, "draws": n, "moments": moments})
    return results


def show_moments(runs):
    def row(cases):
        glibc = [with_z(e, s, percent=True) for e, s in cases[0]["moments"]]
        others = [", ".join(zs(e / s) for e, s in case["moments"]) for case in cases[1:]]
        return [cases[0]["label"], draws_cell(cases[0]), *glibc, *others]
    section("Marginal laws: the moments of variates made from many numbers",
            "Relative error ± standard error (z), pooled over 5 seeds; an error is relative to the exact "
            "moment (a symmetric law's third moment, 0: to sd^3). Control and shim: the three z-scores.",
            ["variate", "draws", "glibc: mean", "glibc: variance", "glibc: third moment",
             "{name}: z of mean, variance, third"], runs, row)


# ---- Beta with a shape below 1 ----

BETA_SHAPES = [(0.2, 4.0), (0.3, 0.5), (0.3, 1.0), (0.3, 1.1), (0.3, 1.5), (0.3, 2.0), (0.3, 4.0), (0.3, 8.0),
               (0.5, 4.0), (0.7, 4.0), (0.9, 4.0), (0.99, 4.0), (0.7, 0.7), (1.5, 4.0), (4.0, 0.3)]
BETA_DRAWS = 2_000_000


def measure_beta():
    results = []
    for a, b in BETA_SHAPES:
        label = f"beta({a:g}, {b:g})"
        law = stats.beta(a, b)
        n = Run.draws(BETA_DRAWS)
        samples, ks, means = [], [], []
        for seed in seeds_for(label):
            variates.seed(seed)
            x = variates.beta(a, b, size=n)
            samples.append(x)
            ks.append(float(stats.kstest(x, law.cdf).pvalue))
            means.append(((x.mean() - law.mean()) / law.mean(), x.std() / math.sqrt(n) / law.mean()))
        pooled = float(stats.kstest(np.concatenate(samples), law.cdf).pvalue)
        means = np.array(means)
        results.append({"label": label, "draws": n, "ks_seeds": ks, "ks_pooled": pooled,
                        "mean": over_seeds(means[:, 0], means[:, 1])[:2]})
    return results


def show_beta(runs):
    def row(cases):
        ks = [f"{p_text(c['ks_pooled'])} ({p_text(min(c['ks_seeds']))})" for c in cases]
        return [cases[0]["label"], draws_cell(cases[0]), *ks,
                with_z(*cases[0]["mean"], percent=True, digits=3)]
    section("Beta: Kolmogorov-Smirnov and the mean, by shapes",
            "KS p-value of the 5 seeds pooled (and the smallest of the seeds' own); the mean's relative "
            "error ± standard error (z).",
            ["variate", "draws", "glibc: KS p (seeds' smallest)", "{name}: KS p (seeds' smallest)",
             "glibc: mean"], runs, row)


# ---- The discrete uniform's granularity in draws ----

GRANULAR_WIDTH = 10 ** 7
GRANULAR_DRAWS = 2_000_000


def light_offsets(width):
    """The offsets floor(width u) that the fewest of the 2^31 - 1 values of
    the uniform source give (offset 0 among them: it loses k = 0), and the
    exact probability of drawing one of them."""
    j = np.arange(width + 1, dtype=np.int64)
    per_offset = np.diff(-((-j * 2 ** 31) // width))
    per_offset[0] -= 1
    light = per_offset == per_offset.min()
    return light, float(per_offset[light].sum()) / (2 ** 31 - 1)


def measure_granularity():
    light, exact = light_offsets(GRANULAR_WIDTH)
    ideal = light.mean()
    n = Run.draws(GRANULAR_DRAWS)
    shares = []
    for seed in seeds_for("granularity"):
        variates.seed(seed)
        shares.append(light[variates.integer(0, GRANULAR_WIDTH - 1, size=n)].mean())
    share = float(np.mean(shares))
    error = math.sqrt(ideal * (1 - ideal) / (n * len(shares)))
    return [{"label": f"integer(0, 10^7 - 1): share of the {int(light.sum()):,} lightest values",
             "draws": n, "share": share, "ideal": float(ideal), "exact": exact, "error": error}]


def show_granularity(runs):
    def row(cases):
        c = cases[0]
        cells = [f"{r['share']:.6f}, {zs((r['share'] - r['ideal']) / r['error'])}, "
                 f"{zs((r['share'] - r['exact']) / r['error'])}" for r in cases]
        return [c["label"], draws_cell(c), f"{c['ideal']:.6f}", f"{c['exact']:.6f}", *cells]
    section("The discrete uniform's granularity in draws",
            "The share of the draws on the values that the fewest numbers of the uniform source give, "
            "against the ideal 1 / w per value and against the exact probabilities; 5 seeds pooled.",
            ["statistic", "draws", "ideal", "exact", "glibc: share, z against ideal, against exact",
             "{name}: share, z against ideal, against exact"], runs, row)