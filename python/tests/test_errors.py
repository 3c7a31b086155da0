"""Errors for parameters and arguments that do not fit, raised before
anything is drawn: ValueError for a value outside what the distribution
allows (as NumPy raises it), TypeError for what is not a number at all."""

import math

import numpy as np
import pytest

import variates

NAN, INF = math.nan, math.inf
LOWER = np.array([[1.0, 0.0], [0.5, 1.0]])
EYE3 = np.eye(3)

# (id, call, exception, text the message must hold)
BAD_CALLS = [
    # sizes
    ("negative size", lambda: variates.uniform(size=-1), ValueError, "negative"),
    ("negative dimension in a shape", lambda: variates.normal(0, 1, size=(3, -2)), ValueError, "negative"),
    ("size beyond 64 bits", lambda: variates.uniform(size=10**30), ValueError, "too large"),
    ("size whose product overflows", lambda: variates.uniform(size=(2**40, 2**40)), ValueError, "too large"),
    ("float size", lambda: variates.uniform(size=2.5), TypeError, ""),
    ("text in a shape", lambda: variates.uniform(size=(2, "a")), TypeError, ""),
    ("parameters that do not broadcast to size", lambda: variates.normal([0, 1, 2], size=2), ValueError,
     "broadcast"),
    ("parameters that do not broadcast together", lambda: variates.normal([0, 1, 2], [1, 2]), ValueError,
     "broadcast"),
    ("text as a parameter", lambda: variates.normal("a"), TypeError, "loc must hold real numbers"),
    ("complex parameter", lambda: variates.gamma(2 + 1j), TypeError, "shape must hold real numbers"),
    ("seed beyond 32 bits", lambda: variates.seed(2**32), ValueError, "seed"),
    ("seed a fraction", lambda: variates.seed(2.5), TypeError, ""),
    # arguments, worded as NumPy words them
    ("unknown keyword", lambda: variates.normal(foo=1), TypeError,
     "normal() got an unexpected keyword argument 'foo'"),
    ("too many positional arguments", lambda: variates.normal(1, 2, 3, 4), TypeError,
     "normal() takes at most 3 positional arguments (4 given)"),
    ("an argument given twice", lambda: variates.normal(1, loc=2), TypeError,
     "normal() got multiple values for keyword argument 'loc'"),
    ("missing arguments", lambda: variates.beta(b=2), TypeError, "beta() takes at least 2 positional arguments"),
    ("the one argument twice", lambda: variates.shuffle([1], 2), TypeError,
     "shuffle() takes exactly 1 positional argument (2 given)"),
    ("permutation takes no size", lambda: variates.permutation(3, size=2), TypeError,
     "permutation() got an unexpected keyword argument 'size'"),
    # uniform and integer
    ("uniform(5): high below low", lambda: variates.uniform(5), ValueError, "high must not be below low"),
    ("uniform with an infinite end", lambda: variates.uniform(0, INF), OverflowError, "high must be finite"),
    ("integer(6, 1)", lambda: variates.integer(6, 1), ValueError, "high must not be below low"),
    ("integer bound beyond a C int", lambda: variates.integer(0, 2**31), ValueError, "high must lie in"),
    ("integer bound a fraction", lambda: variates.integer(0.5, 3), ValueError, "low must be a whole number"),
    # normal family
    ("normal with a negative scale", lambda: variates.normal(0, -1), ValueError, "scale must be finite and not"),
    ("normal with a scale of -0.0", lambda: variates.normal(0, -0.0), ValueError, "scale must be finite and not"),
    ("normal with a NaN mean", lambda: variates.normal(NAN, 1), ValueError, "loc must be finite"),
    ("one bad entry in an array parameter", lambda: variates.normal(0, [1, 2, -3]), ValueError, "scale"),
    ("truncated normal with reversed bounds", lambda: variates.truncated_normal(0, 1, 2, 1), ValueError,
     "high must not be below low"),
    ("truncated normal at one infinite point", lambda: variates.truncated_normal(0, 1, INF, INF), ValueError,
     "high must not equal low at infinity"),
    ("truncated normal with scale 0", lambda: variates.truncated_normal(0, 0, -1, 1), ValueError, "scale"),
    ("mixture lengths differ", lambda: variates.normal_mixture([0.5, 0.5], [0.0, 1.0, 2.0], 1.0), ValueError, ""),
    ("mixture with a negative scale", lambda: variates.normal_mixture([0.5, 0.5], 0.0, [1.0, -1.0]), ValueError,
     "scale"),
    # gamma family
    ("gamma with a negative shape", lambda: variates.gamma(-1.0), ValueError, "shape must be finite and not"),
    ("gamma with a negative scale", lambda: variates.gamma(2.0, -3.0), ValueError, "scale"),
    ("gamma with a NaN rate", lambda: variates.gamma(2.0, rate=NAN), ValueError, "rate"),
    ("gamma with scale and rate", lambda: variates.gamma(2.0, 3.0, rate=1.0), ValueError,
     "scale cannot be given with rate"),
    ("gamma's rate given by position", lambda: variates.gamma(2.0, 3.0, None, 1.0), TypeError, ""),
    ("exponential with a negative scale", lambda: variates.exponential(-1.0), ValueError, "scale"),
    ("inverse gamma with an infinite scale", lambda: variates.inverse_gamma(2.0, INF), ValueError, "scale"),
    ("beta with a negative shape", lambda: variates.beta(-1.0, 2.0), ValueError, "a must be"),
    ("generalised beta with reversed ends", lambda: variates.generalised_beta(2, 3, 1, 0), ValueError, "high"),
    ("chisquare(-3)", lambda: variates.chisquare(-3), ValueError, "df must lie in 1.."),
    ("chisquare with a fraction", lambda: variates.chisquare(2.5), ValueError, "df must be a whole number"),
    ("cauchy with a negative scale", lambda: variates.cauchy(0.0, -1.0), ValueError, "scale"),
    ("cauchy with a scale of -0.0", lambda: variates.cauchy(0.0, -0.0), ValueError, "scale"),
    # discrete
    ("discrete([1, 2, 3])", lambda: variates.discrete([1, 2, 3]), ValueError, "p must add up to 1"),
    ("discrete with a negative entry", lambda: variates.discrete([1.5, -0.5]), ValueError, "non-negative"),
    ("discrete with a NaN entry", lambda: variates.discrete([0.5, NAN]), ValueError, "finite"),
    ("empty probability vector", lambda: variates.discrete([]), ValueError, "p"),
    ("two-dimensional p", lambda: variates.discrete([[0.5, 0.5]]), ValueError, "dimension"),
    ("non-numeric p", lambda: variates.discrete(["a", "b"]), TypeError, ""),
    ("binomial(10, 1.5)", lambda: variates.binomial(10, 1.5), ValueError, "p must lie in [0, 1]"),
    ("binomial with a NaN p", lambda: variates.binomial(10, NAN), ValueError, "p must lie in [0, 1]"),
    ("binomial with a negative n", lambda: variates.binomial(-1, 0.5), ValueError, "n must lie in 0.."),
    ("trials beyond a C int", lambda: variates.binomial(2**31, 0.5), ValueError, "n must lie in"),
    ("poisson(-1)", lambda: variates.poisson(-1), ValueError, "lam must be finite and not negative"),
    ("poisson(nan)", lambda: variates.poisson(NAN), ValueError, "lam must be finite and not negative"),
    ("poisson mean beyond 2^30", lambda: variates.poisson(2.0**31), ValueError, "lam must not exceed"),
    # sampling and designs
    ("shuffle a tuple", lambda: variates.shuffle((1, 2, 3)), TypeError, ""),
    ("shuffle a read-only array",
     lambda: variates.shuffle(np.frombuffer(np.arange(4, dtype=np.int32).tobytes(), np.int32)), ValueError,
     "writable"),
    ("shuffle a 0-d array", lambda: variates.shuffle(np.array(3)), ValueError, "dimensional"),
    ("permutation of a 0-d array", lambda: variates.permutation(np.array(2.5)), ValueError, "dimensional"),
    ("permutation of a negative length", lambda: variates.permutation(-1), ValueError, "x must lie in 0.."),
    ("permutation beyond a C int", lambda: variates.permutation(2**31), ValueError, "x must lie in 0..2147483647"),
    # the C samplers abort the process on N < n
    ("ordered sample larger than the population", lambda: variates.ordered_sample(3, 4), ValueError,
     "n must not exceed population"),
    ("sample larger than the population", lambda: variates.reservoir_sample(3, 4), ValueError, "n must not exceed"),
    ("negative sample size", lambda: variates.reservoir_sample(5, -1), ValueError, "n must lie in 0.."),
    ("population beyond 64 bits", lambda: variates.reservoir_sample(2**70, 1), ValueError, "population"),
    ("negative design size", lambda: variates.lhs_design(-1, 2), ValueError, "points"),
    ("design dimension beyond a C int", lambda: variates.large_lhs_design(2, 2**31), ValueError, "dims"),
    # multivariate
    ("mean and cov disagree", lambda: variates.multivariate_normal([0.0, 0.0, 0.0], np.eye(2)), ValueError,
     "cov must have as many rows as the dimension 3"),
    ("cov not symmetric", lambda: variates.multivariate_normal([0, 0], [[1.0, 0.5], [0.0, 1.0]]), ValueError,
     "cov must be symmetric"),
    ("cov not positive semi-definite", lambda: variates.multivariate_normal([0, 0], [[1.0, 2.0], [2.0, 1.0]]),
     ValueError, "cov must be positive semi-definite"),
    ("cov with NaN", lambda: variates.multivariate_normal([0, 0], [[NAN, 0], [0, 1]]), ValueError, "cov"),
    ("both cov and factor", lambda: variates.multivariate_normal([0, 0], np.eye(2), factor=LOWER), ValueError,
     "factor cannot be given with cov"),
    ("neither mean nor a matrix", lambda: variates.multivariate_normal(None), ValueError, "mean is needed"),
    ("factor with a zero diagonal", lambda: variates.multivariate_normal(None, factor=[[1, 0], [1, 0]]),
     ValueError, "factor must have a non-zero diagonal"),
    ("factor not square", lambda: variates.multivariate_normal(None, factor=np.ones((2, 3))), ValueError,
     "square"),
    ("empty factor", lambda: variates.multivariate_normal(None, factor=np.ones((0, 0))), ValueError,
     "factor must have at least one row"),
    ("factor of one dimension", lambda: variates.multivariate_normal(None, factor=np.ones(4)), ValueError,
     "factor must have 2 dimensions, not 1"),
    ("mean with infinity", lambda: variates.multivariate_normal([INF, 0], np.eye(2)), ValueError, "mean"),
    ("mixture factors of the wrong dimension",
     lambda: variates.multivariate_normal_mixture([1.0], [[0.0, 0.0]], factor=np.ones((1, 3, 3))), ValueError,
     ""),
    ("mixture probabilities short of 1",
     lambda: variates.multivariate_normal_mixture([0.5], [[0.0]], factor=[[[1.0]]]), ValueError, "p must add up"),
    ("mixture covariance not positive semi-definite",
     lambda: variates.multivariate_normal_mixture([1.0], [[0.0]], [[[-1.0]]]), ValueError, "cov"),
    ("mixture means of one dimension",
     lambda: variates.multivariate_normal_mixture([1.0], [0.0, 0.0], factor=[[[1.0]]]), ValueError,
     "mean must have 2 dimensions (K x d), not 1"),
    ("mixture factors that are not square",
     lambda: variates.multivariate_normal_mixture([1.0], [[0.0, 0.0]], factor=np.ones((1, 4, 1))), ValueError,
     "factor must hold square matrices"),
    ("direction in 0 dimensions", lambda: variates.uniform_direction(0), ValueError, "d must lie in 1.."),
    # Wishart family: df must give the Wishart law
    ("wishart with a fractional df", lambda: variates.wishart(4.5, EYE3), ValueError, "whole number"),
    ("wishart with too few df", lambda: variates.wishart(1, EYE3), ValueError, "df must be at least 2"),
    ("wishart factor with a NaN df", lambda: variates.wishart_factor(NAN, EYE3), ValueError, "df"),
    ("inverse_wishart(eye(3), 1)", lambda: variates.inverse_wishart(1, EYE3), ValueError, "df"),
    ("inverse wishart with a singular matrix", lambda: variates.inverse_wishart(2, EYE3), ValueError,
     "df must be at least the dimension 3"),
    ("wishart with a singular scale", lambda: variates.wishart(3, np.zeros((3, 3))), ValueError,
     "scale must be positive definite"),
    ("wishart scale not symmetric", lambda: variates.wishart(3, [[1.0, 0.5], [0.0, 1.0]]), ValueError,
     "symmetric"),
    ("scale factor with a zero diagonal", lambda: variates.inverse_wishart(3, scale_factor=[[1, 0], [0, 0]]),
     ValueError, "scale_factor must have a non-zero diagonal"),
    ("upper scale factor with a zero diagonal",
     lambda: variates.wishart_factor(3, scale_factor=[[1, 1], [5, 0]], triangle="upper"), ValueError,
     "non-zero diagonal"),
    ("unknown triangle", lambda: variates.wishart(3.0, scale_factor=LOWER, triangle="L"), ValueError,
     "triangle"),
    ("triangle with scale", lambda: variates.wishart(3.0, np.eye(2), triangle="upper"), ValueError,
     "triangle applies only to a given scale_factor"),
    ("both scale and scale_factor", lambda: variates.wishart(3.0, np.eye(2), scale_factor=LOWER), ValueError,
     "scale_factor cannot be given with scale"),
    ("scale factor not square", lambda: variates.wishart(3.0, scale_factor=np.ones((2, 3))), ValueError,
     "square"),
    ("complex scale", lambda: variates.inverse_wishart(3.0, LOWER.astype(complex)), TypeError, ""),
    # one draw estimated above the long-call limit
    ("a Wishart matrix of hours", lambda: variates.wishart(2147483646, np.eye(100)), ValueError,
     "df asks for 2.1e+11 normal variates per draw"),
]


@pytest.mark.parametrize("call, error, text", [c[1:] for c in BAD_CALLS], ids=[c[0] for c in BAD_CALLS])
def test_bad_arguments_raise_before_drawing(call, error, text, capfd):
    variates.seed(5)
    before = variates.get_state()
    with pytest.raises(error) as raised:
        call()
    assert text in str(raised.value)
    assert variates.get_state() == before, "a draw was made before the error"
    assert capfd.readouterr().out == ""


def test_inputs_convert_from_lists_and_any_memory_order():
    runs = []
    for mean, factor in (([1, 2], LOWER.tolist()), (np.array([1.0, 2.0]), np.asfortranarray(LOWER))):
        variates.seed(11)
        runs.append(variates.multivariate_normal(mean, factor=factor, size=4))
    assert runs[0].tobytes() == runs[1].tobytes()


def test_empty_sizes_draw_nothing():
    variates.seed(3)
    before = variates.get_state()
    assert variates.uniform(size=0).shape == (0,)
    assert variates.standard_normal(size=(4, 0)).shape == (4, 0)
    assert variates.wishart(3, np.eye(2), size=(0, 5)).shape == (0, 5, 2, 2)
    assert variates.get_state() == before


def test_degenerate_parameters_give_their_point_mass():
    assert variates.normal(3.0, 0.0) == 3.0
    assert variates.cauchy(-1.0, 0.0) == -1.0
    assert variates.gamma(2.0, 0.0) == 0.0  # scale 0: rate infinity
    assert variates.gamma(2.0, rate=INF) == 0.0
    assert variates.exponential(0.0) == 0.0
    assert variates.permutation(0).shape == (0,)
    assert variates.reservoir_sample(0, 0, size=3).shape == (3, 0)
    assert variates.lhs_design(0, 3).shape == (0, 3)


def test_a_gamma_shape_of_0_gives_0_without_a_draw():
    variates.seed(5)
    before = variates.get_state()
    assert variates.gamma(0.0) == 0.0
    assert np.array_equal(variates.gamma([0.0, 0.0], rate=2.0), [0.0, 0.0])
    assert variates.get_state() == before


def misaligned(values):
    """The values as a float64 array one byte off the alignment of a double."""
    raw = np.zeros(np.size(values) * 8 + 1, np.uint8)
    array = np.frombuffer(raw.data, np.float64, np.size(values), offset=1).reshape(np.shape(values))
    array.flags.writeable = True
    array[...] = values
    assert not array.flags.aligned
    return array


MISALIGNED_CALLS = {
    "normal(loc)": lambda loc: variates.normal(loc, 2.0),
    "discrete(p)": lambda p: variates.discrete(p / p.sum(), size=20),
    "multivariate_normal(mean, cov)": lambda m: variates.multivariate_normal(m, np.diag(m + 1)),
    "wishart_factor(df, scale_factor)": lambda m: variates.wishart_factor(3, scale_factor=np.diag(m + 1)),
}


@pytest.mark.parametrize("call", MISALIGNED_CALLS.values(), ids=MISALIGNED_CALLS.keys())
def test_misaligned_arrays_give_what_aligned_ones_give(call):
    values = np.array([0.5, 1.5, 2.5])
    variates.seed(9)
    expected = call(values)
    variates.seed(9)
    assert call(misaligned(values)).tobytes() == expected.tobytes()


def test_the_long_call_limit_can_be_set_and_lifted():
    previous = variates.set_long_call_limit(1e-6)
    try:
        assert previous == 600.0
        with pytest.raises(ValueError, match="population asks for 1e\\+05 normal variates per draw"):
            variates.reservoir_sample(10**5, 1)
        assert variates.set_long_call_limit(None) == 1e-6
        assert variates.reservoir_sample(10**5, 1).shape == (1,)
        assert variates.set_long_call_limit(previous) is None
    finally:
        variates.set_long_call_limit(previous)


@pytest.mark.parametrize("seconds, error", [(0.0, ValueError), (-1.0, ValueError), (NAN, ValueError),
                                            ("long", TypeError)])
def test_the_long_call_limit_is_a_positive_duration(seconds, error):
    with pytest.raises(error):
        variates.set_long_call_limit(seconds)
    assert variates.set_long_call_limit(600.0) == 600.0
