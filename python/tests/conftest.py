"""The C library itself, through ctypes, as the reference for the bindings.

The extension module has loaded libvariates.so.0, so ctypes gets the same
object and with it the same rand() state and normal pair cache.
"""

import ctypes
import re
from pathlib import Path

from variates import _core  # loads libvariates.so.0

INCLUDE = Path(__file__).resolve().parents[2] / "include"
HEADER = INCLUDE / "variates.h"

C = ctypes.CDLL("libvariates.so.0")
LIBC = ctypes.CDLL(None)
LIBC.rand.restype = ctypes.c_int

_CTYPES = {"d": ctypes.c_double, "i": ctypes.c_int, "p": ctypes.c_void_p}


# Result and argument kinds of every exported function, read from its
# prototype in the public header: d double, i int, p pointer (arrays are
# passed as NumPy buffers), "" for void.
def _kind(declaration):
    declaration = declaration.strip()
    if "*" in declaration:
        return "p"
    return {"void": "", "double": "d", "int": "i"}[declaration.split()[-2] if " " in declaration else declaration]


def _signatures():
    prototypes = re.findall(r"^VARIATES_API\s+(\w+)\s+(\w+)\(([^)]*)\);", HEADER.read_text(), re.M)
    return {name: (_kind(result), "".join(_kind(a) for a in arguments.split(",") if a.strip() not in ("", "void")))
            for result, name, arguments in prototypes}


SIGNATURES = _signatures()


def declared_functions():
    """The exported names that the public header declares."""
    return set(re.findall(r"^VARIATES_API [^(]*?(\w+)\(", HEADER.read_text(), re.M))


FUNCTIONS = _core._functions()  # (name, family, kind) of the one function list, as the module has it


def listed_functions(kinds=None):
    """The exported names of the one function list, of the given kinds or
    of every kind."""
    return {c_name for c_name, _, kind in FUNCTIONS if kinds is None or kind in kinds}


def list_family_of(c_name):
    """The function list's family of a C function (its second column)."""
    return next(family for name, family, _ in FUNCTIONS if name == c_name)


FAMILIES = _core._families()  # the family table, as the module has it


def python_family_names():
    """The Python names of the table's families: the names the package must have."""
    return [family["python"] for family in FAMILIES if family["python"]]


def c_function(name):
    """The C function, declared to ctypes."""
    function = getattr(C, name)
    result, arguments = SIGNATURES[name]
    function.restype = _CTYPES[result] if result else None
    function.argtypes = [_CTYPES[kind] for kind in arguments]
    return function


def buffer(array):
    """A pointer to a C-contiguous NumPy array, for ctypes."""
    assert array.flags.c_contiguous
    return array.ctypes.data


def empty_pair_cache():
    """Leaves the normal pair cache empty, whatever it held."""
    C.setseedrng(1)
    first = LIBC.rand()
    C.setseedrng(1)
    C.normalrng()
    if LIBC.rand() != first:
        C.normalrng()  # that normal was fresh; its partner is held: take it


def live_state():
    """The live stream's state (the generator behind rand() and the pair
    cache), in the bytes a Generator's get_state() gives."""
    state = ctypes.create_string_buffer(512)
    assert C.variates_save_state(state, 512) == 0
    return state.raw


C.setseedrng.argtypes = [ctypes.c_int]
C.normalrng.restype = ctypes.c_double
