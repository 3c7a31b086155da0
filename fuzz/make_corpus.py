#!/usr/bin/env python3
"""Writes the seed corpus: for each exported function of
include/variates_functions.h, a few inputs named <function>_<variant> that
select it by name, with small seeds and plain argument bytes. Run from the
repository root: python3 fuzz/make_corpus.py (it rewrites those seeds in
fuzz/corpus/ and keeps the regress_* inputs, each a case the fuzzer once
found)."""
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
LIST = os.path.join(HERE, "..", "include", "variates_functions.h")
ROW = re.compile(r"X\(([A-Za-z_0-9]+), [a-z_]+, (?:seed|simul|value|array|matrix|state)\)")


def functions():
    with open(LIST) as f:
        return ROW.findall(f.read())


def seed_input(function, variant, rng):
    # The name and its NUL select the function; integer()'s mode byte 2
    # takes an int8, so the seed is `variant`; then bytes for the arguments.
    head = function.encode() + bytes([0, 2, variant])
    return head + bytes(rng.randrange(256) for _ in range(96))


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name in os.listdir(CORPUS):
        if not name.startswith("regress_"):
            os.remove(os.path.join(CORPUS, name))
    rng = random.Random(20261220)
    for function in functions():
        for variant in range(3):
            with open(os.path.join(CORPUS, f"{function}_{variant}"), "wb") as f:
                f.write(seed_input(function, variant, rng))


if __name__ == "__main__":
    main()
