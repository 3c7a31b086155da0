#!/usr/bin/env python3
"""One Monte Carlo experiment of 100 tasks on Dask's distributed scheduler,
whose result is bit for bit the same with any number of workers.

Each task draws from a stream of its own, derived from the experiment's root
entropy and the task's index (NumPy's SeedSequence tree), so that what it
draws does not depend on which worker runs it, in which process, or after
which other task:

    children = numpy.random.SeedSequence(ROOT).spawn(TASKS)
    rng = variates.default_rng(children[task])   # the task's stream, anywhere

The experiment estimates, for a bivariate normal of correlation 0.6 with
gamma-distributed scales, the probability that both coordinates exceed 1.

    python3 examples/python/dask_experiment.py [WORKERS ...]

prints the estimate for each number of workers (1, 2 and 4 by default) and
the bytes of the task results, the same for each. The cluster is local:
worker processes on this machine, talking over the loopback interface.
"""
import hashlib
import logging
import sys

import numpy as np

import variates

ROOT = 20261221
TASKS = 100
DRAWS = 20_000
COVARIANCE = [[1.0, 0.6], [0.6, 1.0]]


def task(seed_seq):
    """One task: the fraction of its draws in the corner, from its own stream."""
    rng = variates.default_rng(seed_seq)
    scales = rng.gamma(4.0, 0.25, size=DRAWS)
    points = rng.multivariate_normal([0.0, 0.0], COVARIANCE, size=DRAWS) * scales[:, None]
    return float(np.mean((points[:, 0] > 1.0) & (points[:, 1] > 1.0)))


def task_streams():
    return np.random.SeedSequence(ROOT).spawn(TASKS)


def run(workers):
    """The task results, in task order, computed by a local cluster of worker processes."""
    from distributed import Client, LocalCluster

    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None, silence_logs=logging.ERROR) as cluster, Client(cluster) as client:
        return np.array(client.gather(client.map(task, task_streams(), pure=False)))


def run_here():
    """The same task results, computed in this process one after another."""
    return np.array([task(seed_seq) for seed_seq in task_streams()])


def main(arguments):
    for workers in [int(a) for a in arguments] or [1, 2, 4]:
        results = run(workers)
        digest = hashlib.sha256(results.tobytes()).hexdigest()[:16]
        print(f"{workers} worker(s): estimate {results.mean():.6f}, results sha256 {digest}")


if __name__ == "__main__":
    main(sys.argv[1:])
