"""NumPy-style calls of the package, for the type checkers: mypy and pyright
must find nothing wrong here (scripts/test-python-typing.sh), and the file
also runs, so that every call is one the module takes."""

from typing import Any, List, Optional, Tuple

import numpy as np
import numpy.typing as npt

import variates

variates.seed(2024)
variates.seed(np.uint32(3))

# A Python number for scalar parameters and no size, as in NumPy.
y: float = variates.normal()
z: float = variates.gamma(2.0, 3.0)
r: float = variates.gamma(2.0, rate=0.5)
u: float = variates.uniform(high=2)
k: int = variates.poisson(3.0)
n: int = variates.binomial(10, 0.5)
c: int = variates.discrete([0.25, 0.75])
m: float = variates.normal_mixture([0.5, 0.5], [0.0, 1.0], 1.0)
t: float = variates.standard_t(3.5)
g: int = variates.hypergeometric(10, 5, 4)
uniforms: npt.NDArray[np.float64] = variates.random(10)

# Arrays for a size or for array parameters.
shape: Tuple[int, ...] = variates.normal(size=(3, 4)).shape
grid: npt.NDArray[np.float64] = variates.normal(np.zeros(3), [[1.0], [2.0]])
counts: npt.NDArray[np.int64] = variates.binomial(10, 0.5, size=np.int64(3))
products = counts * counts
means: npt.NDArray[np.float64] = variates.exponential(size=[2, 2]).mean(axis=0)
categories: npt.NDArray[np.int64] = variates.discrete([0.5, 0.5], size=5)
truncated: npt.NDArray[np.float64] = variates.truncated_normal(0.0, 1.0, -1.0, np.inf, size=4)

# Vectors, matrices, samples and designs.
vectors: npt.NDArray[np.float64] = variates.multivariate_normal([0.0, 0.0], np.eye(2), size=5)
standard: npt.NDArray[np.float64] = variates.multivariate_normal(None, factor=np.eye(2))
mixture = variates.multivariate_normal_mixture([1.0], [[0.0, 0.0]], size=2)
direction = variates.uniform_direction(3)
W: npt.NDArray[np.float64] = variates.wishart(3, np.eye(2))
pair: Tuple[npt.NDArray[np.float64], npt.NDArray[np.float64]] = variates.wishart(3, np.eye(2), return_factor=True)
M, F = variates.inverse_wishart(4, np.eye(2), size=2, return_factor=True)
factor = variates.wishart_factor(3, scale_factor=np.eye(2), triangle="upper")
indices: npt.NDArray[np.int64] = variates.reservoir_sample(10, 3, size=(2, 2))
ordered = variates.ordered_sample(np.int64(10), 3)
design: npt.NDArray[np.float64] = variates.lhs_design(5, 2)
trials: npt.NDArray[np.int64] = variates.multinomial(10, [0.2, 0.8])
simplex: npt.NDArray[np.float64] = variates.dirichlet([1.0, 2.0, 3.0], size=4)

# NumPy's permutation and shuffle.
order: npt.NDArray[np.int64] = variates.permutation(10)
rows: npt.NDArray[Any] = variates.permutation(np.arange(6.0).reshape(3, 2))
values: List[int] = [1, 2, 3]
variates.shuffle(values)
variates.shuffle(np.arange(5))

# The long-call limit.
previous: Optional[float] = variates.set_long_call_limit(None)
variates.set_long_call_limit(previous)

# Streams of their own: Generators, seeds, states and spawning.
rng: variates.Generator = variates.default_rng(42)
child: variates.Generator = variates.default_rng(np.random.SeedSequence(7)).spawn(2)[1]
x: float = rng.normal()
xs: npt.NDArray[np.float64] = rng.gamma(2.0, size=3)
state: bytes = rng.get_state()
rng.set_state(state)
variates.set_state(variates.get_state())
variates.seed()
root: Optional[np.random.SeedSequence] = variates.get_seed_seq()
children: List[variates.Generator] = variates.spawn(2)
entropy = rng.seed_seq.entropy if rng.seed_seq is not None else None

# NumPy's everyday calls.
i: int = variates.integers(10)
ints: npt.NDArray[np.int64] = rng.integers(0, 10, size=4, endpoint=True)
narrow: npt.NDArray[np.int32] = variates.integers(0, 10, size=4, dtype=np.int32)
legacy: int = variates.randint(3, 9)
picked: int = variates.choice(5)
picks: npt.NDArray[Any] = rng.choice([1.5, 2.5], size=3, replace=True, p=[0.5, 0.5])
sample_floats: npt.NDArray[np.float64] = variates.random_sample(3)
single: npt.NDArray[np.float32] = variates.standard_normal(4, dtype=np.float32)
filled: npt.NDArray[np.float64] = variates.random(out=np.empty(3))
gammas: npt.NDArray[np.float32] = rng.standard_gamma(2.0, size=3, dtype=np.float32)
