"""What a NumPy user's habits expect: NumPy's names, argument order and
defaults where NumPy has the function, and the laws they mean there
(gamma(2, 3) has mean 6, multivariate_normal(mean, cov) has covariance
cov). The moment checks draw from fixed seeds and allow 5 standard errors,
so a correct generator fails them with probability below 1e-5."""

import ast
import math

import numpy as np
import pytest

import variates

NUMPY_NAMES = ["uniform", "normal", "standard_normal", "gamma", "exponential", "beta", "chisquare",
               "standard_cauchy", "binomial", "poisson", "multivariate_normal", "permutation", "shuffle",
               "random", "standard_gamma", "standard_exponential", "lognormal", "standard_t", "f", "weibull",
               "laplace", "logistic", "pareto", "rayleigh", "gumbel", "triangular", "geometric",
               "negative_binomial", "hypergeometric", "multinomial", "dirichlet"]
N = 200_000


def signature(function):
    """Positional names and defaults (as source text) from a docstring's first line."""
    line = function.__doc__.strip().splitlines()[0]
    arguments = ast.parse(f"def {line}: pass").body[0].args
    names = [a.arg for a in arguments.args]
    defaults = [None] * (len(names) - len(arguments.defaults)) + [ast.unparse(d) for d in arguments.defaults]
    return list(zip(names, defaults))


@pytest.mark.parametrize("name", NUMPY_NAMES)
def test_numpy_names_take_numpys_arguments(name):
    ours, numpys = signature(getattr(variates, name)), signature(getattr(np.random, name))
    through_size = [i for i, (argument, _) in enumerate(numpys) if argument == "size"]
    shared = numpys[: through_size[0] + 1] if through_size else numpys
    if name == "multivariate_normal":  # cov may be replaced by the keyword factor
        assert ours[1] == ("cov", "None")
        ours, shared = ours[:1] + ours[2:], shared[:1] + shared[2:]
    assert ours[: len(shared)] == shared


def within(sample, mean, sd, label):
    z = (np.mean(sample) - mean) / (sd / math.sqrt(np.size(sample)))
    assert abs(z) < 5, f"{label}: mean {np.mean(sample):.6g}, expected {mean:.6g} (z = {z:.1f})"


# (call, mean, standard deviation) with NumPy's meaning of every argument
MEANS = {
    "uniform(5, 8)": (lambda: variates.uniform(5, 8, N), 6.5, 3 / math.sqrt(12)),
    "uniform(high=2)": (lambda: variates.uniform(high=2, size=N), 1.0, 2 / math.sqrt(12)),
    "normal(loc=10, scale=2)": (lambda: variates.normal(loc=10, scale=2, size=N), 10.0, 2.0),
    "gamma(2, 3)": (lambda: variates.gamma(2, 3, size=N), 6.0, math.sqrt(2) * 3),
    "gamma(0.5, scale=4)": (lambda: variates.gamma(0.5, scale=4, size=N), 2.0, math.sqrt(0.5) * 4),
    "gamma(2, rate=4)": (lambda: variates.gamma(2, rate=4, size=N), 0.5, math.sqrt(2) / 4),
    "exponential(2)": (lambda: variates.exponential(2, size=N), 2.0, 2.0),
    "exponential(rate=2)": (lambda: variates.exponential(rate=2, size=N), 0.5, 0.5),
    "beta(2, 6)": (lambda: variates.beta(2, 6, size=N), 0.25, math.sqrt(12 / (64 * 9))),
    "chisquare(4)": (lambda: variates.chisquare(4, size=N), 4.0, math.sqrt(8)),
    "binomial(10, 0.3)": (lambda: variates.binomial(10, 0.3, size=N), 3.0, math.sqrt(2.1)),
    "poisson(lam=4)": (lambda: variates.poisson(lam=4, size=N), 4.0, 2.0),
    "poisson()": (lambda: variates.poisson(size=N), 1.0, 1.0),
    "inverse_gamma(5, 8)": (lambda: variates.inverse_gamma(5, 8, size=N), 2.0, 2 / math.sqrt(3)),
}


@pytest.mark.parametrize("draw, mean, sd", MEANS.values(), ids=MEANS.keys())
def test_parameters_mean_what_numpy_means(draw, mean, sd):
    variates.seed(2024)
    within(draw(), mean, sd, "sample")


def test_multivariate_normal_has_covariance_cov():
    mean, cov = np.array([1.0, -2.0]), np.array([[4.0, 1.0], [1.0, 2.5]])
    variates.seed(77)
    x = variates.multivariate_normal(mean, cov, size=N)
    centred = x - mean
    for i in range(2):
        within(x[:, i], mean[i], math.sqrt(cov[i, i]), f"mean {i}")
        for j in range(i + 1):
            product = centred[:, i] * centred[:, j]
            within(product, cov[i, j], product.std(), f"cov {i} {j}")


def test_singular_covariance_is_served_as_numpy_serves_it():
    variates.seed(5)
    x = variates.multivariate_normal([0.0, 0.0], [[1.0, 1.0], [1.0, 1.0]], size=1000)
    assert np.array_equal(x[:, 0], x[:, 1])


def test_wishart_and_inverse_wishart_follow_scipys_parameters():
    scale = np.array([[2.0, 0.5], [0.5, 1.0]])
    variates.seed(31)
    W = variates.wishart(6, scale, size=N // 4)
    M = variates.inverse_wishart(9, scale, size=N // 4)
    assert np.array_equal(W, np.swapaxes(W, 1, 2)) and np.array_equal(M, np.swapaxes(M, 1, 2))
    for i, j in ((0, 0), (1, 0), (1, 1)):
        within(W[:, i, j], 6 * scale[i, j], W[:, i, j].std(), f"W{i}{j}")
        within(M[:, i, j], scale[i, j] / (9 - 2 - 1), M[:, i, j].std(), f"M{i}{j}")


def test_wishart_factor_and_matrix_agree():
    variates.seed(8)
    W, C = variates.wishart(4, np.eye(3), return_factor=True, size=5)
    assert np.array_equal(np.triu(C, 1), np.zeros_like(C))
    assert np.allclose(W, C @ np.swapaxes(C, 1, 2))


def test_permutation_and_shuffle_take_what_numpy_takes():
    assert sorted(variates.permutation(10)) == list(range(10))
    rows = np.arange(12.0).reshape(4, 3)
    shuffled = variates.permutation(rows)
    assert sorted(map(tuple, shuffled)) == sorted(map(tuple, rows))
    for values in (np.arange(20, dtype=np.int64), np.arange(20, dtype=np.uint8), np.linspace(0, 1, 20),
                   list(range(20)), np.arange(20, dtype=np.int16)[::2]):
        before = sorted(list(values))
        assert variates.shuffle(values) is None
        assert sorted(list(values)) == before


def test_indices_count_from_zero():
    variates.seed(3)
    assert set(variates.discrete([0.2, 0.3, 0.5], size=1000)) == {0, 1, 2}
    assert set(np.ravel(variates.reservoir_sample(4, 4, size=50))) == {0, 1, 2, 3}
    assert set(np.ravel(variates.ordered_sample(4, 2, size=50))) == {0, 1, 2, 3}
    assert set(variates.normal_mixture([0.5, 0.5], [0.0, 100.0], 0.0, size=100)) == {0.0, 100.0}


def test_integer_results_are_numpys_default_integer():
    variates.seed(12)
    k = variates.poisson(1e5, size=5)
    assert k.dtype == np.int64
    assert abs((k * k).mean() - 1e10) < 1e8  # int32 products would wrap around
    for draw in (lambda: variates.integer(0, 9, size=3), lambda: variates.binomial(5, 0.5, size=3),
                 lambda: variates.discrete([0.5, 0.5], size=3), lambda: variates.permutation(3),
                 lambda: variates.reservoir_sample(5, 2), lambda: variates.ordered_sample(5, 2, size=2)):
        assert draw().dtype == np.int64


def test_a_multivariate_normal_without_a_matrix_has_the_identity_covariance():
    runs = []
    for call in (lambda: variates.multivariate_normal([1.0, 2.0], size=5),
                 lambda: variates.multivariate_normal([1.0, 2.0], factor=np.eye(2), size=5)):
        variates.seed(4)
        runs.append(call())
    assert runs[0].tobytes() == runs[1].tobytes()


def test_scalar_parameters_give_python_numbers():
    assert type(variates.normal()) is float
    assert type(variates.poisson(3.0)) is int
    assert type(variates.gamma(np.float64(2.0))) is float
    assert variates.normal(np.array([1.0])).shape == (1,)


def test_sizes_come_as_numpy_takes_them():
    for size in (3, np.int64(3), (3,), [3], np.array(3), np.array([3])):
        assert variates.uniform(size=size).shape == (3,)
    assert variates.uniform(size=np.array([2, 3])).shape == (2, 3)
    assert variates.wishart(3, np.eye(2), size=()).shape == (2, 2)
