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
FUNCTIONS = INCLUDE / "variates_functions.h"

C = ctypes.CDLL("libvariates.so.0")
LIBC = ctypes.CDLL(None)
LIBC.rand.restype = ctypes.c_int

_CTYPES = {"d": ctypes.c_double, "i": ctypes.c_int, "p": ctypes.c_void_p}

# Result and argument kinds of every exported function: d double, i int,
# p pointer (arrays are passed as NumPy buffers).
SIGNATURES = {
    "setseedrng": ("", "i"),
    "gen_random_number": ("", "p"),
    "uniformrng": ("d", ""),
    "simul_cont_uniform": ("", "pdd"),
    "simul_discr_uniform": ("", "pii"),
    "integerrng": ("i", "ii"),
    "simul_std_normal": ("", "p"),
    "normalrng": ("d", ""),
    "simul_normal": ("", "pdd"),
    "simul_2sdtranc_normal": ("", "pdddd"),
    "simul_mixture_normal": ("", "pippp"),
    "mixnormalrng": ("d", "ippp"),
    "simul_gamma": ("", "pdd"),
    "gammarng": ("d", "dd"),
    "simul_inv_gamma": ("", "pdd"),
    "invgammarng": ("d", "dd"),
    "simul_beta": ("", "pdd"),
    "betarng": ("d", "dd"),
    "simul_gen_beta": ("", "pdddd"),
    "gbetarng": ("d", "dddd"),
    "simul_chi_squared": ("", "pi"),
    "simul_exponential": ("", "pd"),
    "exponentialrng": ("d", "d"),
    "simul_std_cauchy": ("", "p"),
    "stdcauchyrng": ("d", ""),
    "simul_cauchy": ("", "pdd"),
    "cauchyrng": ("d", "dd"),
    "simul_discrete_distr": ("", "ppi"),
    "discreterng": ("i", "pi"),
    "simul_binomial": ("", "pid"),
    "binomialrng": ("i", "id"),
    "simul_poisson": ("", "pd"),
    "poissonrng": ("i", "d"),
    "simul_permutation": ("", "pi"),
    "simul_indices_ordered_sample_no_replacement": ("", "pii"),
    "simul_indices_sample_no_replacement": ("", "pii"),
    "generate_LHS_design": ("", "piip"),
    "generate_large_LHS_design": ("", "piip"),
    "simul_mult_normal_zero_mean": ("", "ppip"),
    "simul_mult_normal": ("", "pppip"),
    "simul_mixture_mult_normal": ("", "pipppip"),
    "simul_uniform_direction": ("", "pi"),
    "simul_chol_wishart": ("", "ppiid"),
    "simul_wishart": ("", "pppiid"),
    "simul_invwishart": ("", "pppiid"),
    "variates_save_state": ("i", "pi"),
    "variates_restore_state": ("i", "pi"),
    "variates_swap_state": ("i", "pi"),
    "variates_seed_state": ("i", "pii"),
    "variates_derive_state": ("i", "pipipi"),
}


def declared_functions():
    """The exported names that the public header declares."""
    return set(re.findall(r"^VARIATES_API [^(]*?(\w+)\(", HEADER.read_text(), re.M))


def _x_macro_rows(list_name):
    """The rows X(a, b, c) of one X-macro list of variates_functions.h."""
    text = FUNCTIONS.read_text()
    body = re.search(rf"#define {list_name}\(X\)(.*?)(?:\n\n|\n#)", text, re.S).group(1)
    return re.findall(r"X\((\w+), (\w+), (\w+)\)", body)


def listed_functions(kinds=None):
    """The exported names of the one function list, of the given kinds or
    of every kind."""
    return {c_name for c_name, _, kind in _x_macro_rows("VARIATES_FUNCTIONS")
            if kinds is None or kind in kinds}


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
