"""One experiment on Dask's distributed scheduler (examples/python/
dask_experiment.py): bit for bit the same result with 1, 2 and 4 worker
processes, and the same as the tasks run here in order, because each task
draws from its own derived stream."""

import os
import sys
from pathlib import Path

import pytest

pytest.importorskip("distributed", reason="Dask's distributed scheduler (Debian's python3-distributed) is absent")

EXAMPLES = Path(__file__).resolve().parents[2] / "examples" / "python"


@pytest.fixture
def experiment(monkeypatch):
    # The worker processes import the example's module by name, as this one does.
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join([str(EXAMPLES), os.environ.get("PYTHONPATH", "")]))
    monkeypatch.syspath_prepend(str(EXAMPLES))
    import dask_experiment
    return dask_experiment


def test_a_dask_experiment_gives_the_same_bits_with_any_number_of_workers(experiment):
    here = experiment.run_here()
    assert len(set(here.tolist())) > 50, "the tasks do not draw streams of their own"
    for workers in (1, 2, 4):
        assert experiment.run(workers).tobytes() == here.tobytes(), f"{workers} workers"
