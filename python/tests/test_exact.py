"""Bit-for-bit agreement with the C library.

Each case draws a stream through the bindings (the module's default
generator) and the same stream through the C functions themselves (ctypes,
same shared object, the live stream), from the same seed and an empty pair
cache, and asserts identical bytes and an identical state afterwards (the
default generator's state against the live stream's): a binding that
skips, repeats or reorders a call, passes an argument wrongly or reads a
result from the wrong place fails here.
"""

from typing import Callable, NamedTuple

import numpy as np
import pytest

import variates
from conftest import (
    C, FAMILIES, FUNCTIONS, SIGNATURES, buffer, c_function, declared_functions, empty_pair_cache, list_family_of,
    listed_functions, live_state, python_family_names,
)

SEED = 987654
COUNT = 240  # variates per scalar case; odd counts of normals occur below


class Case(NamedTuple):
    id: str
    covers: tuple  # the C functions the case checks
    python: Callable[[], np.ndarray]
    c: Callable[[], np.ndarray]


def c_arguments(arguments):
    return [buffer(a) if isinstance(a, np.ndarray) else a for a in arguments]


def c_fill(name, dtype, count, *arguments):
    """count calls of a simul form, each writing the next element."""
    function, out = c_function(name), np.empty(count, dtype)
    rest = c_arguments(arguments)
    for i in range(count):
        function(buffer(out) + i * out.itemsize, *rest)
    return out


def c_values(name, dtype, count, *arguments):
    """count calls of a value form."""
    function, rest = c_function(name), c_arguments(arguments)
    return np.array([function(*rest) for _ in range(count)], dtype)


def widened(c_call):
    """The C int results as NumPy's default integer, which the package returns."""
    return lambda: c_call().astype(np.int64)


def scalar_cases(python_name, simul, value, dtype, python_args, c_args=None, python_kwargs=None, offset=0):
    """The array path (a 2-D size, to check C order) and the size=None path,
    each against count calls of the simul form and, where there is one, of
    the value form (the same draws). offset: what the C result is above
    Python's (the library counts categories from 1)."""
    c_args = python_args if c_args is None else c_args
    kwargs = python_kwargs or {}
    python_dtype = np.int64 if dtype == np.int32 else dtype

    def draw(**size):
        return getattr(variates, python_name)(*python_args, **kwargs, **size)

    shown = [a.tolist() if isinstance(a, np.ndarray) else a for a in python_args]
    label = f"{python_name}{tuple(shown + [f'{k}={v}' for k, v in kwargs.items()])}"
    yield Case(label + "-array", (simul,), lambda: draw(size=(COUNT // 8, 8)).ravel() + offset,
               lambda: c_fill(simul, dtype, COUNT, *c_args).astype(python_dtype))
    yield Case(label + "-scalar", (simul,), lambda: np.array([draw() for _ in range(COUNT)], dtype) + offset,
               lambda: c_fill(simul, dtype, COUNT, *c_args))
    if value:
        yield Case(label + "-value-form", (value,), lambda: draw(size=COUNT) + offset,
                   lambda: c_values(value, dtype, COUNT, *c_args).astype(python_dtype))


PROBS = np.array([0.2, 0.5, 0.3])
MEANS = np.array([-3.0, 0.0, 4.0])
SDS = np.array([0.5, 1.0, 2.0])

SCALAR_CASES = [
    *scalar_cases("uniform", "gen_random_number", "uniformrng", np.float64, ()),
    *scalar_cases("uniform", "simul_cont_uniform", None, np.float64, (-2.0, 5.0)),
    *scalar_cases("integer", "simul_discr_uniform", "integerrng", np.int32, (1, 6)),
    *scalar_cases("standard_normal", "simul_std_normal", "normalrng", np.float64, ()),
    *scalar_cases("normal", "simul_normal", None, np.float64, (3.0, 2.0)),
    # every case and proposal of the truncated normal
    *(case for bounds in [(0.0, 1.0, -0.5, 0.8), (0.0, 1.0, -3.0, 3.0), (0.0, 1.0, 1.0, 3.0),
                          (0.0, 1.0, 2.0, 2.2), (0.0, 1.0, -3.0, -1.0), (2.0, 3.0, 1.0, 9.0)]
      for case in scalar_cases("truncated_normal", "simul_2sdtranc_normal", None, np.float64, bounds)),
    *scalar_cases("normal_mixture", "simul_mixture_normal", "mixnormalrng", np.float64,
                  (PROBS, MEANS, SDS), (3, PROBS, MEANS, SDS)),
    *(case for shape in (0.3, 1.0, 4.5)
      for case in scalar_cases("gamma", "simul_gamma", "gammarng", np.float64, (shape,), (shape, 2.0),
                               {"rate": 2.0})),
    # NumPy's scale is passed as the rate 1 / scale, nothing else
    *scalar_cases("gamma", "simul_gamma", None, np.float64, (4.5, 3.0), (4.5, 1 / 3.0)),
    *scalar_cases("inverse_gamma", "simul_inv_gamma", "invgammarng", np.float64, (3.0, 2.0)),
    *scalar_cases("beta", "simul_beta", "betarng", np.float64, (0.7, 2.5)),
    *scalar_cases("generalised_beta", "simul_gen_beta", "gbetarng", np.float64, (2.0, 3.0, -1.0, 4.0)),
    *scalar_cases("chisquare", "simul_chi_squared", None, np.float64, (3,)),
    *scalar_cases("exponential", "simul_exponential", "exponentialrng", np.float64, (), (1.5,), {"rate": 1.5}),
    *scalar_cases("exponential", "simul_exponential", None, np.float64, (3.0,), (1 / 3.0,)),
    *scalar_cases("standard_cauchy", "simul_std_cauchy", "stdcauchyrng", np.float64, ()),
    *scalar_cases("cauchy", "simul_cauchy", "cauchyrng", np.float64, (1.0, 3.0)),
    *scalar_cases("discrete", "simul_discrete_distr", "discreterng", np.int32, (PROBS,), (PROBS, 3), offset=1),
    *(case for n, p in [(20, 0.3), (5000, 0.5)]
      for case in scalar_cases("binomial", "simul_binomial", "binomialrng", np.int32, (n, p))),
    *(case for mean in (2.5, 40.0, 1000.0)
      for case in scalar_cases("poisson", "simul_poisson", "poissonrng", np.int32, (mean,))),
]


def repeated(count, draw):
    """count draws of one structured variate, stacked."""
    return lambda: np.stack([np.asarray(draw()) for _ in range(count)])


def c_repeated(count, draw):
    return lambda: np.stack([draw() for _ in range(count)])


def c_shuffles(afresh=False):
    """20 shuffles of 1..10, each of the last result or each afresh."""
    a = np.arange(1, 11, dtype=np.int32)
    rows = []
    for _ in range(20):
        if afresh:
            a = np.arange(1, 11, dtype=np.int32)
        c_function("simul_permutation")(buffer(a), a.size)
        rows.append(a.copy())
    return np.stack(rows)


def python_shuffles():
    a = np.arange(1, 11, dtype=np.int32)
    rows = []
    for _ in range(20):
        assert variates.shuffle(a) is None
        rows.append(a.copy())
    return np.stack(rows)


def c_sample(name, N, n):
    out = np.empty(n, np.int32)
    c_function(name)(buffer(out), N, n)
    return out


def c_lhs(name, n, d):
    X = np.empty((n, d))
    perm = np.empty(n * d, np.int32)
    c_function(name)(buffer(X), n, d, buffer(perm))
    return X


# A lower factor with NaN above the diagonal, which must never be read.
FACTOR = np.array([[1.5, np.nan, np.nan], [0.3, 0.8, np.nan], [-0.4, 0.2, 1.1]])
MEAN = np.array([1.0, -2.0, 0.5])
MEAN_1, FACTOR_1 = np.array([2.0]), np.array([[3.0]])
EXACT_FACTOR = np.array([[2.0, 0.0], [1.0, 3.0]])


def c_vectors(count, d, call):
    out, work = np.empty((count, d)), np.empty(d)
    for i in range(count):
        call(buffer(out) + i * d * 8, buffer(work))
    return out


MIX_PROBS = np.array([0.3, 0.7])
MIX_MEANS = np.array([[0.0, 0.0], [5.0, -5.0]])
MIX_FACTORS = np.array([[[1.0, 0.0], [0.5, 1.0]], [[2.0, 0.0], [-1.0, 0.5]]])

SCALE_LOWER = np.array([[2.0, 0.0, 0.0], [0.5, 1.0, 0.0], [0.1, -0.3, 0.7]])
SCALE_UPPER = np.ascontiguousarray(SCALE_LOWER.T)
SELECTOR = {"lower": 122, "upper": 121}


def c_matrices(name, scale, triangle, nu, outputs):
    n = scale.shape[0]
    arrays = [np.empty((n, n)) for _ in range(outputs)]
    c_function(name)(*(buffer(a) for a in arrays), buffer(scale), n, SELECTOR[triangle], nu)
    return np.stack(arrays)


def lower_triangles(pair):
    """The C call's view of a (matrices, factors) pair: the matrices' lower
    triangles (after checking that the upper is their mirror) and the factors."""
    matrices, factors = pair
    assert np.array_equal(matrices, np.swapaxes(matrices, -1, -2))
    return np.stack([np.tril(matrices), factors], axis=-3)


def python_range_shuffles():
    return np.stack([variates.permutation(10) + 1 for _ in range(20)])


STRUCTURED_CASES = [
    Case("shuffle", ("simul_permutation",), python_shuffles, c_shuffles),
    Case("permutation-array", ("simul_permutation",),
         repeated(20, lambda: variates.permutation(np.arange(1, 11, dtype=np.int32))),
         lambda: c_shuffles(afresh=True)),
    Case("permutation-int", ("simul_permutation",), python_range_shuffles,
         widened(lambda: c_shuffles(afresh=True))),
    Case("ordered_sample", ("simul_indices_ordered_sample_no_replacement",),
         lambda: variates.ordered_sample(20, 6, size=30) + 1,
         widened(c_repeated(30, lambda: c_sample("simul_indices_ordered_sample_no_replacement", 20, 6)))),
    Case("sample", ("simul_indices_sample_no_replacement",),
         lambda: variates.reservoir_sample(20, 6, size=(5, 6)).reshape(30, 6) + 1,
         widened(c_repeated(30, lambda: c_sample("simul_indices_sample_no_replacement", 20, 6)))),
    Case("lhs_design", ("generate_LHS_design",), lambda: variates.lhs_design(7, 3, size=5),
         c_repeated(5, lambda: c_lhs("generate_LHS_design", 7, 3))),
    Case("large_lhs_design", ("generate_large_LHS_design",), repeated(5, lambda: variates.large_lhs_design(7, 3)),
         c_repeated(5, lambda: c_lhs("generate_large_LHS_design", 7, 3))),
    Case("multivariate_normal-zero-mean", ("simul_mult_normal_zero_mean",),
         lambda: variates.multivariate_normal(None, factor=FACTOR, size=(10, 5)).reshape(50, 3),
         lambda: c_vectors(50, 3, lambda out, work: c_function("simul_mult_normal_zero_mean")(
             out, buffer(FACTOR), 3, work))),
    Case("multivariate_normal", ("simul_mult_normal",),
         lambda: variates.multivariate_normal(MEAN, factor=FACTOR, size=51),
         lambda: c_vectors(51, 3, lambda out, work: c_function("simul_mult_normal")(
             out, buffer(MEAN), buffer(FACTOR), 3, work))),
    Case("multivariate_normal-d1", ("simul_mult_normal",),
         repeated(7, lambda: variates.multivariate_normal([2.0], factor=[[3.0]])),
         lambda: c_vectors(7, 1, lambda out, work: c_function("simul_mult_normal")(
             out, buffer(MEAN_1), buffer(FACTOR_1), 1, work))),
    # a covariance whose Cholesky factor is exact passes that factor
    Case("multivariate_normal-cov", ("simul_mult_normal",),
         lambda: variates.multivariate_normal(MEAN[:2], EXACT_FACTOR @ EXACT_FACTOR.T, size=40),
         lambda: c_vectors(40, 2, lambda out, work: c_function("simul_mult_normal")(
             out, buffer(MEAN[:2].copy()), buffer(EXACT_FACTOR), 2, work))),
    Case("multivariate_normal_mixture", ("simul_mixture_mult_normal",),
         lambda: variates.multivariate_normal_mixture(MIX_PROBS, MIX_MEANS, factor=MIX_FACTORS, size=60),
         lambda: c_vectors(60, 2, lambda out, work: c_function("simul_mixture_mult_normal")(
             out, 2, buffer(MIX_PROBS), buffer(MIX_MEANS), buffer(MIX_FACTORS), 2, work))),
    Case("uniform_direction", ("simul_uniform_direction",),
         lambda: variates.uniform_direction(5, size=(3, 11)).reshape(33, 5),
         lambda: c_vectors(33, 5, lambda out, work: c_function("simul_uniform_direction")(out, 5))),
    *(Case(f"wishart_factor-{triangle}", ("simul_chol_wishart",),
           lambda s=scale, t=triangle: variates.wishart_factor(4.0, scale_factor=s, triangle=t, size=10),
           c_repeated(10, lambda s=scale, t=triangle: c_matrices("simul_chol_wishart", s, t, 4.0, 1)[0]))
      for triangle, scale in (("lower", SCALE_LOWER), ("upper", SCALE_UPPER))),
    Case("wishart", ("simul_wishart",),
         lambda: lower_triangles(variates.wishart(5.0, scale_factor=SCALE_LOWER, size=(2, 5),
                                                  return_factor=True)).reshape(10, 2, 3, 3),
         c_repeated(10, lambda: c_matrices("simul_wishart", SCALE_LOWER, "lower", 5.0, 2))),
    Case("inverse_wishart", ("simul_invwishart",),
         repeated(10, lambda: lower_triangles(variates.inverse_wishart(
             6.0, scale_factor=SCALE_UPPER, triangle="upper", return_factor=True))),
         c_repeated(10, lambda: c_matrices("simul_invwishart", SCALE_UPPER, "upper", 6.0, 2))),
]


def table_cases():
    """Every scalar family of the table drawn by one C call, a value form
    taking the family's parameters in the table's order, drawn through the
    package at the table's defaults against that value form and against its
    simul form: a new family of that shape is held to its C functions with
    no case of its own."""
    for family in FAMILIES:
        names = family["c_functions"].split()
        if not (family["python"] and family["scalar"] and not family["composed"] and len(names) == 1):
            continue
        value = names[0]
        result, kinds = SIGNATURES[value]
        primary = [p for p in family["parameters"] if p["stands_for"] < 0]
        if not result or len(kinds) != len(primary) or any(p["fallback"] is None for p in primary):
            continue
        kwargs = {p["python"]: p["fallback"] for p in primary if p["python"]}
        c_args = [int(p["fallback"]) if kind == "i" else p["fallback"] for p, kind in zip(primary, kinds)]
        dtype = np.int32 if result == "i" else np.float64
        draw = getattr(variates, family["python"])
        label = f"table:{family['name']}"
        yield Case(label + "-value-form", (value,), lambda draw=draw, kwargs=kwargs: draw(**kwargs, size=COUNT),
                   widened_if(dtype, lambda value=value, c_args=c_args, dtype=dtype: c_values(value, dtype, COUNT,
                                                                                           *c_args)))
        for simul, _, kind in FUNCTIONS:
            if kind == "simul" and list_family_of(simul) == list_family_of(value) and \
                    SIGNATURES[simul] == ("", "p" + kinds):
                yield Case(label + "-" + simul, (simul,), lambda draw=draw, kwargs=kwargs: draw(**kwargs, size=COUNT),
                           widened_if(dtype, lambda simul=simul, c_args=c_args, dtype=dtype: c_fill(
                               simul, dtype, COUNT, *c_args)))


def widened_if(dtype, c_call):
    return widened(c_call) if dtype == np.int32 else c_call


CASES = SCALAR_CASES + STRUCTURED_CASES + list(table_cases())


@pytest.mark.parametrize("case", CASES, ids=[case.id for case in CASES])
def test_stream_matches_the_c_library(case):
    empty_pair_cache()
    C.setseedrng(SEED)
    expected = case.c()
    expected_state = live_state()

    variates.seed(SEED)
    got = case.python()
    assert (got.dtype, got.shape) == (expected.dtype, expected.shape)
    assert got.tobytes() == expected.tobytes()
    assert variates.get_state() == expected_state


def test_every_exported_function_has_a_case():
    # Seeding and the stream's state draw nothing: they have no stream of
    # their own to compare.
    covered = {name for case in CASES for name in case.covers} | listed_functions({"seed", "state"})
    assert sorted(listed_functions() - covered) == []


def test_the_header_declares_the_function_list():
    assert set(SIGNATURES) == listed_functions() == declared_functions()


@pytest.mark.parametrize("name", python_family_names())
def test_every_family_has_its_python_name(name):
    assert callable(getattr(variates, name, None)), f"variates has no {name}"
    assert name in variates.__all__


def c_normal_grid(loc, scale, repeats):
    """The C loop a broadcast normal(loc, scale) stands for: C order of the
    result, the last index fastest."""
    simul = c_function("simul_normal")
    rows, cols = scale.shape[0], loc.shape[0]
    out = np.empty((repeats, rows, cols))
    for r in range(repeats):
        for i in range(rows):
            for j in range(cols):
                simul(buffer(out) + ((r * rows + i) * cols + j) * 8, float(loc[j]), float(scale[i, 0]))
    return out


@pytest.mark.parametrize("layout", ["C", "F", "strided"])
def test_broadcast_parameters_are_drawn_in_c_order(layout):
    loc, scale = np.array([0.0, 10.0, 20.0]), np.array([[1.0], [2.0]])
    if layout == "F":
        scale = np.asfortranarray(scale)
    elif layout == "strided":
        loc = np.array([0.0, -1.0, 10.0, -1.0, 20.0])[::2]
    empty_pair_cache()
    C.setseedrng(SEED)
    expected = c_normal_grid(np.ascontiguousarray(loc), np.ascontiguousarray(scale), 4)
    variates.seed(SEED)
    with_size = variates.normal(loc, scale, size=(3, 2, 3))
    without_size = variates.normal(loc=loc, scale=scale)
    assert without_size.shape == (2, 3)
    assert np.concatenate([with_size, without_size[None]]).tobytes() == expected.tobytes()


# (python call of an array a, C function, its output dtype, its arguments for one element x of a)
ONE_ARRAY_CASES = {
    "normal(loc=a)": (lambda a: variates.normal(loc=a), "simul_normal", np.float64, lambda x: (x, 1.0)),
    "gamma(a + 1, 3.0)": (lambda a: variates.gamma(a + 1.0, 3.0), "simul_gamma", np.float64,
                          lambda x: (x + 1.0, 1 / 3.0)),
    "gamma(2.0, a + 1), a scale for the rate": (lambda a: variates.gamma(2.0, a + 1.0), "simul_gamma", np.float64,
                                                lambda x: (2.0, 1 / (x + 1.0))),
    "poisson(a)": (lambda a: variates.poisson(a), "simul_poisson", np.int32, lambda x: (x,)),
}


@pytest.mark.parametrize("python, simul, dtype, arguments", ONE_ARRAY_CASES.values(), ids=ONE_ARRAY_CASES.keys())
def test_one_array_parameter_is_drawn_in_c_order(python, simul, dtype, arguments):
    a = np.asfortranarray(np.arange(12.0).reshape(3, 4) * 0.75)
    empty_pair_cache()
    C.setseedrng(SEED)
    function = c_function(simul)
    expected = np.empty(a.shape, dtype)
    for i, x in enumerate(a.ravel(order="C")):
        function(buffer(expected) + i * expected.itemsize, *arguments(float(x)))
    expected_state = live_state()
    variates.seed(SEED)
    got = python(a)
    assert got.tobytes() == expected.astype(got.dtype).tobytes()
    assert variates.get_state() == expected_state
