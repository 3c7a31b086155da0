"""Statistics of dependence, shared by the checks (catalogue.py) and the
audit (audit.py): between the values of one stream at a lag, between two
generators called in turn, between two positions of one arrangement, among
the entries of one vector or matrix, and between the streams of nearby
seeds. Each gives estimates with the standard errors they have when the
draws are independent, or a test against the exact joint law.
"""

import math

import numpy as np
from scipy import special, stats

import variates
from checks import pooled

# ---- One stream and two streams in turn ----


def lag_correlations(x, lags):
    """The correlation of x[i] with x[i + k] for each lag k, and its
    standard error: for independent values a sample correlation has one of
    1 / sqrt(n - k), whatever their law."""
    return cross_correlations(x, x, lags)


def cross_correlations(x, y, lags):
    """The correlation of x[i] with y[i + k] for each lag k (negative: y
    before x), and its standard error."""
    x = np.asarray(x, dtype=float)
    y = np.asarray(y, dtype=float)
    x = (x - x.mean()) / x.std()
    y = (y - y.mean()) / y.std()
    r, error = [], []
    for k in lags:
        a, b = (x[:x.size - k], y[k:]) if k >= 0 else (x[-k:], y[:y.size + k])
        r.append(a @ b / a.size)
        error.append(1 / math.sqrt(a.size))
    return np.array(r), np.array(error)


def alternating(first, second, n):
    """n values of first() and n of second(), called in turn: first,
    second, first, ... (each one C call)."""
    x, y = np.empty(n), np.empty(n)
    for i in range(n):
        x[i] = first()
        y[i] = second()
    return x, y


def alternation_correlations(x, y, lags):
    """Labels, correlations and standard errors of two generators called in
    turn: each with itself at lags 1..lags, and x[i] with y[i + k] for k
    from -lags to lags (y[i] is drawn right after x[i])."""
    own = range(1, lags + 1)
    parts = [(f"x x+{k}", k, x, x) for k in own] + [(f"y y+{k}", k, y, y) for k in own] + [
        (f"x y{k:+d}", k, x, y) for k in range(-lags, lags + 1)]
    measured = [cross_correlations(a, b, [k]) for _, k, a, b in parts]
    return ([label for label, *_ in parts], np.array([r[0] for r, _ in measured]),
            np.array([error[0] for _, error in measured]))


# ---- Two positions of one arrangement ----


def permutation_pair_law(m):
    """P(position i holds a, position j holds b) of a uniform permutation of
    0..m-1, for any two positions: uniform over the pairs a != b."""
    return (1.0 - np.eye(m)) / (m * (m - 1))


def _log_binomial(k, r):
    """log C(k, r), -inf where there is no such choice."""
    k, r = np.broadcast_arrays(np.asarray(k, float), np.asarray(r, float))
    valid = (r >= 0) & (k >= r)
    k, r = np.where(valid, k, 0.0), np.where(valid, r, 0.0)
    value = special.gammaln(k + 1) - special.gammaln(r + 1) - special.gammaln(k - r + 1)
    return np.where(valid, value, -np.inf)


def ordered_sample_pair_law(N, n, a, b):
    """P(slot a holds x, slot b holds y), entry [x - 1, y - 1], of an
    increasing sample of n of 1..N, slots a < b counted from 0: x is the
    (a + 1)-th smallest and y the (b + 1)-th."""
    x = np.arange(1, N + 1)[:, None]
    y = np.arange(1, N + 1)[None, :]
    log_p = (_log_binomial(x - 1, a) + _log_binomial(y - x - 1, b - a - 1)
             + _log_binomial(N - y, n - b - 1) - _log_binomial(N, n))
    return np.where(y > x, np.exp(log_p), 0.0)


def reservoir_sample_pair_law(N, n, a, b):
    """P(slot a holds x, slot b holds y), entry [x - 1, y - 1], of the
    reservoir sample (slots counted from 0): the reservoir starts as 1..n,
    and each i from n + 1 to N takes slot floor(i u) when it is below n.
    A slot keeps its first index when no i takes it, or holds the last i
    that did."""
    l = np.arange(n + 1, N + 1, dtype=float)
    # At i: the log of the product over l = n+1..i of the chance that l takes
    # not one given slot (1 - 1/l), or neither of two (1 - 2/l).
    log_one = np.concatenate([np.zeros(n + 1), np.cumsum(np.log1p(-1 / l))])
    log_two = np.concatenate([np.zeros(n + 1), np.cumsum(np.log1p(-2 / l))])

    def untaken(table, first, last):  # log of the product over first..last
        return table[np.maximum(last, first - 1)] - table[first - 1]

    p = np.zeros((N, N))
    p[a, b] = math.exp(untaken(log_two, n + 1, N))
    i = np.arange(n + 1, N + 1)
    # One slot keeps its first index, the other holds i.
    alone = np.exp(untaken(log_one, n + 1, i - 1) - np.log(i) + untaken(log_two, i + 1, N))
    p[a, i - 1] = alone
    p[i - 1, b] = alone
    # Both hold later indices, lo < hi, each the last to take its slot.
    lo, hi = np.meshgrid(i, i, indexing="ij")
    later = hi > lo
    both = np.exp(-np.log(lo) + untaken(log_one, lo + 1, hi - 1) - np.log(hi) + untaken(log_two, hi + 1, N))
    both = np.where(later, both, 0.0)
    p[n:, n:] = both + both.T
    return p


def pair_table_test(first, second, law):
    """Chi-square of the joint counts of two positions (values counted from
    0) against the exact law over the value pairs (its cells of fewer than 5
    expected draws merged, the rarest first): (z of the statistic, p-value,
    draws on pairs the law excludes)."""
    values = law.shape[0]
    counts = np.bincount(np.asarray(first) * values + np.asarray(second), minlength=values * values)
    law = law.ravel()
    possible = law > 0
    impossible = int(counts[~possible].sum())
    order = np.argsort(law[possible], kind="stable")
    expected, observed = pooled(counts.sum() * law[possible][order], counts[possible][order])
    statistic = float(np.sum((observed - expected) ** 2 / expected))
    df = expected.size - 1
    p_value = 0.0 if impossible else float(stats.chi2.sf(statistic, df))
    return (statistic - df) / math.sqrt(2 * df), p_value, impossible


def pair_tests(rows, law_of):
    """pair_table_test for every pair of positions i < j of rows (values
    counted from 0), law_of(i, j) the exact joint law: a list of
    ((i, j), z, p-value, impossible draws)."""
    k = rows.shape[1]
    return [((i, j), *pair_table_test(rows[:, i], rows[:, j], law_of(i, j)))
            for i in range(k) for j in range(i + 1, k)]


# ---- The entries of one vector or matrix ----


class MomentSums:
    """Running sums for the means and the second moments about exact means
    of k quantities, fed in chunks, for z-tests of every mean and every
    product moment E[(x_a - m_a)(x_b - m_b)] against exact values."""

    def __init__(self, mean):
        self.mean = np.asarray(mean, dtype=float)
        k = self.mean.size
        self.n, self.first, self.squares = 0, np.zeros(k), np.zeros(k)
        self.products, self.product_squares = np.zeros((k, k)), np.zeros((k, k))

    def add(self, values):
        centred = np.asarray(values, dtype=float) - self.mean
        self.n += centred.shape[0]
        self.first += centred.sum(axis=0)
        self.squares += (centred ** 2).sum(axis=0)
        self.products += centred.T @ centred
        self.product_squares += (centred ** 2).T @ (centred ** 2)

    def mean_errors(self):
        """(errors of the means, their standard errors)."""
        error = self.first / self.n
        return error, np.sqrt((self.squares / self.n - error ** 2) / self.n)

    def product_errors(self, exact):
        """(errors of the product moments against exact[a, b], their standard
        errors), each a k x k matrix."""
        moment = self.products / self.n
        return moment - exact, np.sqrt((self.product_squares / self.n - moment ** 2) / self.n)


def wishart_entry_covariance(nu, sigma, entries):
    """cov(W_ij, W_kl) = nu (s_ik s_jl + s_il s_jk) for the listed entries
    (rows i, columns j) of a Wishart(nu, sigma) matrix."""
    i, j = (np.asarray(e) for e in entries)
    return nu * (sigma[np.ix_(i, i)] * sigma[np.ix_(j, j)] + sigma[np.ix_(i, j)] * sigma[np.ix_(j, i)])


# ---- The streams of nearby seeds ----



def seeded_streams(first_seed, count, draws):
    """draws uniforms after seed(first_seed + s), for s = 0..count-1: one
    row per seed."""
    rows = np.empty((count, draws))
    for s in range(count):
        variates.seed(first_seed + s)
        rows[s] = variates.uniform(size=draws)
    return rows


def derived_streams(root, count, draws):
    """draws uniforms from the stream derived from the root entropy {root}
    and the spawn key {s}, for s = 0..count-1 (variates_derive_state, which
    a generator of NumPy's SeedSequence(root, spawn_key=(s,)) draws from):
    one row per key."""
    rows = np.empty((count, draws))
    for s in range(count):
        rng = variates.default_rng(np.random.SeedSequence(root, spawn_key=(s,)))
        rows[s] = rng.uniform(size=draws)
    return rows


def die_agreement(a, b):
    """For each draw position: the share of the streams whose die face
    (floor(6 u) + 1) in a equals that of the matching stream in b, and its
    z-score against 1/6. Two pairs that share a stream agree independently
    of each other, so the binomial variance holds."""
    agree = (np.floor(6 * a) == np.floor(6 * b)).mean(axis=0)
    return agree, (agree - 1 / 6) / math.sqrt(5 / 36 / a.shape[0])


def position_correlations(a, b):
    """For each draw position: the correlation over the streams of the
    uniform of a stream in a with that of the matching stream in b, and its
    standard error."""
    a = (a - a.mean(axis=0)) / a.std(axis=0)
    b = (b - b.mean(axis=0)) / b.std(axis=0)
    return (a * b).mean(axis=0), 1 / math.sqrt(a.shape[0])


def difference_chi_squares(a, b, cells=64):
    """For each draw position: the chi-square statistic (cells - 1 degrees
    of freedom) of the differences (u_b - u_a) mod 1 of matching streams,
    counted in `cells` equal cells. Related streams differ by nearly the
    same amount at a position whatever the pair."""
    cell = np.floor((b - a) % 1.0 * cells).astype(int)
    expected = cell.shape[0] / cells
    counts = np.stack([np.bincount(cell[:, k], minlength=cells) for k in range(cell.shape[1])])
    return ((counts - expected) ** 2 / expected).sum(axis=1)


def mean_correlation(a, b, first=10):
    """The correlation over the streams of the mean of the first `first`
    uniforms of a stream in a with that of the matching stream in b, and
    its standard error."""
    r = float(np.corrcoef(a[:, :first].mean(axis=1), b[:, :first].mean(axis=1))[0, 1])
    return r, 1 / math.sqrt(a.shape[0])
