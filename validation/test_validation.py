"""Every check of the catalogue as a test: each draws from a fixed seed and
passes when the exact distribution is not rejected at level ALPHA. A check
says what it guards against."""

import pytest

from catalogue import CHECKS
from checks import ALPHA, PLATFORM_RAND
from conftest import RESULTS


def marked(check):
    """A check that fails for a known fault of the C library's rand() is
    expected to fail on it, strictly: once it passes there, the mark must go.
    With another rand() preloaded it must pass like every other check."""
    if check.known_fault and PLATFORM_RAND:
        return pytest.param(check, marks=pytest.mark.xfail(reason=check.known_fault, strict=True))
    return check


@pytest.mark.parametrize("check", [marked(c) for c in CHECKS], ids=[c.name for c in CHECKS])
def test_agrees_with_the_exact_distribution(check):
    result = RESULTS[check.name] = check.run()
    details = "\n".join(f"  {what}: {value:.6g} (p = {p:.3g})" for what, value, p in result.rows)
    assert result.p_value >= ALPHA, (
        f"{check.name}: {result.test} p = {result.p_value:.3g} over {result.draws} draws; "
        f"guards against {check.guards}\n{details}")
