"""Times the Python package's calls against what they stand for: the median
of ROUNDS rounds, each timing a loop with timeit, in seconds per call, as
JSON on standard output.

- a scalar call, variates.normal() and a Generator's normal(), against
  NumPy's Generator.normal() and the legacy numpy.random.normal();
- the stream's swap: every call swaps its own stream in and out around its
  C calls, a fixed cost per call, measured as a call that draws nothing
  (standard_normal(size=0)) and set against fills of 10^4 and 10^5 normals;
- normal(loc=array) (parameters broadcast) against the same draws with
  scalar parameters, normal(0.0, 1.0, size=n);
- multivariate_normal(mean, factor=T) at d = 1000, one vector per call and
  100 per call, against the C call simul_mult_normal itself through ctypes.

usage: PYTHONPATH=build/release/python /usr/bin/python3 bench/python_calls.py
"""
import ctypes
import json
import statistics
import timeit

import numpy as np
import variates

ROUNDS = 7


def per_call(statement, number):
    """The median over the rounds of the time of one call, in seconds."""
    times = timeit.repeat(statement, number=number, repeat=ROUNDS)
    return statistics.median(times) / number


def scalar_calls():
    generator = np.random.default_rng(1)
    own = variates.default_rng(1)
    return {
        "variates.normal()": per_call(variates.normal, 200_000),
        "variates.Generator.normal()": per_call(own.normal, 200_000),
        "variates.random()": per_call(variates.random, 200_000),
        "Generator.normal()": per_call(generator.normal, 200_000),
        "Generator.random()": per_call(generator.random, 200_000),
        "numpy.random.normal()": per_call(np.random.normal, 200_000),
    }


def swap_costs():
    """The fixed cost of a call (argument reading, the result array and the
    stream's swap in and out), against fills of n normals."""
    nothing = per_call(lambda: variates.standard_normal(size=0), 100_000)
    costs = {"standard_normal(size=0), the fixed cost of a call": nothing}
    for n in (10_000, 100_000):
        fill = per_call(lambda n=n: variates.standard_normal(size=n), 20 if n > 10_000 else 200)
        costs[f"standard_normal(size={n})"] = fill
        costs[f"fixed cost / fill of {n}"] = nothing / fill
    return costs


def broadcast_calls(n=100_000):
    loc = np.zeros(n)
    broadcast = per_call(lambda: variates.normal(loc=loc), 20)
    scalar = per_call(lambda: variates.normal(0.0, 1.0, size=n), 20)
    return {
        f"normal(loc=zeros({n}))": broadcast,
        f"normal(0.0, 1.0, size={n})": scalar,
        "ratio": broadcast / scalar,
    }


def c_multivariate_normal(mean, factor):
    """One call of simul_mult_normal with the package's own copy of the library."""
    library = ctypes.CDLL("libvariates.so.0")
    call = library.simul_mult_normal
    call.restype = None
    call.argtypes = [ctypes.c_void_p] * 3 + [ctypes.c_int, ctypes.c_void_p]
    d = mean.size
    out, work = np.empty(d), np.empty(d)
    arguments = (out.ctypes.data, mean.ctypes.data, factor.ctypes.data, d, work.ctypes.data)

    def one_call(kept=(out, work)):  # kept: the arrays the pointers point into
        call(*arguments)

    return one_call


def multivariate_calls(d=1000):
    rng = np.random.default_rng(2)
    factor = np.tril(rng.uniform(0.1, 1.0, (d, d))) + d * np.eye(d)
    mean = rng.uniform(-1.0, 1.0, d)
    c_call = per_call(c_multivariate_normal(mean, factor), 200)
    one = per_call(lambda: variates.multivariate_normal(mean, factor=factor), 200)
    hundred = per_call(lambda: variates.multivariate_normal(mean, factor=factor, size=100), 4) / 100
    return {
        "C simul_mult_normal, d = 1000": c_call,
        "multivariate_normal(mean, factor=T), one vector": one,
        "multivariate_normal(mean, factor=T, size=100), per vector": hundred,
        "ratio, one vector": one / c_call,
        "ratio, per vector of 100": hundred / c_call,
    }


def main():
    print(json.dumps({
        "scalar": scalar_calls(),
        "swap": swap_costs(),
        "broadcast": broadcast_calls(),
        "multivariate_normal": multivariate_calls(),
        "numpy_version": np.__version__,
    }, indent=2))


if __name__ == "__main__":
    main()
