#!/usr/bin/env python3
"""Writes the seed corpus: for each of the 45 functions, a few inputs that
select it with small seeds and plain argument bytes. Run from the repository
root: python3 fuzz/make_corpus.py (it rewrites the f* seeds in fuzz/corpus/ and
keeps the regress_* inputs, each a case the fuzzer once found)."""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
FUNCTIONS = 45


def seed_input(function, variant, rng):
    # integer(): mode byte 2 takes an int8, so the seed is `variant`;
    # then the function byte, then bytes for the arguments.
    head = bytes([2, variant, function])
    return head + bytes(rng.randrange(256) for _ in range(96))


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name in os.listdir(CORPUS):
        if name.startswith("f"):
            os.remove(os.path.join(CORPUS, name))
    rng = random.Random(20261220)
    for function in range(FUNCTIONS):
        for variant in range(3):
            path = os.path.join(CORPUS, f"f{function:02d}_{variant}")
            with open(path, "wb") as f:
                f.write(seed_input(function, variant, rng))


if __name__ == "__main__":
    main()
