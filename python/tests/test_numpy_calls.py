"""NumPy's everyday calls composed from the families: integers, randint,
choice, random_sample, and the float32 and out= fills. Each is held to the C
calls its composition makes (ctypes, on the live stream from the same seed),
to its law with a fixed seed, and to NumPy's refusals."""

import ctypes

import numpy as np
import pytest

import variates
from conftest import C, buffer, c_function, empty_pair_cache, live_state

SEED = 4242


def c_start():
    empty_pair_cache()
    C.setseedrng(SEED)


def same_stream(python, c):
    """python() on the default stream and c() on the live one, from SEED:
    the same values and the same state after."""
    c_start()
    expected = np.asarray(c())
    expected_state = live_state()
    variates.seed(SEED)
    got = np.asarray(python())
    assert got.tobytes() == expected.astype(got.dtype).tobytes()
    assert variates.get_state() == expected_state


def c_integers(low, high, count):
    integer = c_function("integerrng")
    return [integer(low, high) for _ in range(count)]


def c_ordered_then_permuted(n, k):
    sample = np.empty(k, np.int32)
    c_function("simul_indices_ordered_sample_no_replacement")(buffer(sample), n, k)
    order = np.arange(1, k + 1, dtype=np.int32)
    c_function("simul_permutation")(buffer(order), k)
    return sample[order - 1] - 1


def c_weighted_distinct(p, k):
    """One discreterng per pick, from the renormalised probabilities left."""
    discrete, left, picks = c_function("discreterng"), np.array(p, float), []
    for _ in range(k):
        categories = np.flatnonzero(left > 0)
        renormalised = left[categories] / left[categories].sum()
        pick = categories[discrete(buffer(renormalised), len(renormalised)) - 1]
        picks.append(pick)
        left[pick] = 0.0
    return picks


P = np.array([0.1, 0.0, 0.4, 0.2, 0.3])

# (id, the Python call, the C calls it stands for)
COMPOSITIONS = [
    ("integers(3, 9)", lambda: variates.integers(3, 9, size=(4, 5)), lambda: c_integers(3, 8, 20)),
    ("integers(10)", lambda: variates.integers(10, size=20), lambda: c_integers(0, 9, 20)),
    ("integers(-4, 4, endpoint=True)", lambda: variates.integers(-4, 4, size=20, endpoint=True),
     lambda: c_integers(-4, 4, 20)),
    ("integers(0, 2**31)", lambda: variates.integers(0, 2**31, size=8), lambda: c_integers(0, 2**31 - 1, 8)),
    ("integers(low array, high)", lambda: variates.integers([0, 10, 20], 30),
     lambda: [c_integers(low, 29, 1)[0] for low in (0, 10, 20)]),
    ("integers scalar", lambda: [variates.integers(5) for _ in range(6)], lambda: c_integers(0, 4, 6)),
    ("randint(2, 7)", lambda: variates.randint(2, 7, size=20), lambda: c_integers(2, 6, 20)),
    ("choice(7, 20)", lambda: variates.choice(7, 20), lambda: c_integers(0, 6, 20)),
    ("choice(values, p)", lambda: variates.choice(np.arange(5) * 10, 20, p=P),
     lambda: [10 * (c_function("discreterng")(buffer(P), 5) - 1) for _ in range(20)]),
    ("choice(20, 6, replace=False)", lambda: variates.choice(20, 6, replace=False),
     lambda: c_ordered_then_permuted(20, 6)),
    ("choice(values, (2, 3), replace=False)", lambda: variates.choice(np.arange(9.0), (2, 3), replace=False),
     lambda: c_ordered_then_permuted(9, 6).astype(float)),
    ("choice(5, 4, replace=False, p)", lambda: variates.choice(5, 4, replace=False, p=P),
     lambda: c_weighted_distinct(P, 4)),
    ("random_sample", lambda: variates.random_sample(10), lambda: [C.uniformrng() for _ in range(10)]),
]


@pytest.mark.parametrize("python, c", [case[1:] for case in COMPOSITIONS], ids=[case[0] for case in COMPOSITIONS])
def test_a_composition_makes_the_c_calls_it_stands_for(python, c):
    same_stream(python, c)


C.uniformrng.restype = ctypes.c_double


def test_integer_results_are_python_ints_or_the_dtype_asked_for():
    assert type(variates.integers(5)) is int and type(variates.randint(5)) is int
    assert variates.integers(5, size=3).dtype == np.int64
    assert variates.integers(5, size=3, dtype=np.int32).dtype == np.int32
    assert type(variates.integers(5, dtype=np.int32)) is np.int32
    assert variates.randint(5, size=3, dtype=np.int32).dtype == np.int32


def test_choice_of_values_keeps_their_dtype_and_rows():
    rows = np.arange(12.0).reshape(4, 3)
    assert variates.choice(rows, 5).shape == (5, 3)
    assert variates.choice(rows).shape == (3,)
    assert variates.choice(["a", "b"], 3).dtype.kind == "U"
    assert variates.choice(5, 0).shape == (0,)
    assert variates.choice(0, 0, replace=False).shape == (0,)
    assert 0 <= variates.choice(np.array(3)) < 3


def test_choice_without_replacement_gives_every_order_equally_often():
    stats = pytest.importorskip("scipy.stats")  # not among the Debian package's build dependencies
    variates.seed(13)
    picks = np.array([variates.choice(4, 2, replace=False) for _ in range(24000)])
    assert (picks[:, 0] != picks[:, 1]).all()
    counts = np.bincount(picks[:, 0] * 4 + picks[:, 1], minlength=16)[[i * 4 + j for i in range(4)
                                                                       for j in range(4) if i != j]]
    assert stats.chisquare(counts).pvalue > 1e-4


def test_weighted_choice_without_replacement_draws_from_the_rest_renormalised():
    stats = pytest.importorskip("scipy.stats")
    p = np.array([0.5, 0.3, 0.2])
    variates.seed(17)
    picks = np.array([variates.choice(3, 2, replace=False, p=p) for _ in range(30000)])
    pairs = [(i, j) for i in range(3) for j in range(3) if i != j]
    counts = [np.sum((picks[:, 0] == i) & (picks[:, 1] == j)) for i, j in pairs]
    expected = [30000 * p[i] * p[j] / (1 - p[i]) for i, j in pairs]
    assert stats.chisquare(counts, expected).pvalue > 1e-4


def test_float32_is_the_float64_variate_rounded():
    for name, arguments in (("random", ()), ("standard_normal", ()), ("standard_exponential", ()),
                            ("standard_gamma", (2.5,))):
        function = getattr(variates, name)
        variates.seed(3)
        wide = function(*arguments, size=50)
        variates.seed(3)
        narrow = function(*arguments, size=50, dtype=np.float32)
        assert narrow.dtype == np.float32 and narrow.tobytes() == wide.astype(np.float32).tobytes(), name
        variates.seed(3)
        assert function(*arguments, dtype=np.float32) == float(np.float32(wide[0]))


def test_out_is_filled_in_place():
    for dtype in (np.float64, np.float32):
        variates.seed(8)
        expected = variates.standard_gamma([[1.0], [3.0]], size=(2, 3), dtype=dtype)
        out = np.full((2, 3), np.nan, dtype)
        variates.seed(8)
        assert variates.standard_gamma([[1.0], [3.0]], out=out, dtype=dtype) is out
        assert out.tobytes() == expected.tobytes()
    out = np.empty(4)
    variates.seed(2)
    variates.random(size=4, out=out)
    variates.seed(2)
    assert out.tobytes() == variates.random(4).tobytes()


REFUSED = [
    ("integers(5, 5)", lambda: variates.integers(5, 5), ValueError, "high must not be below low"),
    ("integers beyond a C int", lambda: variates.integers(0, 2**31 + 1), ValueError, "high must lie in"),
    ("integers of a float dtype", lambda: variates.integers(5, dtype=np.float64), TypeError, "Unsupported dtype"),
    ("integers of int8", lambda: variates.randint(5, dtype=np.int8), TypeError, "int64 or int32"),
    ("choice of an empty range", lambda: variates.choice(0), ValueError, "a must be a positive integer"),
    ("choice of an empty array", lambda: variates.choice([]), ValueError, "a cannot be empty"),
    ("choice of a negative range", lambda: variates.choice(-2), ValueError, "a must lie in 0.."),
    ("choice of a 0-d float array", lambda: variates.choice(np.array(2.5)), ValueError, "at least one-dimensional"),
    ("choice beyond the population", lambda: variates.choice(5, 6, replace=False), ValueError,
     "Cannot take a larger sample than population"),
    ("choice with p of another length", lambda: variates.choice(3, p=[0.5, 0.5]), ValueError,
     "a and p must have same size"),
    ("choice with p not adding up to 1", lambda: variates.choice(2, p=[0.5, 0.6]), ValueError, "p must add up to 1"),
    ("choice with too few non-zero p", lambda: variates.choice(3, 3, replace=False, p=[0.5, 0.5, 0.0]), ValueError,
     "Fewer non-zero entries in p than size"),
    ("a float fill of an int dtype", lambda: variates.random(dtype=np.int32), TypeError,
     "Unsupported dtype dtype('int32') for random"),
    ("out of the wrong dtype", lambda: variates.random(out=np.empty(3, np.float32)), TypeError,
     "Expected float64, got float32"),
    ("out not contiguous", lambda: variates.standard_normal(out=np.empty(6)[::2]), ValueError, "not contiguous"),
    ("out and a size that differ", lambda: variates.random(size=4, out=np.empty(3)), ValueError,
     "size must match out.shape"),
    ("out not an array", lambda: variates.random(out=[0.0]), TypeError, "out must be a NumPy array"),
]


@pytest.mark.parametrize("call, error, text", [c[1:] for c in REFUSED], ids=[c[0] for c in REFUSED])
def test_refused_calls_draw_nothing(call, error, text):
    variates.seed(5)
    before = variates.get_state()
    with pytest.raises(error, match=None) as raised:
        call()
    assert text in str(raised.value)
    assert variates.get_state() == before
