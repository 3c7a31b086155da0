"""The type stubs of the Python package's compiled module
(python/variates/_core.pyi), made from the family table.

Each family's function is typed as NumPy's stubs type NumPy's functions:
parameters that broadcast as ArrayLike (float alone where the overload
gives a Python number), integers as SupportsIndex, size as _ShapeLike, and
@overloads by size: size None gives a float or an int, otherwise an
NDArray of float64 or int64. The signatures follow the module's own rule:
the parameters Python offers by position in the table's order, then size,
then the keyword-only ones, and return_factor for a family that can give
its factor; permutation(x) is NumPy's, without size. The fills NumPy's
Generator offers in float32 take dtype and out after size, with an overload
for dtype=np.float32.

Every function is written twice: as the module's function and as a method
of Generator, whose methods the module's functions are (bound to the
default generator)."""

HEADER = '''\
# Type stubs of the compiled module, written by scripts/generate.py from the
# family table (scripts/generators/python_stubs.py); do not edit by hand.
# The package re-exports every public name.
from typing import Any, List, Literal, MutableSequence, Optional, Sequence, SupportsIndex, Tuple, Type, Union, final, overload

import numpy as np
from numpy.typing import ArrayLike, DTypeLike, NDArray

__version__: str

# NumPy's spelling of a shape.
_ShapeLike = Union[SupportsIndex, Sequence[SupportsIndex]]
_Floats = NDArray[np.float64]
_Ints = NDArray[np.int64]
_Triangle = Literal["lower", "upper"]
_Float64 = Union[None, Type[float], Type[np.float64], np.dtype[np.float64], Literal["float64", "f8", "d"]]
_Float32 = Union[Type[np.float32], np.dtype[np.float32], Literal["float32", "f4", "f"]]
_Int32 = Union[Type[np.int32], np.dtype[np.int32], Literal["int32", "i4"]]
_Int64 = Union[Type[int], Type[np.int64], np.dtype[np.int64], Literal["int64", "i8"]]
# Anything NumPy's SeedSequence takes, a SeedSequence, or a Generator for default_rng.
_Seed = Union[None, SupportsIndex, Sequence[int], np.random.SeedSequence, Any]

def set_long_call_limit(seconds: Optional[float]) -> Optional[float]: ...
def _families() -> list[dict[str, Any]]: ...
def default_rng(seed: _Seed = ...) -> Generator: ...
'''

# The functions Python alone has, as the module and Generator share them.
OWN = '''\
def seed(self, seed: _Seed = ...) -> None: ...
def get_state(self) -> bytes: ...
def set_state(self, state: bytes | bytearray | memoryview) -> None: ...
def get_seed_seq(self) -> Optional[np.random.SeedSequence]: ...
def spawn(self, n_children: SupportsIndex) -> List[Generator]: ...
def shuffle(self, x: Union[NDArray[Any], MutableSequence[Any]]) -> None: ...
@overload
def permutation(self, x: SupportsIndex) -> _Ints: ...
@overload
def permutation(self, x: ArrayLike) -> NDArray[Any]: ...
@overload
def integers(self, low: int, high: Optional[int] = ..., size: None = ..., dtype: _Int64 = ..., endpoint: bool = ...) -> int: ...  # type: ignore[misc]
@overload
def integers(self, low: int, high: Optional[int] = ..., size: None = ..., *, dtype: _Int32, endpoint: bool = ...) -> np.int32: ...  # type: ignore[misc]
@overload
def integers(self, low: ArrayLike, high: Optional[ArrayLike] = ..., size: Optional[_ShapeLike] = ..., dtype: _Int64 = ..., endpoint: bool = ...) -> _Ints: ...  # type: ignore[misc]
@overload
def integers(self, low: ArrayLike, high: Optional[ArrayLike] = ..., size: Optional[_ShapeLike] = ..., *, dtype: _Int32, endpoint: bool = ...) -> NDArray[np.int32]: ...
@overload
def randint(self, low: int, high: Optional[int] = ..., size: None = ..., dtype: _Int64 = ...) -> int: ...  # type: ignore[misc]
@overload
def randint(self, low: int, high: Optional[int] = ..., size: None = ..., *, dtype: _Int32) -> np.int32: ...  # type: ignore[misc]
@overload
def randint(self, low: ArrayLike, high: Optional[ArrayLike] = ..., size: Optional[_ShapeLike] = ..., dtype: _Int64 = ...) -> _Ints: ...  # type: ignore[misc]
@overload
def randint(self, low: ArrayLike, high: Optional[ArrayLike] = ..., size: Optional[_ShapeLike] = ..., *, dtype: _Int32) -> NDArray[np.int32]: ...
@overload
def choice(self, a: int, size: None = ..., replace: bool = ..., p: Optional[ArrayLike] = ...) -> int: ...  # type: ignore[misc]
@overload
def choice(self, a: ArrayLike, size: None = ..., replace: bool = ..., p: Optional[ArrayLike] = ...) -> Any: ...
@overload
def choice(self, a: ArrayLike, size: _ShapeLike, replace: bool = ..., p: Optional[ArrayLike] = ...) -> NDArray[Any]: ...
'''

GENERATOR = '''\
@final
class Generator:
    def __init__(self, seed: _Seed = ...) -> None: ...
    @property
    def seed_seq(self) -> Optional[np.random.SeedSequence]: ...
    def __getstate__(self) -> Tuple[bytes, Optional[np.random.SeedSequence]]: ...
    def __setstate__(self, state: Tuple[bytes, Optional[np.random.SeedSequence]]) -> None: ...
'''

# The fills NumPy's Generator offers in float32 and into out= (the module
# has the same list).
FLOAT32_FILLS = {"std_uniform", "std_normal", "std_exponential", "std_gamma"}

# NumPy's legacy names for families: (alias, the family's Python name).
ALIASES = [("random_sample", "random")]

INTEGRAL_RULES = {"whole_int", "count", "positive_count", "seed"}


class Argument:
    """One argument of a function, typed for one overload."""

    def __init__(self, name, annotation, default, keyword_only=False):
        self.name, self.annotation, self.default, self.keyword_only = name, annotation, default, keyword_only

    def text(self):
        return f"{self.name}: {self.annotation}" + (" = ..." if self.default else "")


def parameter_type(parameter, number):
    """The parameter's annotation; number: the overload that gives a Python
    number, where a broadcast parameter is a float."""
    kind, spelling = parameter["kind"], parameter["python"]
    if kind == "real":
        annotation = "float" if number else "ArrayLike"
    elif kind == "single":
        annotation = "SupportsIndex" if parameter["rule"] in INTEGRAL_RULES else "float"
    elif kind == "flag":
        return "_Triangle"
    else:
        annotation = "ArrayLike"
    return f"Optional[{annotation}]" if spelling["optional"] or spelling["shown"] == "None" else annotation


# The Python-only arguments NumPy takes by position after size, before the
# table's parameters spelt after_size: (family, arguments).
AFTER_SIZE = {"multivariate_normal": [("check_valid", "Literal['warn', 'raise', 'ignore']")]}


def table_arguments(family, keyword_only, number, after_size=False):
    return [Argument(p["python"]["name"], parameter_type(p, number), p["python"]["shown"] is not None, keyword_only)
            for p in family["parameters"] if p["python"] and p["python"]["keyword_only"] == keyword_only
            and p["python"]["after_size"] == after_size]


def arguments(family, size, return_factor=None, number=False):
    """The arguments in the module's order, size and return_factor typed as given."""
    listed = table_arguments(family, False, number) + [Argument("size", size, size != "_ShapeLike")]
    listed += [Argument(name, annotation, True) for name, annotation in AFTER_SIZE.get(family["name"], [])]
    listed += table_arguments(family, False, number, after_size=True)
    listed += table_arguments(family, True, number)
    if return_factor:
        listed.append(Argument("return_factor", return_factor, return_factor != "Literal[True]", True))
    return listed


def definition(name, listed, result, overloaded=False, ignore=""):
    texts, starred = ["self"], False
    for argument in listed:
        if argument.keyword_only and not starred:
            texts.append("*")
            starred = True
        texts.append(argument.text())
    line = f"def {name}({', '.join(texts)}) -> {result}: ...{ignore}"
    return ("@overload\n" if overloaded else "") + line + "\n"


def fill_stub(name, family):
    """A float fill with dtype and out: a float for size None, float64
    arrays, and float32 arrays for dtype=np.float32."""
    positional = table_arguments(family, False, True)
    number = positional + [Argument("size", "None", True), Argument("dtype", "DTypeLike", True),
                           Argument("out", "None", True)]
    positional = table_arguments(family, False, False)
    wide = positional + [Argument("size", "Optional[_ShapeLike]", True), Argument("dtype", "_Float64", True),
                         Argument("out", "Optional[_Floats]", True)]
    narrow = positional + [Argument("size", "Optional[_ShapeLike]", True),
                           Argument("dtype", "_Float32", False, True),
                           Argument("out", "Optional[NDArray[np.float32]]", True, True)]
    return (definition(name, number, "float", True, "  # type: ignore[misc]") +
            # Type[float] and Type[np.float32] could meet in a subclass of both.
            definition(name, wide, "_Floats", True, "  # type: ignore[misc]") +
            definition(name, narrow, "NDArray[np.float32]", True))


def family_stub(family, name=None):
    name, integer = name or family["python"], family["type"] == "integer"
    number, array = ("int", "_Ints") if integer else ("float", "_Floats")
    if family["name"] in FLOAT32_FILLS:
        return fill_stub(name, family)
    if family["scalar"]:
        # NumPy's stubs: the first overload overlaps the second, which covers it.
        return (definition(name, arguments(family, "None", number=True), number, True, "  # type: ignore[misc]") +
                definition(name, arguments(family, "Optional[_ShapeLike]"), array, True))
    if family["dimensions"] == 0:  # a block family whose draw is one number (discrete)
        return (definition(name, arguments(family, "None"), number, True) +
                definition(name, arguments(family, "_ShapeLike"), array, True))
    if family["factor_output"]:
        return (definition(name, arguments(family, "Optional[_ShapeLike]", "Literal[False]"), array, True) +
                definition(name, arguments(family, "Optional[_ShapeLike]", "Literal[True]"),
                           f"Tuple[{array}, {array}]", True))
    return definition(name, arguments(family, "Optional[_ShapeLike]"), array)


def as_function(methods):
    """The module's functions: the methods without self."""
    return methods.replace("(self, ", "(").replace("(self)", "()")


def indented(text):
    return "".join("    " + line + "\n" for line in text.splitlines())


def make(table):
    families = [f for f in table["families"] if f["python"] and f["python"] != "permutation"]
    by_python = {f["python"]: f for f in families}
    methods = OWN + "".join(family_stub(f) for f in families)
    methods += "".join(family_stub(by_python[of], alias) for alias, of in ALIASES)
    return HEADER + as_function(methods) + "\n" + GENERATOR + indented(methods)
