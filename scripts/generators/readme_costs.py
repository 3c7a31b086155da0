"""The costs the README quotes, read from docs/performance.md, which
scripts/bench.sh writes, so that the README cannot keep an old figure."""
import os
import re

from variates_table import ROOT

REPEATED_BINOMIAL = re.compile(r"^- Repeated `simul_binomial\(n=1000, p=0\.5\)` against GSL's BTPE on the same "
                               r"`rand\(\)` source: ([0-9.]+) ns against ([0-9.]+) ns", re.M)


def binomial_sentence(table):
    report = open(os.path.join(ROOT, "docs", "performance.md")).read()
    match = REPEATED_BINOMIAL.search(report)
    if not match:
        raise SystemExit("docs/performance.md has no line on the repeated binomial(1000, 0.5)")
    ours, peer = match.groups()
    return (f"thread-local storage, so that repeated `binomial(1000, 0.5)` costs {ours} ns\n"
            f"against {peer} ns for GSL's BTPE on the same `rand()`\n"
            "([docs/performance.md](docs/performance.md)).\n")
