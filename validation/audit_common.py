"""What the audit's sections share: their seeds, the size of a run, how a
figure is pooled over the seeds, and how it is printed."""

import math
import zlib

import numpy as np
from scipy import stats

SEEDS = 5  # each case is measured on this many seeds of its own
EFFECT_Z = 5.0  # a pooled |z| from here on is printed in bold: an effect, not noise among the audit's tests
GENERATORS = ("glibc", "control", "shim")  # the rand() of each measuring process
GENERATOR_NAMES = {"glibc": "glibc rand()", "control": "SplitMix64 control", "shim": "PCG32 shim"}


class Run:
    """The size of a run: every count of draws is multiplied by `scale`
    (1 for the full audit, 0.1 for --quick)."""

    scale = 1.0

    @classmethod
    def draws(cls, n):
        return max(1000, int(n * cls.scale))


def seeds_for(label):
    """The audit's seeds for a case: its own, and not the validation's."""
    return [zlib.crc32(f"audit {label} {k}".encode()) & 0x7FFFFFFF for k in range(SEEDS)]


def over_seeds(estimates, errors):
    """An estimate pooled over seeds of equal size, the mean of theirs, and
    its standard error: (estimate, standard error, z)."""
    estimates, errors = np.asarray(estimates, float), np.asarray(errors, float)
    estimate = float(estimates.mean(axis=0)) if estimates.ndim == 1 else estimates.mean(axis=0)
    error = np.sqrt(np.sum(errors ** 2, axis=0)) / errors.shape[0]
    return estimate, error, estimate / error


def pooled_z(z_scores):
    """z-scores of equal-size seeds, pooled."""
    z = np.asarray(z_scores, float)
    return z.sum(axis=0) / math.sqrt(z.shape[0])


def two_sided(z):
    return float(2 * stats.norm.sf(abs(z)))


def bonferroni(p, tests):
    return min(1.0, p * tests)


def figure(estimate, error, percent=False, digits=2):
    """estimate ± standard error, in per cent if asked."""
    unit, factor = ("%", 100.0) if percent else ("", 1.0)
    return f"{factor * estimate:+.{digits}f} ± {factor * error:.{digits}f}{unit}"


def zs(z):
    """A z-score, in bold where it is an effect."""
    text = f"{z:+.1f}"
    return f"**{text}**" if abs(z) >= EFFECT_Z else text


def with_z(estimate, error, percent=False, digits=2):
    return f"{figure(estimate, error, percent, digits)} ({zs(estimate / error)})"


def p_text(p):
    return "0" if p == 0 else (f"{p:.2g}" if p < 0.01 else f"{p:.2f}")


def table(head, rows):
    """A markdown table: the head's cells, then one row per list of cells;
    the first column left, the others right aligned."""
    lines = ["| " + " | ".join(head) + " |", "|---|" + "---:|" * (len(head) - 1)]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    print("\n".join(lines) + "\n")


def draws_cell(case):
    return f"{SEEDS} x {case['draws']:,}"


def section(title, intro, head, runs, row):
    """Prints a section: its title, what it shows, and a table with a row
    per case; row(cases) gives the cells from the case as each generator
    measured it, glibc's first. head: the columns, where "{name}" in a cell
    stands for every generator after glibc in turn."""
    print(f"## {title}\n")
    print(intro + "\n")
    others = list(runs)[1:]
    columns = [column for cell in head
               for column in ([cell.format(name=n) for n in others] if "{name}" in cell else [cell])]
    table(columns, [row(cases) for cases in zip(*runs.values())])
