"""The names python/variates/__init__.py imports from the module and lists
in __all__, spelt out so that type checkers see them: every family's Python
name, and the functions the Python package adds of its own."""

# The module's own names besides the families' (python/src/module.cpp).
OWN = ["Generator", "choice", "default_rng", "get_seed_seq", "get_state", "integers", "randint",
       "random_sample", "seed", "set_long_call_limit", "set_state", "shuffle", "spawn"]


def names(table):
    return sorted({f["python"] for f in table["families"] if f["python"]} | set(OWN), key=str.lower)


def exports(table):
    listed = names(table)
    lines = ["from ._core import ("] + ["    __version__,"] + [f"    {name}," for name in listed] + [")", ""]
    lines += ["# Spelt out, so that type checkers see what the package exports.", "__all__ = ["]
    lines += [f'    "{name}",' for name in listed] + ["]"]
    return "\n".join(lines) + "\n"
