"""Inputs that must not bring the interpreter down, fills that Ctrl-C must
stop, and the inverse Wishart's failure reported without a word on
standard output. The crash cases run in a child interpreter, so that a
crash fails the test instead of ending the run."""

import os
import signal
import subprocess
import sys
import textwrap
import time

import numpy as np
import pytest

import variates

PACKAGE_PATH = os.path.dirname(os.path.dirname(variates.__file__))


def child(code, **kwargs):
    """A Python process that imports this build of the package."""
    env = dict(os.environ, PYTHONPATH=PACKAGE_PATH)
    return subprocess.Popen([sys.executable, "-c", textwrap.dedent(code)], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, **kwargs)


# Each call needs far more memory than the child's 1 GiB address-space cap
# allows: a copy of a broadcast view, a factor, or the result.
CAPPED_CALLS = {
    "discrete of a broadcast view": "variates.discrete(np.broadcast_to(0.5, (10**10,)))",
    "discrete of a long view, copied": "variates.discrete(np.broadcast_to(0.5, (2**30,)))",
    "normal of a huge size": "variates.normal(size=10**10)",
    "normal of a broadcast parameter": "variates.normal(np.broadcast_to(0.0, (10**10,)))",
    "multivariate normal, covariance": "variates.multivariate_normal(None, np.broadcast_to(1.0, (40000, 40000)))",
    "multivariate normal, factor": "variates.multivariate_normal(np.zeros(40000), factor=np.eye(40000))",
    "wishart": "variates.wishart(40000, np.broadcast_to(1.0, (40000, 40000)))",
    "wishart factor": "variates.wishart_factor(20000, scale_factor=np.broadcast_to(1.0, (20000, 20000)))",
    "wishart, many matrices": "variates.wishart(3, np.eye(3), size=10**9)",
    "large design": "variates.large_lhs_design(100000, 100000)",
}


@pytest.mark.parametrize("call", CAPPED_CALLS.values(), ids=CAPPED_CALLS.keys())
def test_allocation_failures_raise(call):
    process = child(f"""
        import resource
        import numpy as np
        import variates
        resource.setrlimit(resource.RLIMIT_AS, (2**30, 2**30))
        try:
            {call}
        except (MemoryError, ValueError) as error:
            print(type(error).__name__)
        """)
    out, err = process.communicate(timeout=60)
    assert process.returncode == 0, err
    assert out.strip() in ("MemoryError", "ValueError"), (out, err)


LONG_FILLS = {
    "binomial": "variates.binomial(1000, 0.5, size=30_000_000)",
    "chisquare, one slow variate after another": "variates.chisquare(100000, size=100000)",
    "reservoir samples of a large population": "variates.reservoir_sample(10**6, 1, size=20000)",
    "reservoir samples of a quarter second each": "variates.reservoir_sample(2**26, 1, size=256)",
    "wishart matrices": "variates.wishart(60, np.eye(60), size=20000)",
    "inverse wishart matrices": "variates.inverse_wishart(60, np.eye(60), size=20000)",
}


@pytest.mark.parametrize("call", LONG_FILLS.values(), ids=LONG_FILLS.keys())
def test_ctrl_c_stops_a_long_fill(call):
    """Each fill takes a minute or more; SIGINT must end it within a few
    seconds as KeyboardInterrupt."""
    process = child(f"""
        import signal
        import numpy as np
        import variates
        signal.signal(signal.SIGINT, signal.default_int_handler)  # also when started with SIGINT ignored
        print("drawing", flush=True)
        try:
            {call}
            print("finished")
        except KeyboardInterrupt:
            print("interrupted")
        """)
    assert process.stdout.readline() == "drawing\n"
    time.sleep(0.5)
    process.send_signal(signal.SIGINT)
    sent = time.monotonic()
    out, err = process.communicate(timeout=60)
    waited = time.monotonic() - sent
    assert out == "interrupted\n", err
    assert waited < 5.0, f"KeyboardInterrupt came {waited:.1f} s after SIGINT"


# A scale factor so close to singular that the inverse of some Wishart
# matrices drawn with it cannot be factored.
NEAR_SINGULAR = np.array([[1.0, 0.0], [1.0, 1e-16]])


def test_a_failed_inverse_wishart_raises_linalgerror_silently(capfd):
    with pytest.raises(np.linalg.LinAlgError):
        variates.inverse_wishart(3, scale_factor=NEAR_SINGULAR, size=1000)
    assert capfd.readouterr().out == ""
    variates.seed(1)
    assert variates.inverse_wishart(3, np.eye(2)).shape == (2, 2)  # standard output restored
    print("still printing")
    assert capfd.readouterr().out == "still printing\n"


def test_inverse_wishart_keeps_working_without_standard_output():
    process = child("""
        import os
        import numpy as np
        import variates
        os.close(1)
        variates.inverse_wishart(4, np.eye(3), size=10)
        try:
            variates.inverse_wishart(3, scale_factor=np.array([[1.0, 0.0], [1.0, 1e-16]]), size=1000)
        except np.linalg.LinAlgError:
            os.write(2, b"LinAlgError")
        """)
    out, err = process.communicate(timeout=60)
    assert (process.returncode, err) == (0, "LinAlgError")
