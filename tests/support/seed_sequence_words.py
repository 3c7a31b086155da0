"""Prints NumPy's SeedSequence words, the reference for derived states.

    python3 seed_sequence_words.py N ENTROPY/KEY ...

ENTROPY and KEY are comma-separated 32-bit words (KEY may be empty); for each
case one line of the N words of
numpy.random.SeedSequence(entropy, spawn_key=key).generate_state(N)."""
import sys

import numpy as np


def words(text):
    return [int(word) for word in text.split(",") if word]


def main():
    n_words = int(sys.argv[1])
    for case in sys.argv[2:]:
        entropy, key = case.split("/")
        sequence = np.random.SeedSequence(np.array(words(entropy), dtype=np.uint32),
                                          spawn_key=tuple(words(key)))
        print(" ".join(str(word) for word in sequence.generate_state(n_words, np.uint32)))


if __name__ == "__main__":
    main()
