"""Pseudo-random variates for statistical simulation, from the variates C library.

Where NumPy's ``numpy.random`` has a name, the function here means what it
means there, with NumPy's argument names, order and defaults: ``uniform``,
``normal``, ``standard_normal``, ``gamma``, ``exponential``, ``beta``,
``chisquare``, ``standard_cauchy``, ``binomial``, ``poisson``,
``multivariate_normal``, ``permutation``, ``shuffle``. The library's own
parameterisations are keyword-only arguments (``gamma(shape, rate=...)``,
``exponential(rate=...)``, ``multivariate_normal(mean, factor=...)``), with
which every variate is the C call itself, bit for bit.

Every variate (vector, matrix, sample, design) is one call of a C function,
made in C order of the result, so after ``seed(s)`` a Python program receives
exactly the stream that a C program making the same calls in the same order
receives. Array parameters broadcast as in NumPy.

Parameters are checked before anything is drawn: a call that raises
ValueError or TypeError has consumed nothing. Categories and indices count
from 0 (``discrete``, ``reservoir_sample``, ``ordered_sample``, ``permutation``,
mixture components). Integer results are int64, NumPy's default integer.

All randomness comes from the C library's ``rand()``: one process-wide
state, shared with every other user of ``rand()`` in the process, and one
normal pair cache. Nothing here is thread-safe beyond the serialisation the
GIL gives. See docs/python.md for the guide.
"""

from ._core import (
    __version__,
    beta,
    binomial,
    cauchy,
    chisquare,
    dirichlet,
    discrete,
    exponential,
    f,
    gamma,
    generalised_beta,
    geometric,
    gumbel,
    hypergeometric,
    integer,
    inverse_gamma,
    inverse_wishart,
    laplace,
    large_lhs_design,
    lhs_design,
    logistic,
    lognormal,
    multinomial,
    multivariate_normal,
    multivariate_normal_mixture,
    negative_binomial,
    normal,
    normal_mixture,
    ordered_sample,
    pareto,
    permutation,
    poisson,
    random,
    rayleigh,
    reservoir_sample,
    seed,
    set_long_call_limit,
    shuffle,
    standard_cauchy,
    standard_exponential,
    standard_gamma,
    standard_normal,
    standard_t,
    triangular,
    truncated_normal,
    uniform,
    uniform_direction,
    weibull,
    wishart,
    wishart_factor,
)

# Spelt out, so that type checkers see what the package exports.
__all__ = [
    "beta",
    "binomial",
    "cauchy",
    "chisquare",
    "dirichlet",
    "discrete",
    "exponential",
    "f",
    "gamma",
    "generalised_beta",
    "geometric",
    "gumbel",
    "hypergeometric",
    "integer",
    "inverse_gamma",
    "inverse_wishart",
    "laplace",
    "large_lhs_design",
    "lhs_design",
    "logistic",
    "lognormal",
    "multinomial",
    "multivariate_normal",
    "multivariate_normal_mixture",
    "negative_binomial",
    "normal",
    "normal_mixture",
    "ordered_sample",
    "pareto",
    "permutation",
    "poisson",
    "random",
    "rayleigh",
    "reservoir_sample",
    "seed",
    "set_long_call_limit",
    "shuffle",
    "standard_cauchy",
    "standard_exponential",
    "standard_gamma",
    "standard_normal",
    "standard_t",
    "triangular",
    "truncated_normal",
    "uniform",
    "uniform_direction",
    "weibull",
    "wishart",
    "wishart_factor",
]
