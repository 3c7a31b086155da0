#!/usr/bin/env python3
"""Writes the seed corpus: for each exported function of the function list
(as the build writes it out, build/release/variates-table.json, or the file
given with --table), a few inputs named <function>_<variant> that select it
by name, with small seeds and plain argument bytes. Run from the repository
root: python3 fuzz/make_corpus.py (it rewrites those seeds in fuzz/corpus/
and keeps the regress_* inputs, each a case the fuzzer once found). With
--check it writes nothing and exits 1 naming each seed that is missing,
stale or left over.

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
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    functions = variates_table.function_names(variates_table.load(args.table))
    seeds = {}
    for function in functions:
        rng = stream_of(function)
        for variant in range(3):
            seeds[f"{function}_{variant}"] = seed_input(function, variant, rng)
    os.makedirs(CORPUS, exist_ok=True)
    present = {name for name in os.listdir(CORPUS) if not name.startswith("regress_")}
    if args.check:
        problems = [f"fuzz/corpus/{name} is missing" for name in sorted(set(seeds) - present)]
        problems += [f"fuzz/corpus/{name} is left over" for name in sorted(present - set(seeds))]
        problems += [f"fuzz/corpus/{name} is stale" for name in sorted(present & set(seeds))
                     if open(os.path.join(CORPUS, name), "rb").read() != seeds[name]]
        for problem in problems:
            print(problem + ": run python3 fuzz/make_corpus.py")
        return 1 if problems else 0
    for name in present:
        os.remove(os.path.join(CORPUS, name))
    for name, data in seeds.items():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
