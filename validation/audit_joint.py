"""The audit's measurements of joint laws: successive variates of one
generator, two generators called in turn, two positions of one permutation
or sample, the entries of one normal vector, one Wishart or one inverse
Wishart matrix."""

import numpy as np

import variates
from audit_common import (
    EFFECT_Z, Run, bonferroni, draws_cell, over_seeds, p_text, section, seeds_for, two_sided, with_z, zs,
)
from dependence import (
    MomentSums, alternating, alternation_correlations, lag_correlations, ordered_sample_pair_law,
    pair_tests, permutation_pair_law, reservoir_sample_pair_law, wishart_entry_covariance,
)

CHUNK = 250_000
SERIAL_LAGS = range(1, 41)
SUM_TERMS = 40  # a sum of this many successive variates, whose variance the serial correlations move
ALTERNATION_LAGS = 12


def strongest(estimates, errors, labels):
    """(label, estimate, standard error, z) of the largest pooled |z|."""
    z = np.asarray(estimates) / np.asarray(errors)
    k = int(np.argmax(np.abs(z)))
    return labels[k], float(estimates[k]), float(errors[k]), float(z[k])


def effect_list(values):
    return ", ".join(str(v) for v in values) if values else "none"


# ---- Successive variates of one generator ----

def sized(function, *args):
    return lambda m: np.asarray(getattr(variates, function)(*args, size=m), dtype=float)


SERIAL_CASES = [
    ("standard_normal", sized("standard_normal"), 8_000_000),
    ("normal_mixture (3 components)", sized("normal_mixture", [0.25, 0.5, 0.25], [-3.0, 0.0, 4.0],
                                            [0.5, 1.0, 2.0]), 4_000_000),
    ("gamma(3)", sized("gamma", 3.0, 1.0), 4_000_000),
    ("chi_squared(3)", sized("chisquare", 3), 4_000_000),
    ("beta(2, 3)", sized("beta", 2.0, 3.0), 4_000_000),
    ("poisson(20)", sized("poisson", 20.0), 2_000_000),
    ("poisson(50)", sized("poisson", 50.0), 1_000_000),
    ("gamma(0.3)", sized("gamma", 0.3, 1.0), 4_000_000),
    ("exponential", sized("exponential"), 4_000_000),
    ("uniform", sized("uniform"), 8_000_000),
]


def measure_serial():
    results = []
    for label, draw, n in SERIAL_CASES:
        n = Run.draws(n)
        r, errors = [], []
        for seed in seeds_for(f"serial {label}"):
            variates.seed(seed)
            correlations, error = lag_correlations(draw(n), SERIAL_LAGS)
            r.append(correlations)
            errors.append(error)
        estimate, error, _ = over_seeds(r, errors)
        results.append({"label": label, "draws": n, "labels": [str(lag) for lag in SERIAL_LAGS],
                        "r": estimate.tolist(), "se": error.tolist()})
    return results


def show_serial(runs):
    section("Serial correlation: x[i] with x[i + lag], lags 1 to 40",
            "Pooled over 5 seeds; the standard error of a correlation of independent values is "
            "1 / sqrt(draws). The last columns: the relative error of the variance of a sum of "
            f"{SUM_TERMS} successive variates that these correlations give.",
            ["variate", "draws", f"glibc: lags beyond \\|z\\| {EFFECT_Z:g}",
             "glibc: strongest lag, r ± se (z)", "{name}: largest \\|z\\| (lag)",
             f"glibc: variance of a sum of {SUM_TERMS}", "{name}: its z"], runs,
            lambda cases: correlation_row(cases) + [with_z(*sum_variance_error(cases[0]), percent=True)]
            + [zs(np.divide(*sum_variance_error(case))) for case in cases[1:]])


def sum_variance_error(case):
    """Var(x_1 + ... + x_n) / (n Var x) - 1 = 2 sum over k < n of (1 - k/n) r_k,
    and its standard error, from the serial correlations."""
    k = np.arange(1, SUM_TERMS)
    weight = 2 * (1 - k / SUM_TERMS)
    r, se = np.array(case["r"])[:SUM_TERMS - 1], np.array(case["se"])[:SUM_TERMS - 1]
    return float(weight @ r), float(np.sqrt(weight ** 2 @ se ** 2))


def correlation_row(cases):
    """The correlations beyond EFFECT_Z and the strongest on glibc, the
    strongest of the other generators."""
    c = cases[0]
    r, se = np.array(c["r"]), np.array(c["se"])
    label, estimate, error, _ = strongest(r, se, c["labels"])
    others = []
    for case in cases[1:]:
        other, _, _, z = strongest(np.array(case["r"]), np.array(case["se"]), case["labels"])
        others.append(f"{zs(z)} ({other})")
    beyond = [name for name, z in zip(c["labels"], r / se) if abs(z) >= EFFECT_Z]
    return [c["label"], draws_cell(c), effect_list(beyond), f"{label}: {with_z(estimate, error, digits=4)}",
            *others]


# ---- Two generators called in turn ----

ALTERNATION_CASES = [
    ("gamma(3), uniform", lambda: variates.gamma(3.0, 1.0), variates.uniform, 1_000_000),
    ("poisson(50), uniform", lambda: variates.poisson(50.0), variates.uniform, 600_000),
    ("beta(2, 3), exponential", lambda: variates.beta(2.0, 3.0), variates.exponential, 1_000_000),
    ("standard_normal, uniform", variates.standard_normal, variates.uniform, 1_000_000),
]


def measure_alternation():
    results = []
    for label, first, second, n in ALTERNATION_CASES:
        n = Run.draws(n)
        r, errors = [], []
        for seed in seeds_for(f"alternation {label}"):
            variates.seed(seed)
            labels, correlations, error = alternation_correlations(*alternating(first, second, n),
                                                                   ALTERNATION_LAGS)
            r.append(correlations)
            errors.append(error)
        estimate, error, _ = over_seeds(r, errors)
        results.append({"label": label, "draws": n, "labels": labels, "r": estimate.tolist(),
                        "se": error.tolist()})
    return results


def show_alternation(runs):
    section(f"Two generators called in turn: x, y, x, y, ...; lags up to {ALTERNATION_LAGS}",
            "x x+k: x with the k-th x after it; x y+k: x[i] with y[i + k] (y[i] is drawn right after "
            "x[i]). Pooled over 5 seeds.",
            ["x, y", "pairs", f"glibc: beyond \\|z\\| {EFFECT_Z:g}", "glibc: strongest, r ± se (z)",
             "{name}: largest \\|z\\|"], runs, correlation_row)


# ---- Two positions of one permutation or sample ----

def permutations(m):
    return lambda n: np.stack([variates.permutation(m) for _ in range(n)]).astype(np.int16)


ARRANGEMENT_CASES = [
    *[(f"permutation({m})", permutations(m), lambda i, j, m=m: permutation_pair_law(m), 100_000)
      for m in (16, 32, 33, 40, 64)],
    *[(f"ordered_sample(100, {k})", lambda n, k=k: variates.ordered_sample(100, k, size=n),
       lambda a, b, k=k: ordered_sample_pair_law(100, k, a, b), 100_000) for k in (20, 31, 32, 40)],
    *[(f"sample(100, {k}), reservoir", lambda n, k=k: variates.reservoir_sample(100, k, size=n),
       lambda a, b, k=k: reservoir_sample_pair_law(100, k, a, b), 100_000) for k in (20, 40)],
]


def measure_arrangements():
    results = []
    for label, draw, law_of, n in ARRANGEMENT_CASES:
        n = Run.draws(n)
        rows = []
        for seed in seeds_for(f"arrangement {label}"):
            variates.seed(seed)
            rows.append(draw(n))
        tests = sorted(pair_tests(np.concatenate(rows), law_of), key=lambda t: (t[2], -t[1]))
        results.append({"label": label, "draws": n, "pairs": len(tests),
                        "worst": [[list(pair), z, p] for pair, z, p, _ in tests[:3]],
                        "impossible": sum(t[3] for t in tests)})
    return results


def show_arrangements(runs):
    def row(cases):
        c = cases[0]
        if any(case["impossible"] for case in cases):
            raise AssertionError(f"{c['label']}: a pair the law excludes was drawn")
        worst = ", ".join(f"{tuple(pair)} ({z:+.0f})" for pair, z, _ in c["worst"])
        others = [f"{tuple(o['worst'][0][0])} ({o['worst'][0][1]:+.1f}), "
                  f"{p_text(bonferroni(o['worst'][0][2], o['pairs']))}" for o in cases[1:]]
        return [c["label"], draws_cell(c), c["pairs"], worst,
                p_text(bonferroni(c["worst"][0][2], c["pairs"])), *others]
    section("Two positions of one permutation or sample: their joint counts",
            "Chi-square of the joint counts of every pair of positions (counted from 0) against the "
            "exact law, the 5 seeds' draws pooled: the worst pairs, their z (of the statistic) and the "
            "Bonferroni p over all pairs.",
            ["arrangement", "draws", "pairs", "glibc: worst pairs (z)", "glibc: Bonferroni p",
             "{name}: worst pair (z), Bonferroni p"], runs, row)


# ---- The entries of one normal vector ----

NORMAL_DIMENSIONS = (10, 15, 16, 17, 18, 20, 24, 30)
NORMAL_VECTORS = 1_000_000


def lower_labels(d, name):
    rows, columns = np.tril_indices(d)
    return rows, columns, [f"{name}{i + 1},{j + 1}" for i, j in zip(rows, columns)]


def measure_normal_covariance():
    results = []
    for d in NORMAL_DIMENSIONS:
        n = Run.draws(NORMAL_VECTORS)
        errors, standard = [], []
        for seed in seeds_for(f"normal covariance {d}"):
            variates.seed(seed)
            sums = MomentSums(np.zeros(d))
            for start in range(0, n, CHUNK):
                sums.add(variates.multivariate_normal(None, factor=np.eye(d), size=min(CHUNK, n - start)))
            error, se = sums.product_errors(np.eye(d))
            errors.append(error)
            standard.append(se)
        estimate, error, z = over_seeds(errors, standard)
        rows, columns = np.tril_indices(d, -1)
        gaps = sorted({int(i - j) for i, j in zip(rows, columns) if abs(z[i, j]) >= EFFECT_Z})
        label, covariance, se, z = strongest(estimate[rows, columns], error[rows, columns],
                                             [f"({i + 1}, {j + 1})" for i, j in zip(rows, columns)])
        results.append({"label": f"d {d}", "draws": n, "entry": label, "cov": [covariance, se], "z": z,
                        "tests": int(rows.size), "gaps": gaps})
    return results


def show_normal_covariance(runs):
    def row(cases):
        c = cases[0]
        others = [f"{o['entry']} ({zs(o['z'])}), p {p_text(bonferroni(two_sided(o['z']), o['tests']))}"
                  for o in cases[1:]]
        return [c["label"], draws_cell(c), f"{c['entry']}: {with_z(*c['cov'], digits=4)}",
                p_text(bonferroni(two_sided(c["z"]), c["tests"])), effect_list(c["gaps"]), *others]
    section("The covariance of a multivariate normal's entries, by dimension",
            "multivariate_normal with the identity factor: every covariance of two entries i > j "
            "(exactly 0); the strongest, the Bonferroni p over all, and the gaps i - j of the entries "
            f"beyond |z| {EFFECT_Z:g}. Pooled over 5 seeds.",
            ["dimension", "vectors", "glibc: strongest entry, cov ± se (z)", "glibc: Bonferroni p",
             f"glibc: gaps beyond \\|z\\| {EFFECT_Z:g}", "{name}: strongest (z)"], runs, row)


# ---- The entries of one Wishart matrix ----

WISHART_CASES = [(2, 7), (3, 5), (2, 9), (3, 6), (3, 7), (2, 12), (4, 6), (2, 15), (5, 6), (4, 9), (3, 12),
                 (2, 30), (10, 12)]
WISHART_MATRICES = 400_000


def wishart_tests(d, nu, n, seed):
    """Errors and standard errors of the means and the product moments of
    the lower entries of n Wishart(nu, I) matrices, in units of the exact
    standard deviations (a product moment: of the covariance, as a
    correlation)."""
    rows, columns, labels = lower_labels(d, "W")
    mean = nu * np.eye(d)[rows, columns]
    cov = wishart_entry_covariance(nu, np.eye(d), (rows, columns))
    sums = MomentSums(mean)
    variates.seed(seed)
    for start in range(0, n, CHUNK // d):
        W = variates.wishart(float(nu), scale_factor=np.eye(d), size=min(CHUNK // d, n - start))
        sums.add(W[:, rows, columns])
    sd = np.sqrt(np.diag(cov))
    mean_error, mean_se = sums.mean_errors()
    product_error, product_se = sums.product_errors(cov)
    unit = np.outer(sd, sd)
    return labels, mean_error / sd, mean_se / sd, product_error / unit, product_se / unit


def measure_wishart():
    results = []
    for d, nu in WISHART_CASES:
        n = Run.draws(WISHART_MATRICES)
        parts = [wishart_tests(d, nu, n, seed) for seed in seeds_for(f"wishart {d} {nu}")]
        labels = parts[0][0]
        mean, mean_se, _ = over_seeds([p[1] for p in parts], [p[2] for p in parts])
        product, product_se, _ = over_seeds([p[3] for p in parts], [p[4] for p in parts])
        upper = np.triu_indices(len(labels))
        pair_labels = [f"{labels[a]}, {labels[b]}" for a, b in zip(*upper)]
        results.append({
            "label": f"{d} x {d}, nu {nu}", "normals": d * nu, "draws": n,
            "mean": strongest(mean, mean_se, labels),
            "product": strongest(product[upper], product_se[upper], pair_labels),
            "tests": len(labels) + len(pair_labels)})
    return results


def show_wishart(runs):
    def row(cases):
        c = cases[0]
        others = [f"{strongest_test(o)[0]} ({zs(strongest_test(o)[3])}), {wishart_p(o)}" for o in cases[1:]]
        label, estimate, error, _ = c["product"]
        return [c["label"], c["normals"], draws_cell(c), f"{c['mean'][0]} ({zs(c['mean'][3])})",
                f"{label}: {with_z(estimate, error, digits=4)}", wishart_p(c), *others]
    section("The entries of one Wishart matrix, by normals per matrix",
            "wishart(nu, I): the mean of every lower entry and the covariance of every two (a variance "
            "among them) against the exact values, in units of the exact standard deviations (a "
            "covariance as a correlation, a variance as its relative error); the strongest of each, and "
            "the Bonferroni p over all. Pooled over 5 seeds.",
            ["matrix", "normals per matrix", "matrices", "glibc: strongest mean (z)",
             "glibc: strongest covariance, error ± se (z)", "glibc: Bonferroni p",
             "{name}: strongest (z), p"], runs, row)


def strongest_test(case):
    return max(case["mean"], case["product"], key=lambda t: abs(t[3]))


def wishart_p(case):
    return p_text(bonferroni(two_sided(strongest_test(case)[3]), case["tests"]))


# ---- The entries of one inverse Wishart matrix ----

INVERSE_WISHART_CASES = [(3, 10), (3, 20), (4, 9), (5, 7), (5, 10), (5, 14), (6, 14)]
INVERSE_WISHART_MATRICES = 400_000


def compound_symmetry(d):
    """The lower factor of I + 0.5 (1 1'), whose inverse has no zero entry."""
    return np.linalg.cholesky(np.eye(d) + 0.5)


def measure_inverse_wishart():
    results = []
    for d, nu in INVERSE_WISHART_CASES:
        n = Run.draws(INVERSE_WISHART_MATRICES)
        factor = compound_symmetry(d)
        rows, columns, labels = lower_labels(d, "M")
        exact = (np.linalg.inv(factor @ factor.T) / (nu - d - 1))[rows, columns]
        errors, standard = [], []
        for seed in seeds_for(f"inverse wishart {d} {nu}"):
            variates.seed(seed)
            sums = MomentSums(exact)
            for start in range(0, n, CHUNK // d):
                M = variates.inverse_wishart(float(nu), scale_factor=factor, size=min(CHUNK // d, n - start))
                sums.add(M[:, rows, columns])
            error, se = sums.mean_errors()
            errors.append(error / np.abs(exact))
            standard.append(se / np.abs(exact))
        estimate, error, _ = over_seeds(errors, standard)
        results.append({"label": f"{d} x {d}, nu {nu}", "normals": d * nu, "draws": n,
                        "worst": strongest(estimate, error, labels), "tests": len(labels)})
    return results


def show_inverse_wishart(runs):
    def row(cases):
        c = cases[0]
        label, estimate, error, z = c["worst"]
        others = [f"{o['worst'][0]} ({zs(o['worst'][3])})" for o in cases[1:]]
        return [c["label"], c["normals"], draws_cell(c), f"{label}: {with_z(estimate, error, percent=True)}",
                p_text(bonferroni(two_sided(z), c["tests"])), *others]
    section("The mean of an inverse Wishart matrix's entries",
            "inverse_wishart(nu) with the factor of Sigma = I + 0.5 (1 1'): the mean of every lower "
            "entry against Sigma^-1 / (nu - d - 1), as a relative error; the strongest, and the "
            "Bonferroni p over all. Pooled over 5 seeds.",
            ["matrix", "normals per matrix", "matrices", "glibc: strongest, error ± se (z)",
             "glibc: Bonferroni p", "{name}: strongest (z)"], runs, row)