#!/usr/bin/env python3
"""Writes the seed corpus: for each exported function of the function list
(as the build writes it out, build/release/variates-table.json, or the file
given with --table), a few inputs named <function>_<variant> that select it
by name, with small seeds and plain argument bytes. Run from the repository
root: python3 fuzz/make_corpus.py (it rewrites those seeds in fuzz/corpus/
and keeps the regress_* inputs, each a case the fuzzer once found).

Each function's argument bytes come from a stream seeded by its own name,
so adding or removing a function leaves every other function's seeds as
they are."""
import argparse
import hashlib
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
import variates_table  # noqa: E402


def stream_of(function):
    """A generator seeded by the function's name alone."""
    return random.Random(int.from_bytes(hashlib.sha256(function.encode()).digest()[:8], "big"))


def seed_input(function, variant, rng):
    # The name and its NUL select the function; integer()'s mode byte 2
    # takes an int8, so the seed is `variant`; then bytes for the arguments.
    head = function.encode() + bytes([0, 2, variant])
    return head + bytes(rng.randrange(256) for _ in range(96))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=variates_table.DEFAULT)
    args = parser.parse_args()
    functions = variates_table.function_names(variates_table.load(args.table))
    os.makedirs(CORPUS, exist_ok=True)
    for name in os.listdir(CORPUS):
        if not name.startswith("regress_"):
            os.remove(os.path.join(CORPUS, name))
    for function in functions:
        rng = stream_of(function)
        for variant in range(3):
            with open(os.path.join(CORPUS, f"{function}_{variant}"), "wb") as f:
                f.write(seed_input(function, variant, rng))


if __name__ == "__main__":
    main()
