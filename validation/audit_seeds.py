"""The audit's measurements of nearby seeds: the streams of seeds s and
s + gap over many s, and those derived from one root with the spawn keys
k and k + 1, compared draw position by draw position."""

import numpy as np
from scipy import stats

from audit_common import EFFECT_Z, SEEDS, Run, p_text, pooled_z, seeds_for, table, zs
from dependence import (
    derived_streams, die_agreement, difference_chi_squares, mean_correlation, position_correlations,
    seeded_streams,
)

STREAMS = 20_000  # per block of seeds; each case pools SEEDS blocks
DRAWS = 1000  # per stream
EARLY = 100  # the first positions, shown one by one
LATE = slice(300, 1000)  # draws 301 to 1000, shown together
GAPS = (1, 2, 7, 100, 12345)
CELLS = 64
FAR_GAP = 7  # gaps above it are drawn as a second set of streams


def first_seeds():
    """Five blocks of consecutive seeds, away from 0 (glibc's seed 0 is its
    seed 1) and from the top of the int range."""
    return [1 + seed % (2 ** 31 - 10 ** 6) for seed in seeds_for("nearby seeds")]


def block_figures(a, b):
    """The figures of the streams a against the streams b of one block."""
    share, agreement_z = die_agreement(a, b)
    r, error = position_correlations(a, b)
    mean_r, mean_error = mean_correlation(a, b)
    return {"agreement": share, "agreement_z": agreement_z, "correlation": r, "correlation_z": r / error,
            "late_chi": float(difference_chi_squares(a[:, LATE], b[:, LATE], CELLS).sum()),
            "mean_z": mean_r / mean_error}


def pooled_figures(label, count, blocks):
    """The figures of a case pooled over its blocks, as the table shows them."""
    agreement = np.mean([b["agreement"] for b in blocks], axis=0)
    agreement_z = pooled_z([b["agreement_z"] for b in blocks])
    correlation = np.mean([b["correlation"] for b in blocks], axis=0)
    correlation_z = pooled_z([b["correlation_z"] for b in blocks])
    late_df = (CELLS - 1) * (LATE.stop - LATE.start) * len(blocks)
    early_z = np.abs(agreement_z[:EARLY])
    strongest = int(np.argmax(early_z))
    strongest_r = int(np.argmax(np.abs(correlation[:EARLY])))
    return {
        "label": label, "streams": count,
        "agreement_3": float(agreement[2]), "agreement_11": float(agreement[10]),
        "agreement_max": [strongest + 1, float(agreement[strongest]), float(agreement_z[strongest])],
        "agreement_beyond": int(np.sum(early_z >= EFFECT_Z)),
        "agreement_last": int(np.max(np.nonzero(early_z >= EFFECT_Z)[0], initial=-1)) + 1,
        "correlation_max": [strongest_r + 1, float(correlation[strongest_r]),
                            float(correlation_z[strongest_r])],
        "late_p": float(stats.chi2.sf(sum(b["late_chi"] for b in blocks), late_df)),
        "late_agreement_p": float(stats.chi2.sf(np.sum(agreement_z[LATE] ** 2), LATE.stop - LATE.start)),
        "mean_z": float(pooled_z([b["mean_z"] for b in blocks])),
    }


def measure_seeds(generator):
    """One block at a time, so that only two sets of streams are held."""
    count = Run.draws(STREAMS)
    by_gap = {gap: [] for gap in GAPS}
    for first in first_seeds():
        near = seeded_streams(first, count + FAR_GAP, DRAWS)
        for gap in GAPS:
            far = near[gap:gap + count] if gap <= FAR_GAP else seeded_streams(first + gap, count, DRAWS)
            by_gap[gap].append(block_figures(near[:count], far))
    results = [pooled_figures(f"seeds s, s + {gap}", count, blocks) for gap, blocks in by_gap.items()]
    if generator != "control":  # the state functions reach glibc's generator or the shim, not the control
        blocks = []
        for root in seeds_for("derived streams"):
            rows = derived_streams(root, count + 1, DRAWS)
            blocks.append(block_figures(rows[:-1], rows[1:]))
        results.append(pooled_figures("derived, keys k, k + 1", count, blocks))
    return results


def show_seeds(runs):
    print("## Nearby seeds: the streams of seeds s and s + gap, draw by draw\n")
    print(f"5 blocks of consecutive seeds (or spawn keys of one root), {DRAWS} uniforms each. Die face "
          f"floor(6 u) + 1: the share of the pairs that agree (1/6 if unrelated), at draws 3 and 11 and at "
          f"the strongest of the first {EARLY} (z); the draws of the first {EARLY} beyond |z| {EFFECT_Z:g} "
          f"and the last of them; the strongest correlation of the uniforms over the pairs; over draws 301 "
          f"to 1000, the p of the differences (u' - u) mod 1 in {CELLS} cells and of the agreement; the "
          f"correlation of the means of the first 10 uniforms (z).\n")
    head = ["streams", "pairs", "agreement at 3, 11", "strongest agreement: draw, share (z)",
            f"beyond \\|z\\| {EFFECT_Z:g}, last", "strongest correlation: draw, r (z)",
            "301-1000: differences p, agreement p", "means of 10 (z)"]
    for name, cases in runs.items():
        print(f"### {name}\n")
        table(head, [seeds_row(c) for c in cases])


def seeds_row(c):
    draw, share, z = c["agreement_max"]
    where, r, rz = c["correlation_max"]
    return [c["label"], f"{SEEDS} x {c['streams']:,}", f"{c['agreement_3']:.3f}, {c['agreement_11']:.3f}",
            f"{draw}: {share:.3f} ({zs(z)})", f"{c['agreement_beyond']}, {c['agreement_last']}",
            f"{where}: {r:+.3f} ({zs(rz)})", f"{p_text(c['late_p'])}, {p_text(c['late_agreement_p'])}",
            zs(c["mean_z"])]
