"""Python errors for arguments that do not fit, raised before anything is drawn."""

import numpy as np
import pytest

import variates
from conftest import LIBC, empty_pair_cache

LOWER = np.array([[1.0, 0.0], [0.5, 1.0]])

# (id, call, exception)
BAD_CALLS = [
    ("negative size", lambda: variates.uniform(size=-1), ValueError),
    ("negative dimension in a shape", lambda: variates.normal(0, 1, size=(3, -2)), ValueError),
    ("float size", lambda: variates.uniform(size=2.5), TypeError),
    ("text in a shape", lambda: variates.uniform(size=(2, "a")), TypeError),
    ("seed beyond 32 bits", lambda: variates.seed(2**32), ValueError),
    ("bound beyond a C int", lambda: variates.discrete_uniform(0, 2**31), ValueError),
    ("empty probability vector", lambda: variates.discrete([]), ValueError),
    ("two-dimensional probs", lambda: variates.discrete([[0.5, 0.5]]), ValueError),
    ("non-numeric probs", lambda: variates.discrete(["a", "b"]), TypeError),
    ("mixture lengths differ", lambda: variates.mixture_normal([0.5, 0.5], [0.0], [1.0, 1.0]), ValueError),
    ("degrees of freedom beyond a C int", lambda: variates.chi_squared(2**31), ValueError),
    ("trials beyond a C int", lambda: variates.binomial(2**31, 0.5), ValueError),
    ("shuffle a list", lambda: variates.shuffle([1, 2, 3]), TypeError),
    ("shuffle int64", lambda: variates.shuffle(np.arange(4)), TypeError),
    ("shuffle a strided view", lambda: variates.shuffle(np.arange(8, dtype=np.int32)[::2]), ValueError),
    ("shuffle a read-only array",
     lambda: variates.shuffle(np.frombuffer(np.arange(4, dtype=np.int32).tobytes(), np.int32)), ValueError),
    ("permutation of floats", lambda: variates.permutation([1.5, 2.0]), TypeError),
    ("permutation entry beyond a C int", lambda: variates.permutation([1, 2**31]), ValueError),
    # the C samplers abort the process on N < n
    ("ordered sample larger than the population", lambda: variates.sample(3, 4), ValueError),
    ("reservoir sample larger than the population",
     lambda: variates.sample(3, 4, ordered=False), ValueError),
    ("negative sample size", lambda: variates.sample(5, -1, ordered=False), ValueError),
    ("negative design size", lambda: variates.lhs(-1, 2), ValueError),
    ("mean and factor disagree", lambda: variates.multivariate_normal([0.0, 0.0, 0.0], LOWER), ValueError),
    ("factor not square", lambda: variates.multivariate_normal(None, np.ones((2, 3))), ValueError),
    ("empty factor", lambda: variates.multivariate_normal(None, np.ones((0, 0))), ValueError),
    ("mixture factors of the wrong dimension",
     lambda: variates.mixture_multivariate_normal([1.0], [[0.0, 0.0]], np.ones((1, 3, 3))), ValueError),
    ("negative direction dimension", lambda: variates.uniform_direction(-1), ValueError),
    ("unknown triangle selector", lambda: variates.wishart(LOWER, 3.0, uplo="X"), ValueError),
    ("scale factor not square", lambda: variates.wishart(np.ones((2, 3)), 3.0), ValueError),
    ("complex scale factor", lambda: variates.inverse_wishart(LOWER.astype(complex), 3.0), TypeError),
]


@pytest.mark.parametrize("call, error", [c[1:] for c in BAD_CALLS], ids=[c[0] for c in BAD_CALLS])
def test_bad_arguments_raise_before_drawing(call, error):
    empty_pair_cache()
    variates.seed(5)
    first = LIBC.rand()
    empty_pair_cache()
    variates.seed(5)
    with pytest.raises(error):
        call()
    assert LIBC.rand() == first, "a draw was made before the error"


def test_inputs_convert_from_lists_and_any_memory_order():
    runs = []
    for mean, factor in (([1, 2], LOWER.tolist()), (np.array([1.0, 2.0]), np.asfortranarray(LOWER))):
        empty_pair_cache()
        variates.seed(11)
        runs.append(variates.multivariate_normal(mean, factor, size=4))
    assert runs[0].tobytes() == runs[1].tobytes()


def test_empty_sizes_draw_nothing():
    empty_pair_cache()
    variates.seed(3)
    first = LIBC.rand()
    empty_pair_cache()
    variates.seed(3)
    assert variates.uniform(size=0).shape == (0,)
    assert variates.standard_normal(size=(4, 0)).shape == (4, 0)
    variates.seed(3)
    assert LIBC.rand() == first
