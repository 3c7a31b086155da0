"""Pseudo-random variates for statistical simulation, from the variates C library.

Where NumPy's ``numpy.random`` has a name, the function here means what it
means there, with NumPy's argument names, order and defaults: ``uniform``,
``normal``, ``standard_normal``, ``gamma``, ``exponential``, ``beta``,
``chisquare``, ``standard_cauchy``, ``binomial``, ``poisson``,
``multivariate_normal``, ``permutation``, ``shuffle``, ``random``,
``integers``, ``randint``, ``choice``. The library's own parameterisations
are keyword-only arguments (``gamma(shape, rate=...)``,
``exponential(rate=...)``, ``multivariate_normal(mean, factor=...)``), with
which every variate is the C call itself, bit for bit.

Streams: ``Generator`` objects (``default_rng(seed)``, as in NumPy) each
hold a stream of their own, the generator behind ``rand()`` and the normal
pair cache, swapped in around every call; the module's functions draw from
one default generator, kept apart the same way, so that other users of
``rand()`` in the process neither shift it nor are shifted by it. An
integer seed gives what a C program gets after ``setseedrng(seed)``;
``seed()`` and ``default_rng()`` seed from the operating system's entropy
through a ``numpy.random.SeedSequence``, and an unseeded process starts so,
as does a forked child. ``get_state``/``set_state``, pickling and
``spawn`` (NumPy's SeedSequence tree) continue and derive streams.

Every variate (vector, matrix, sample, design) is one call of a C function,
made in C order of the result, so a stream receives exactly what a C
program making the same calls in the same order receives. Array parameters
broadcast as in NumPy.

Parameters are checked before anything is drawn: a call that raises
ValueError or TypeError has consumed nothing. Categories and indices count
from 0 (``discrete``, ``reservoir_sample``, ``ordered_sample``,
``permutation``, mixture components). Integer results are int64, NumPy's
default integer. Nothing here is thread-safe beyond the serialisation the
GIL gives. See docs/python.md for the guide.
"""

# generated: exports (scripts/generate.py)
from ._core import (
    __version__,
    beta,
    binomial,
    cauchy,
    chisquare,
    choice,
    default_rng,
    dirichlet,
    discrete,
    exponential,
    f,
    gamma,
    generalised_beta,
    Generator,
    geometric,
    get_seed_seq,
    get_state,
    gumbel,
    hypergeometric,
    integer,
    integers,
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
    randint,
    random,
    random_sample,
    rayleigh,
    reservoir_sample,
    seed,
    set_long_call_limit,
    set_state,
    shuffle,
    spawn,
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
    "choice",
    "default_rng",
    "dirichlet",
    "discrete",
    "exponential",
    "f",
    "gamma",
    "generalised_beta",
    "Generator",
    "geometric",
    "get_seed_seq",
    "get_state",
    "gumbel",
    "hypergeometric",
    "integer",
    "integers",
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
    "randint",
    "random",
    "random_sample",
    "rayleigh",
    "reservoir_sample",
    "seed",
    "set_long_call_limit",
    "set_state",
    "shuffle",
    "spawn",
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
# end generated: exports
