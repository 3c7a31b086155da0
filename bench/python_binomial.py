"""Times variates.binomial(1000, 0.5, size=10**6) against NumPy's legacy
RandomState.binomial with the same arguments: the best of five runs each,
in seconds, as JSON on standard output.

usage: PYTHONPATH=build/release/python /usr/bin/python3 bench/python_binomial.py
"""
import json
import time

import numpy as np
import variates

RUNS = 5


def best_of(draw):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        draw()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    legacy = np.random.RandomState(1)
    print(json.dumps({
        "call": "binomial(1000, 0.5, size=10**6)",
        "variates": best_of(lambda: variates.binomial(1000, 0.5, size=10**6)),
        "numpy": best_of(lambda: legacy.binomial(1000, 0.5, size=10**6)),
        "numpy_version": np.__version__,
    }))


if __name__ == "__main__":
    main()
