"""The type stubs of the Python package's compiled module
(python/variates/_core.pyi), made from the family table.

Each family's function is typed as NumPy's stubs type NumPy's functions:
parameters that broadcast as ArrayLike (float alone where the overload
gives a Python number), integers as SupportsIndex, size as _ShapeLike, and
@overloads by size: size None gives a float or an int, otherwise an
NDArray of float64 or int64. The signatures follow the module's own rule:
the parameters Python offers by position in the table's order, then size,
then the keyword-only ones, and return_factor for a family that can give
its factor; permutation(x) is NumPy's, without size."""

HEADER = '''\
# Type stubs of the compiled module, written by scripts/generate.py from the
# family table (scripts/generators/python_stubs.py); do not edit by hand.
# The package re-exports every public name.
from typing import Any, Literal, MutableSequence, Optional, Sequence, SupportsIndex, Tuple, Union, overload

import numpy as np
from numpy.typing import ArrayLike, NDArray

__version__: str

# NumPy's spelling of a shape.
_ShapeLike = Union[SupportsIndex, Sequence[SupportsIndex]]
_Floats = NDArray[np.float64]
_Ints = NDArray[np.int64]
_Triangle = Literal["lower", "upper"]

def seed(seed: SupportsIndex) -> None: ...
def set_long_call_limit(seconds: Optional[float]) -> Optional[float]: ...
def shuffle(x: Union[NDArray[Any], MutableSequence[Any]]) -> None: ...
def _families() -> list[dict[str, Any]]: ...
@overload
def permutation(x: SupportsIndex) -> _Ints: ...
@overload
def permutation(x: ArrayLike) -> NDArray[Any]: ...
'''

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


def table_arguments(family, keyword_only, number):
    return [Argument(p["python"]["name"], parameter_type(p, number), p["python"]["shown"] is not None, keyword_only)
            for p in family["parameters"] if p["python"] and p["python"]["keyword_only"] == keyword_only]


def arguments(family, size, return_factor=None, number=False):
    """The arguments in the module's order, size and return_factor typed as given."""
    listed = table_arguments(family, False, number) + [Argument("size", size, size != "_ShapeLike")]
    listed += table_arguments(family, True, number)
    if return_factor:
        listed.append(Argument("return_factor", return_factor, return_factor != "Literal[True]", True))
    return listed


def definition(name, listed, result, overloaded=False, ignore=""):
    texts, starred = [], False
    for argument in listed:
        if argument.keyword_only and not starred:
            texts.append("*")
            starred = True
        texts.append(argument.text())
    line = f"def {name}({', '.join(texts)}) -> {result}: ...{ignore}"
    return ("@overload\n" if overloaded else "") + line + "\n"


def family_stub(family):
    name, integer = family["python"], family["type"] == "integer"
    number, array = ("int", "_Ints") if integer else ("float", "_Floats")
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


def make(table):
    stubs = [family_stub(f) for f in table["families"] if f["python"] and f["python"] != "permutation"]
    return HEADER + "".join(stubs)
