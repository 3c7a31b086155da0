"""Pseudo-random variates for statistical simulation, from the variates C library.

Every variate is one call of the C function, made in storage order, so after
``seed(s)`` a Python program receives exactly the stream that a C program
calling the same functions in the same order receives. The scalar
generators return a Python number for ``size=None`` (through the C value
form, e.g. ``gammarng``) and otherwise a NumPy array of that shape (through
the simul form, e.g. ``simul_gamma``); both consume the same draws.

All randomness comes from the C library's ``rand()``, one process-wide
state shared with every other user of ``rand()`` in the process, and the
standard normals share one pair cache: nothing here is thread-safe beyond
the serialisation that the GIL gives.

Counts from 1 as the C library does: ``discrete`` gives categories 1..K,
``sample`` indices of 1..N. Arguments that do not fit (negative sizes,
mismatched shapes, N < n for ``sample``) raise ValueError before anything
is drawn; arrays of the wrong dtype raise TypeError.
"""

import numpy as _np

from ._core import *  # noqa: F401,F403


def permutation(a):
    """A shuffled int32 copy of the one-dimensional integer array ``a``.

    ``simul_permutation`` on the copy: len(a) - 1 uniforms, none for len(a) <= 1.
    """
    values = _np.asarray(a)
    if values.dtype.kind not in "iu":
        raise TypeError(f"a must hold integers, not {values.dtype}")
    if values.ndim != 1:
        raise ValueError("a must be one-dimensional")
    info = _np.iinfo(_np.int32)
    if values.size and (values.min() < info.min or values.max() > info.max):
        raise ValueError("every entry of a must fit a C int")
    shuffled = values.astype(_np.int32)
    shuffle(shuffled)  # noqa: F405
    return shuffled

__all__ = [name for name in dir() if not name.startswith("_")]
