"""Compares the timings of two runs of scripts/bench.sh, case by case.

usage: bench_compare.py RAW_A RAW_B [LIMIT]

RAW_A and RAW_B are copies of build/release/bench-report, each taken after
its run (the next run empties it). Prints every timed case, of the library
or a peer, whose median in B is more than LIMIT (default 1.1) times its
median in A or less than A over LIMIT, then how many agree. This is how a
--quick run is checked against a full one.
"""
import sys

from bench_report import all_timing_runs, medians


def round_runs(raw):
    """Program or program@variant -> the paths of its rounds (not the runs
    compared with an earlier library)."""
    return {tag: paths for tag, paths in all_timing_runs(raw).items()
            if "@before" not in tag and "@after" not in tag}


def main():
    first, second = round_runs(sys.argv[1]), round_runs(sys.argv[2])
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 1.1
    compared, apart = 0, []
    for tag in sorted(first.keys() & second.keys()):
        a, b = medians(first[tag]), medians(second[tag])
        for case in sorted(a.keys() & b.keys()):
            compared += 1
            r = b[case] / a[case]
            if not 1.0 / limit <= r <= limit:
                apart.append((tag, case, a[case], b[case], r))
    for tag, case, t_a, t_b, r in apart:
        print("%s  %s: %.1f ns, then %.1f ns (%.2f)" % (tag, case, t_a, t_b, r))
    print("%d of %d cases within a factor %.2f" % (compared - len(apart), compared, limit))


if __name__ == "__main__":
    main()
