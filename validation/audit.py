"""The figures of docs/statistics.md, printed as its tables:

    PYTHONPATH=build/release/python /usr/bin/python3 validation/audit.py [--quick]

Every measured case runs on 5 seeds of the audit's own (the validation
suite uses others) and is pooled over them with its standard error, in
three processes at once, one per rand(): the C library's; the lag-free
SplitMix64 control (build/release/validation/control/libvariates-control.so,
built with the tests), which shows whether an effect is glibc's or the
method's; and the PCG32 shim (build/release/shim/libvariates-pcg.so). The
measured sections:

- marginal laws: the mean, variance and third central moment of the
  variates made from many numbers of the stream; the beta with a shape
  below 1 (Kolmogorov-Smirnov); the discrete uniform's granularity in draws;
- joint laws: the serial correlation of one generator's variates by lag;
  two generators called in turn; two positions of one permutation or
  sample; the covariances of a multivariate normal's entries by dimension;
  the entries of a Wishart matrix by normals per matrix; the means of an
  inverse Wishart matrix's entries;
- nearby seeds: the streams of seeds s and s + gap, and of derived streams
  with the spawn keys k and k + 1, draw position by draw position.

The exact sections follow in this process: the discrete uniform's
probabilities, by enumerating every number of the uniform source; the
largest values, from its extremes; glibc's seeds 0 and 1; the Wishart
degrees of freedom.

The full run takes about eleven minutes (three processes, one core each);
--quick draws a tenth, for a look in a minute and a half (its standard
errors are three times as large). --only SECTION,... measures some sections
alone, and prints no exact section. The draws depend on the order of the
cases (the normal pair cache carries over from one to the next): the
figures of docs/statistics.md are those of the whole run.
"""

import argparse
import json
import os
import subprocess
import sys
import time
from pathlib import Path

import audit_exact
import audit_joint
import audit_laws
import audit_seeds
from audit_common import GENERATOR_NAMES, GENERATORS, Run
from checks import RAND

# name: (measure(generator), show(runs)), run in this order
SECTIONS = {
    "moments": (lambda g: audit_laws.measure_moments(), audit_laws.show_moments),
    "beta": (lambda g: audit_laws.measure_beta(), audit_laws.show_beta),
    "granularity": (lambda g: audit_laws.measure_granularity(), audit_laws.show_granularity),
    "serial": (lambda g: audit_joint.measure_serial(), audit_joint.show_serial),
    "alternation": (lambda g: audit_joint.measure_alternation(), audit_joint.show_alternation),
    "arrangements": (lambda g: audit_joint.measure_arrangements(), audit_joint.show_arrangements),
    "normal covariance": (lambda g: audit_joint.measure_normal_covariance(),
                          audit_joint.show_normal_covariance),
    "wishart": (lambda g: audit_joint.measure_wishart(), audit_joint.show_wishart),
    "inverse wishart": (lambda g: audit_joint.measure_inverse_wishart(), audit_joint.show_inverse_wishart),
    "seeds": (audit_seeds.measure_seeds, audit_seeds.show_seeds),
}


def measure(generator, sections):
    """The measured sections on this process's rand(): JSON on standard output."""
    results = {"rand": RAND}
    for name in sections:
        started = time.time()
        results[name] = SECTIONS[name][0](generator)
        print(f"  {generator}: {name} in {time.time() - started:.0f} s", file=sys.stderr, flush=True)
    print(json.dumps(results))


def measured(preloads, arguments):
    """The measured sections in one process per generator, all at once."""
    runs = {}
    for generator in GENERATORS:
        env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
        if preloads[generator]:
            if not preloads[generator].is_file():
                sys.exit(f"audit: {preloads[generator]} is missing; build the release preset first")
            env["LD_PRELOAD"] = str(preloads[generator])
        runs[generator] = subprocess.Popen([sys.executable, __file__, "--measure", generator, *arguments],
                                           env=env, stdout=subprocess.PIPE, text=True)
    results = {}
    for generator, run in runs.items():
        output = run.communicate()[0]
        if run.returncode != 0:
            sys.exit(f"audit: the {generator} process failed ({run.returncode})")
        results[generator] = json.loads(output)
    return results


def main():
    root = Path(__file__).resolve().parents[1]
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true", help="a tenth of the draws")
    parser.add_argument("--only", help="the measured sections to run, by name, comma-separated")
    parser.add_argument("--shim", type=Path, default=root / "build/release/shim/libvariates-pcg.so")
    parser.add_argument("--control", type=Path,
                        default=root / "build/release/validation/control/libvariates-control.so")
    parser.add_argument("--measure", choices=GENERATORS, help=argparse.SUPPRESS)
    args = parser.parse_args()
    sections = args.only.split(",") if args.only else list(SECTIONS)
    unknown = [name for name in sections if name not in SECTIONS]
    if unknown:
        parser.error(f"no section {', '.join(unknown)}; the sections: {', '.join(SECTIONS)}")
    if args.quick:
        Run.scale = 0.1
    if args.measure:
        measure(args.measure, sections)
        return
    started = time.time()
    arguments = (["--quick"] if args.quick else []) + ["--only", ",".join(sections)]
    results = measured({"glibc": None, "control": args.control, "shim": args.shim}, arguments)
    print("# The audit's figures" + (" (--quick: a tenth of the draws)" if args.quick else "") + "\n")
    for generator, result in results.items():
        print(f"- {GENERATOR_NAMES[generator]}: rand() from {Path(result['rand']).name}")
    print()
    for name in sections:
        SECTIONS[name][1]({GENERATOR_NAMES[g]: results[g][name] for g in GENERATORS})
    if not args.only:
        audit_exact.print_granularity()
        audit_exact.print_largest()
        audit_exact.print_seeds()
        audit_exact.print_wishart()
    print(f"audit: {time.time() - started:.0f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
