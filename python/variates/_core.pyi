# Type stubs of the compiled module; the package re-exports every name.
from typing import Literal, MutableSequence, Optional, Protocol, Sequence, Tuple, TypeVar, Union, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

__version__: str

Size = Union[None, int, Sequence[int]]
Floats = NDArray[np.float64]
Ints = NDArray[np.int32]
Triangle = Literal["lower", "upper"]
_T = TypeVar("_T")

def seed(seed: int) -> None: ...

# Scalar families: a Python number for scalar parameters and size None,
# otherwise an array of the broadcast shape (or of size).
def uniform(low: ArrayLike = 0.0, high: ArrayLike = 1.0, size: Size = None) -> Union[float, Floats]: ...
def integer(low: ArrayLike, high: ArrayLike, size: Size = None) -> Union[int, Ints]: ...
def standard_normal(size: Size = None) -> Union[float, Floats]: ...
def normal(loc: ArrayLike = 0.0, scale: ArrayLike = 1.0, size: Size = None) -> Union[float, Floats]: ...
def truncated_normal(
    loc: ArrayLike = 0.0, scale: ArrayLike = 1.0, low: ArrayLike = ..., high: ArrayLike = ..., size: Size = None
) -> Union[float, Floats]: ...
def normal_mixture(p: ArrayLike, loc: ArrayLike, scale: ArrayLike, size: Size = None) -> Union[float, Floats]: ...
def gamma(
    shape: ArrayLike, scale: Optional[ArrayLike] = 1.0, size: Size = None, *, rate: Optional[ArrayLike] = None
) -> Union[float, Floats]: ...
def inverse_gamma(shape: ArrayLike, scale: ArrayLike = 1.0, size: Size = None) -> Union[float, Floats]: ...
def beta(a: ArrayLike, b: ArrayLike, size: Size = None) -> Union[float, Floats]: ...
def generalised_beta(
    a: ArrayLike, b: ArrayLike, low: ArrayLike = 0.0, high: ArrayLike = 1.0, size: Size = None
) -> Union[float, Floats]: ...
def chisquare(df: ArrayLike, size: Size = None) -> Union[float, Floats]: ...
def exponential(
    scale: Optional[ArrayLike] = 1.0, size: Size = None, *, rate: Optional[ArrayLike] = None
) -> Union[float, Floats]: ...
def standard_cauchy(size: Size = None) -> Union[float, Floats]: ...
def cauchy(loc: ArrayLike = 0.0, scale: ArrayLike = 1.0, size: Size = None) -> Union[float, Floats]: ...
def discrete(p: ArrayLike, size: Size = None) -> Union[int, Ints]: ...
def binomial(n: ArrayLike, p: ArrayLike, size: Size = None) -> Union[int, Ints]: ...
def poisson(lam: ArrayLike = 1.0, size: Size = None) -> Union[int, Ints]: ...

# Sampling and designs
@overload
def permutation(x: int) -> Ints: ...
@overload
def permutation(x: ArrayLike) -> np.ndarray: ...
def shuffle(x: Union[np.ndarray, MutableSequence[_T]]) -> None: ...
def ordered_sample(population: int, n: int, size: Size = None) -> Ints: ...
def sample(population: int, n: int, size: Size = None) -> Ints: ...
def lhs_design(points: int, dims: int, size: Size = None) -> Floats: ...
def large_lhs_design(points: int, dims: int, size: Size = None) -> Floats: ...

# Multivariate and matrix variates
def multivariate_normal(
    mean: Optional[ArrayLike], cov: Optional[ArrayLike] = None, size: Size = None, *, factor: Optional[ArrayLike] = None
) -> Floats: ...
def multivariate_normal_mixture(
    p: ArrayLike,
    mean: ArrayLike,
    cov: Optional[ArrayLike] = None,
    size: Size = None,
    *,
    factor: Optional[ArrayLike] = None,
) -> Floats: ...
def uniform_direction(d: int, size: Size = None) -> Floats: ...
def wishart_factor(
    df: float,
    scale: Optional[ArrayLike] = None,
    size: Size = None,
    *,
    scale_factor: Optional[ArrayLike] = None,
    triangle: Triangle = "lower",
) -> Floats: ...
class _SymmetricMatrices(Protocol):
    """wishart and inverse_wishart: the matrices, or with return_factor=True
    the pair (matrices, lower factors)."""

    @overload
    def __call__(
        self,
        df: float,
        scale: Optional[ArrayLike] = None,
        size: Size = None,
        *,
        scale_factor: Optional[ArrayLike] = None,
        triangle: Triangle = "lower",
        return_factor: Literal[False] = False,
    ) -> Floats: ...
    @overload
    def __call__(
        self,
        df: float,
        scale: Optional[ArrayLike] = None,
        size: Size = None,
        *,
        scale_factor: Optional[ArrayLike] = None,
        triangle: Triangle = "lower",
        return_factor: Literal[True],
    ) -> Tuple[Floats, Floats]: ...

wishart: _SymmetricMatrices
inverse_wishart: _SymmetricMatrices
