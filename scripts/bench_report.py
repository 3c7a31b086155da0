"""Writes docs/performance.md and its plots from a run of scripts/bench.sh.

usage: bench_report.py RAW_DIR DOCS_DIR [TABLE]

TABLE is the function list as the build writes it out (default
build/release/variates-table.json).

RAW_DIR holds, per suite program P: P.list.json (the rows), P.time.R.json
for each round R (or P@reference.time.R.json and P@openblas.time.R.json;
Google Benchmark, every repetition),
P.calls.json (calls per case, counting build), callgrind/P.* (one dump per
case) and machine.txt.
"""
import functools
import glob
import json
import math
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import variates_table  # noqa: E402

SAME_SOURCE = ["gsl", "std", "boost"]
NATIVE = ["gsl.mt19937", "std.mt19937", "boost.mt19937"]
PEER_TITLES = {"gsl": "GSL", "std": "`<random>`", "boost": "Boost"}
MATHS = ["rand", "srand", "log", "exp", "sqrt", "pow", "tan", "floor"]
BLAS = ["cblas_dtrmm", "cblas_dsyrk", "cblas_dtrsm", "dpotrf_"]
KERNEL_BATCH = 256
TARGET = 1.15
# Identical cases move by up to this factor from one run to the next on a
# shared machine.
NOISE = 1.15



def load_json(path):
    with open(path) as f:
        return json.load(f)


def medians(paths):
    """Benchmark name -> median CPU time in ns over the repetitions of all
    the runs in paths (the rounds of one program and variant)."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    times = {}
    for path in paths:
        for b in load_json(path)["benchmarks"]:
            if b.get("run_type") == "iteration":
                times.setdefault(b["run_name"], []).append(b["cpu_time"] * scale[b["time_unit"]])
    return {name: statistics.median(ts) for name, ts in times.items()}


def all_timing_runs(raw):
    """Tag ("P" or "P@variant", of any program) -> the paths of its rounds."""
    runs = {}
    for path in glob.glob(os.path.join(raw, "*.time.*.json")):
        runs.setdefault(os.path.basename(path).split(".time.")[0], []).append(path)
    return runs


def timing_runs(raw, name):
    """Tag ("P" or "P@variant") of program name -> the paths of its rounds."""
    return {tag: paths for tag, paths in all_timing_runs(raw).items()
            if tag == name or tag.startswith(name + "@")}


def instructions(raw, program):
    """Case name -> instructions per call, from the callgrind dumps."""
    out = {}
    for path in glob.glob(os.path.join(raw, "callgrind", program + ".*")):
        trigger, total = None, None
        with open(path) as f:
            for line in f:
                if line.startswith("desc: Trigger: Client Request: "):
                    trigger = line.split(": ", 3)[3].strip()
                elif line.startswith("totals:") or line.startswith("summary:"):
                    total = int(line.split()[1])
        match = re.match(r"(.*) #(\d+)$", trigger or "")
        if match and total is not None:
            out[match.group(1)] = total / int(match.group(2))
    return out


class Program:
    def __init__(self, raw, name):
        self.name = name
        self.rows = load_json(os.path.join(raw, name + ".list.json"))
        calls = os.path.join(raw, name + ".calls.json")
        self.calls = load_json(calls) if os.path.exists(calls) else {}
        self.instructions = instructions(raw, name)
        self.times = {}  # variant ("" or "reference", "openblas") -> medians
        self.blas = {}  # variant -> the CBLAS library the run bound to
        # "before" and "after": the earlier library and this one, timed one
        # after the other (scripts/bench.sh with VARIATES_BENCH_BEFORE).
        self.compared = {}
        for tag, paths in timing_runs(raw, name).items():
            variant = tag.split("@", 1)[1] if "@" in tag else ""
            if variant.startswith(("before", "after")):
                # before.1, after.1, after.2, before.2: the mean of the two
                # runs of each cancels a load that rises or falls steadily.
                side = variant.split(".")[0]
                for key, t in medians(paths).items():
                    self.compared.setdefault(side, {}).setdefault(key, []).append(t)
                continue
            self.times[variant] = medians(paths)
            self.blas[variant] = load_json(paths[0])["context"].get("blas", "")
        self.instructions_before = instructions(raw, name + "@before")

    def unit(self, variant, key):
        return self.times[variant].get("unit(%s)/ours" % key)

    def floor(self, variant, row):
        """The floor of a row in ns, with its parts, or None."""
        counts = self.calls.get(row["name"] + "/ours")
        if counts is None:
            return None, []
        call = self.unit(variant, "call")
        if call is None:
            return None, []
        total, parts = call, ["1 call"]
        for symbol, per_call in counts.items():
            if symbol in MATHS:
                cost = self.unit(variant, symbol)
            elif symbol in BLAS:
                cost = self.unit(variant, "%s@%d" % (symbol, row["blas"]))
            else:
                continue
            if cost is None:
                return None, []
            total += per_call * cost
            parts.append("%s %s" % (number(per_call), symbol))
        for kernel, steps in row["steps"].items():
            cost = self.unit(variant, "step:" + kernel)
            if cost is None:
                return None, []
            total += steps * cost / KERNEL_BATCH
            parts.append("%s %s steps" % (number(steps), kernel))
        return total, parts


def number(x):
    if x == 0:
        return "0"
    if abs(x) >= 100:
        return "%.0f" % x
    if abs(x) >= 10:
        return "%.1f" % x
    return "%.3g" % x


def ns(t):
    """A table cell: ns, or µs and ms where marked."""
    if t is None:
        return "—"
    if t >= 1e6:
        return "%.2f ms" % (t / 1e6)
    if t >= 1e4:
        return "%.1f µs" % (t / 1e3)
    return "%.1f" % t if t < 100 else "%.0f" % t


def timed(t):
    """A time in running text, always with its unit."""
    cell = ns(t)
    return cell if cell == "—" or cell.endswith("s") else cell + " ns"


def ratio(a, b):
    if a is None or b is None or b <= 0:
        return None
    return a / b


def fmt_ratio(r):
    return "—" if r is None else "%.2f" % r


def row_results(program, variant, row):
    times = program.times[variant]
    name = row["name"]
    ours = times.get(name + "/ours")
    floor, parts = program.floor(variant, row)
    peers = {who: times.get(name + "/" + who) for who in SAME_SOURCE + NATIVE}
    like = [(peers[w], w) for w in SAME_SOURCE if peers[w] is not None and w not in row["context"]]
    best = min(like) if like else (None, None)
    return {
        "row": row, "ours": ours, "floor": floor, "parts": parts, "peers": peers,
        "best": best, "to_floor": ratio(ours, floor), "to_best": ratio(ours, best[0]),
        # callgrind runs with the reference BLAS only
        "instructions": None if variant == "openblas" else program.instructions.get(name + "/ours"),
        "rand": program.calls.get(name + "/ours", {}).get("rand"),
        "best_rand": program.calls.get(name + "/" + str(best[1]), {}).get("rand"),
    }


def peer_cell(result, who):
    t = result["peers"][who]
    if t is not None:
        return ns(t)
    base = who.split(".")[0]
    return "n/a" if base in result["row"]["lacks"] else "—"


def table(results):
    lines = [
        "| Function | Arguments | ours | floor | ours/floor | GSL | `<random>` | Boost "
        "| ours/best peer | GSL mt | `<random>` mt | Boost mt | instr/call | rand()/call |",
        "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|",
    ]
    for r in results:
        row = r["row"]
        cells = [
            "`%s`" % row["fn"], row["label"] or "", ns(r["ours"]), ns(r["floor"]),
            fmt_ratio(r["to_floor"]),
        ]
        cells += [peer_cell(r, w) for w in SAME_SOURCE]
        cells.append(fmt_ratio(r["to_best"]))
        cells += [peer_cell(r, w) for w in NATIVE]
        cells.append("—" if r["instructions"] is None else "%.0f" % r["instructions"])
        cells.append("—" if r["rand"] is None else number(r["rand"]))
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def plot_series(plot, entries, path):
    """entries: list of (variant label, program, variant, rows) on one plot."""
    fig, ax = plt.subplots(figsize=(7, 4.2))
    styles = {"ours": ("ours", "-", "o", "C0"), "floor": ("floor", ":", None, "k")}
    for i, who in enumerate(SAME_SOURCE):
        styles[who] = (PEER_TITLES[who].strip("`") + " on rand()",
                       "-", "s", "C%d" % (i + 1))
        styles[NATIVE[i]] = (styles[who][0].replace("on rand()", "mt19937"), "--", "x",
                             "C%d" % (i + 1))
    for label, program, variant, rows in entries:
        rows = sorted(rows, key=lambda row: row["x"])
        xs = [row["x"] for row in rows]
        times = program.times[variant]
        suffix = " (%s)" % label if label else ""
        lines = {"ours": [times.get(row["name"] + "/ours") for row in rows],
                 "floor": [program.floor(variant, row)[0] for row in rows]}
        for who in SAME_SOURCE + NATIVE:
            lines[who] = [times.get(row["name"] + "/" + who) for row in rows]
        for who, ys in lines.items():
            points = [(x, y) for x, y in zip(xs, ys) if y is not None and y > 0]
            if not points:
                continue
            name, style, marker, colour = styles[who]
            if label == "OpenBLAS":
                style = "-." if who != "floor" else (0, (1, 3))
            ax.plot([p[0] for p in points], [p[1] for p in points], linestyle=style,
                    marker=marker, color=colour, label=name + suffix, linewidth=1.2, markersize=4)
    ax.set_xscale("log")
    ax.set_yscale("log")
    ax.set_xlabel(plot)
    ax.set_ylabel("ns per call")
    ax.set_title(plot)
    ax.grid(True, which="both", alpha=0.3)
    ax.legend(fontsize=7, ncol=2)
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)


# The function list the report reads: main() sets it from its arguments.
TABLE = variates_table.DEFAULT


@functools.cache
def function_list():
    """(name, family, kind) of every exported function, in the header's order."""
    return [(f["name"], f["family"], f["kind"]) for f in variates_table.load(TABLE)["functions"]]


def exported_functions():
    return [name for name, _, _ in function_list()]


@functools.cache
def value_forms():
    """Each value form and its simul form, the row before it in the list."""
    rows = function_list()
    return {name: rows[i - 1][0] for i, (name, _, kind) in enumerate(rows) if kind == "value"}


@functools.cache
def univariate():
    """The univariate generators (one scalar a call): the floor target applies to these."""
    return {name for name, _, kind in function_list() if kind in ("simul", "value")}


def noise(results):
    """The largest relative difference in time between a value form and its
    simul form with the same arguments: (percent, value, simul, label)."""
    by_key = {(r["row"]["fn"], r["row"]["label"]): r for r in results if r["ours"]}
    worst = None
    for (fn, label), r in by_key.items():
        other = by_key.get((value_forms().get(fn), label))
        if other is None:
            continue
        low, high = sorted([r["ours"], other["ours"]])
        percent = 100.0 * (high / low - 1.0)
        if worst is None or percent > worst[0]:
            worst = (percent, fn, other["row"]["fn"], label or "no arguments")
    return worst


def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def main():
    global TABLE
    raw, docs = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3:
        TABLE = sys.argv[3]
    programs = [Program(raw, os.path.basename(p)[: -len(".list.json")])
                for p in sorted(glob.glob(os.path.join(raw, "suite_*.list.json")))]
    images = os.path.join(docs, "performance")
    os.makedirs(images, exist_ok=True)
    for old in glob.glob(os.path.join(images, "*.png")):
        os.remove(old)

    sections, all_results, units, plots, context = [], [], [], {}, []
    for program in programs:
        for variant in sorted(program.times):
            results = []
            for row in program.rows:
                if row["fn"] == "unit":
                    units.append((program.name, variant, row,
                                  program.times[variant].get(row["name"] + "/ours"),
                                  program.instructions.get(row["name"] + "/ours")))
                    continue
                if "ours" not in row["impls"]:
                    continue
                results.append(row_results(program, variant, row))
                for who, why in row["context"].items():
                    context.append((row, who, why, program.times[variant].get(row["name"] + "/" + who),
                                    program.times[variant].get(row["name"] + "/ours")))
                if row["plot"]:
                    title = {"reference": "reference BLAS", "openblas": "OpenBLAS"}.get(variant, "")
                    plots.setdefault(row["plot"], {}).setdefault((title, variant), (program, []))[1].append(row)
            heading = program.name.replace("suite_", "")
            if variant:
                heading += " (%s: `%s`)" % ({"reference": "reference BLAS and LAPACK",
                                            "openblas": "OpenBLAS, one thread"}[variant],
                                           program.blas[variant])
            sections.append((heading, results))
            if variant in ("", "reference"):
                all_results += results

    plot_files = []
    for plot, variants in plots.items():
        entries = [(label, program, variant, rows) for (label, variant), (program, rows) in variants.items()]
        name = slug(plot) + ".png"
        plot_series(plot, entries, os.path.join(images, name))
        plot_files.append((plot, name))

    with open(os.path.join(raw, "machine.txt")) as f:
        machine = f.read().strip()
    python_path = os.path.join(raw, "python.json")
    python = load_json(python_path) if os.path.exists(python_path) else None
    out = render(machine, sections, all_results, units, plot_files, context, programs, python)
    with open(os.path.join(docs, "performance.md"), "w") as f:
        f.write(out)


def rand_costs(units):
    """One rand() back to back, and with a branch taken half the time on its
    value (medians over the programs); None when not measured."""
    plain = sorted(t for p, v, row, t, i in units if row["label"] == "rand" and t)
    exposed = sorted(t for p, v, row, t, i in units if row["label"] == "rand+branch" and t)
    if not plain or not exposed:
        return None
    return plain[len(plain) // 2], exposed[len(exposed) // 2]


def unit_median(units, label):
    times = sorted(t for p, v, row, t, i in units if row["label"] == label and t)
    return times[len(times) // 2] if times else None


def fastest(result, peers):
    """The fastest like-for-like peer among peers: (ns, who), or None."""
    like = [(result["peers"][w], w) for w in peers
            if result["peers"][w] is not None and w not in result["row"]["context"]]
    return min(like) if like else None


def peer_name(who):
    base, _, engine = who.partition(".")
    return PEER_TITLES[base] + (" (mt19937)" if engine else "")


def glance_rows(all_results):
    """One or a few rows per generator, simul forms only, in the header's order."""
    by_fn = {}
    for r in all_results:
        by_fn.setdefault(r["row"]["fn"], []).append(r)
    rows = []
    for fn in exported_functions():
        results = by_fn.get(fn, [])
        if not results or fn in value_forms():
            continue
        wanted = HEADLINES.get(fn)
        if wanted:
            rows += [next(r for r in results if r["row"]["label"] == label)
                     for label in wanted if any(r["row"]["label"] == label for r in results)]
        else:
            rows.append(results[0])
    return rows


def peer_reason(r, same):
    """Why the fastest peer on the same source is faster than ours."""
    if same[0] >= r["ours"] / NOISE:
        return "within the noise of a shared machine"
    why = REASONS.get((r["row"]["fn"], r["row"]["label"]), REASONS.get(r["row"]["fn"], ""))
    fewer = (r["best"][1] == same[1] and r["rand"] and r["best_rand"] is not None
             and r["best_rand"] < 0.95 * r["rand"])
    if fewer:
        draws = "%s draws %s `rand()` values a call, the library %s" % (
            peer_name(same[1]), number(r["best_rand"]), number(r["rand"]))
        why = why + "; " + draws if why else draws
    return why or "another method"


def glance(all_results):
    lines = ["| Generator | Arguments | one call | fastest peer on the same `rand()` | "
             "fastest peer on its own engine | where a peer on `rand()` is faster |",
             "|---|---|---:|---|---|---|"]
    for r in glance_rows(all_results):
        same, own = fastest(r, SAME_SOURCE), fastest(r, NATIVE)
        why = ""
        if same and r["ours"] and same[0] < r["ours"]:
            why = peer_reason(r, same)
        lines.append("| `%s` | %s | %s | %s | %s | %s |" % (
            r["row"]["fn"], r["row"]["label"] or "—", timed(r["ours"]),
            "%s, %s" % (peer_name(same[1]), timed(same[0])) if same else "none",
            "%s, %s" % (peer_name(own[1]), timed(own[0])) if own else "none", why))
    return "\n".join(lines) + "\n"


def binomial_targets(all_results, units, python):
    """The binomial's targets, each a ratio from this run."""
    md = []
    by_label = {r["row"]["label"]: r for r in all_results if r["row"]["fn"] == "simul_binomial"}
    head = by_label.get("n=1000, p=0.5")
    if head and head["peers"].get("gsl"):
        md.append("- Repeated `simul_binomial(n=1000, p=0.5)` against GSL's BTPE on the same "
                  "`rand()` source: %s against %s, a ratio of %s (target: below 1).\n"
                  % (timed(head["ours"]), timed(head["peers"]["gsl"]),
                     fmt_ratio(ratio(head["ours"], head["peers"]["gsl"]))))
    uniform = unit_median(units, "rand")
    repeated = [r for r in all_results if r["row"]["fn"] in ("simul_binomial", "binomialrng")
                and "search" in r["row"]["steps"] and r["ours"]]
    if repeated and uniform:
        worst = max(repeated, key=lambda r: r["ours"])
        md.append("- Repeated binomials by inversion, %d cases from n·p = 1 to 700: at most %s "
                  "(`%s`, %s), against 60 ns plus one `rand()` (%s) = %s: a ratio of %s "
                  "(target: at most 1).\n"
                  % (len(repeated), timed(worst["ours"]), worst["row"]["fn"], worst["row"]["label"],
                     timed(uniform), timed(60.0 + uniform),
                     fmt_ratio(worst["ours"] / (60.0 + uniform))))
    if python:
        md.append("- From Python, `variates.%s` took %.3f s against %.3f s for NumPy %s's legacy "
                  "`RandomState.binomial`, a ratio of %s (target: within 2).\n"
                  % (python["call"], python["variates"], python["numpy"], python["numpy_version"],
                     fmt_ratio(python["variates"] / python["numpy"])))
    return "".join(md)


def before_section(programs):
    """Rows timed with the earlier library and this one, one run after the other."""
    lines = []
    for program in programs:
        before, after = program.compared.get("before"), program.compared.get("after")
        if not before or not after:
            continue
        for row in program.rows:
            if row["fn"] == "unit":
                continue
            key = row["name"] + "/ours"
            if key not in before or key not in after:
                continue
            then_ns, now_ns = sum(before[key]) / len(before[key]), sum(after[key]) / len(after[key])
            now = program.instructions.get(key)
            then = program.instructions_before.get(key)
            lines.append("| `%s` | %s | %s | %s | %s | %s | %s | %s |" % (
                row["fn"], row["label"], ns(then_ns), ns(now_ns), fmt_ratio(ratio(now_ns, then_ns)),
                "—" if then is None else "%.0f" % then, "—" if now is None else "%.0f" % now,
                fmt_ratio(ratio(now, then))))
    if not lines:
        return ""
    return ("\n## Against the library before\n\nThe rows of the programs named in "
            "`VARIATES_BENCH_BEFORE_PROGRAMS`, timed with the library of `VARIATES_BENCH_BEFORE` "
            "and with this one, in every round in the order before, now, now, before (the mean of "
            "each pair's medians); "
            "and the instructions per call under callgrind, which the load of the machine does "
            "not move.\n\n"
            "| Function | Arguments | before ns | now ns | now/before | instr before | instr now "
            "| instr now/before |\n|---|---|---:|---:|---:|---:|---:|---:|\n"
            + "\n".join(lines) + "\n")


def render(machine, sections, all_results, units, plot_files, context, programs, python):
    uni = [r for r in all_results if r["row"]["fn"] in univariate() and r["to_floor"] is not None]
    within = [r for r in uni if r["to_floor"] <= TARGET]
    compared = [r for r in all_results if r["to_best"] is not None]
    faster = [r for r in compared if r["to_best"] < 1.0]
    normal = [r for r in all_results if r["row"]["fn"] in ("simul_std_normal", "normalrng")]

    md = []
    md.append("# Performance\n\n")
    md.append("Generated by `bash scripts/bench.sh` from the suite in `bench/suite`; "
              "do not edit by hand. Every figure below is from the one run described here.\n\n")
    md.append("## At a glance\n\n" + GLANCE + "\n" + glance(all_results) + "\n")
    md.append("## Machine and command\n\n")
    md.append("```\n" + machine + "\n```\n\n")
    md.append(HOW)
    declared = exported_functions()
    measured = {r["row"]["fn"] for r in all_results}
    missing = [fn for fn in declared if fn not in measured]
    md.append("## Coverage\n\n%d of the %d exported functions are measured%s.\n\n"
              % (len(declared) - len(missing), len(declared),
                 "" if not missing else "; not measured: " + ", ".join("`%s`" % f for f in missing)))
    md.append("## Targets\n\n")
    md.append(binomial_targets(all_results, units, python))
    md.append("- Univariate generators within %.2f× their floor: %d of %d cases.\n"
              % (TARGET, len(within), len(uni)))
    md.append("- Faster than the fastest like-for-like peer on the same `rand()` source: %d of %d "
              "cases that have one.\n" % (len(faster), len(compared)))
    for r in normal:
        md.append("- `%s`: %s against a floor of %s (%s), %s× the floor.\n"
                  % (r["row"]["fn"], timed(r["ours"]), timed(r["floor"]), ", ".join(r["parts"]),
                     fmt_ratio(r["to_floor"])))
    costs = rand_costs(units)
    mispredict = 2.0 * (costs[1] - costs[0]) if costs else None
    misses = [r for r in uni if r["to_floor"] > TARGET]
    if misses:
        md.append("\nUnivariate cases above %.2f× their floor (*gap in mispredicts*: ours − "
                  "floor over the cost of one mispredicted branch on a random value, "
                  "measured in this run; see below):\n\n"
                  "| Function | Arguments | ours | floor | ours/floor | the floor per call | "
                  "instr/call | gap in mispredicts |\n|---|---|---:|---:|---:|---|---:|---:|\n"
                  % TARGET)
        for r in sorted(misses, key=lambda r: -r["to_floor"]):
            md.append("| `%s` | %s | %s | %s | %s | %s | %s | %s |\n"
                      % (r["row"]["fn"], r["row"]["label"], ns(r["ours"]), ns(r["floor"]),
                         fmt_ratio(r["to_floor"]), ", ".join(r["parts"]),
                         "—" if r["instructions"] is None else "%.0f" % r["instructions"],
                         "—" if not mispredict
                         else "%.1f" % ((r["ours"] - r["floor"]) / mispredict)))
    slower = [r for r in compared if r["to_best"] >= 1.0]
    if slower:
        md.append("\nCases where a peer on the same source is as fast or faster:\n\n"
                  "| Function | Arguments | ours | `rand()`/call | peer | peer's time | "
                  "peer's `rand()`/call | ours/peer |\n|---|---|---:|---:|---|---:|---:|---:|\n")
        for r in sorted(slower, key=lambda r: -r["to_best"]):
            md.append("| `%s` | %s | %s | %s | %s | %s | %s | %s |\n"
                      % (r["row"]["fn"], r["row"]["label"], ns(r["ours"]),
                         "—" if r["rand"] is None else number(r["rand"]),
                         PEER_TITLES[r["best"][1]], ns(r["best"][0]),
                         "—" if r["best_rand"] is None else number(r["best_rand"]),
                         fmt_ratio(r["to_best"])))
    md.append("\n" + NOTES)
    if costs:
        back_to_back, branched = costs
        md.append("\nIn this run one `rand()` cost %s back to back (the median over the "
                  "programs), and %s when a branch taken half the time depends on its "
                  "value: one mispredicted branch on a random value costs about %s.\n"
                  % (timed(back_to_back), timed(branched),
                     timed(2.0 * (branched - back_to_back))))
    spread = noise(all_results)
    if spread:
        md.append("\nThe machine is shared, and its load moves single figures: a value form "
                  "and its simul form run the same instructions (within a few), yet their "
                  "times differ by up to %.0f%% in this run (`%s` against `%s`, %s). Read "
                  "ratios near the targets with that in mind; the instruction counts do not "
                  "move.\n" % spread)
    md.append(before_section(programs))
    md.append("\n## Results\n\n")
    md.append(COLUMNS)
    for heading, results in sections:
        if results:
            md.append("### %s\n\n%s\n\n" % (heading, table(results)))
    md.append("### Peers without the distribution\n\n")
    seen = set()
    for r in all_results:
        for who, why in r["row"]["lacks"].items():
            key = (r["row"]["fn"], who, why)
            if key not in seen:
                seen.add(key)
                md.append("- `%s`, %s: %s\n" % (r["row"]["fn"], PEER_TITLES[who], why))
    if context:
        md.append("\n### Context: other methods and kept tables\n\n"
                  "| Function | Arguments | who | what | ns | ours ns |\n|---|---|---|---|---:|---:|\n")
        for row, who, why, t, ours in context:
            md.append("| `%s` | %s | %s | %s | %s | %s |\n" % (row["fn"], row["label"], who, why, ns(t), ns(ours)))
    md.append("\n## Growth\n\nCost per call against the size, both axes logarithmic (a "
              "slope of 1 is linear growth). Solid: on `rand()`; dashed: the peer's own engine; "
              "dotted: the floor; for the matrices, dash-dotted: with OpenBLAS.\n")
    for plot, name in plot_files:
        md.append("\n### %s\n\n![%s](performance/%s)\n" % (plot, plot, name))
    md.append("\n## Unit costs\n\nMeasured in each program of the run; the floor of a row "
              "uses the units of its own program. Here the median over the programs and the "
              "range; kernel steps per step (a batch of %d is timed).\n\n"
              "| Unit | BLAS | ns, median | ns, range | instructions |\n"
              "|---|---|---:|---:|---:|\n" % KERNEL_BATCH)
    grouped = {}
    for program, variant, row, t, instr in units:
        per = KERNEL_BATCH if row["label"].startswith("step:") else 1
        blas = variant if row["label"].split("@")[0] in BLAS else ""
        entry = grouped.setdefault((row["label"], blas), ([], []))
        if t is not None:
            entry[0].append(t / per)
        if instr is not None and blas != "openblas":  # callgrind runs the reference BLAS
            entry[1].append(instr / per)
    for (label, variant), (times, counts) in grouped.items():
        times.sort()
        md.append("| %s | %s | %s | %s | %s |\n" % (
            label, {"reference": "reference", "openblas": "OpenBLAS"}.get(variant, ""),
            "%.2f" % times[len(times) // 2] if times else "—",
            "%.2f–%.2f" % (times[0], times[-1]) if times else "—",
            "%.0f" % sorted(counts)[len(counts) // 2] if counts else "—"))
    return "".join(md)


# The rows of the table at a glance, where the first row of a function is not
# the telling one or one row is not enough.
HEADLINES = {
    "simul_binomial": ["n=20, p=0.3", "n=1000, p=0.5", "n=1000, p=0.5, changing on every call",
                       "n=1000000, p=0.5"],
    "simul_poisson": ["mean=2, inversion", "mean=30, multiplication", "mean=1000, large mean"],
    "simul_gamma": ["shape=0.5, rate=1", "shape=3, rate=1"],
    "simul_chi_squared": ["k=5"],
    "simul_discrete_distr": ["K=10, equal probabilities"],
    "simul_2sdtranc_normal": ["A uniform: [-1, 1]", "B exponential: [1, 3]"],
    "simul_permutation": ["n=1000"],
    "simul_indices_ordered_sample_no_replacement": ["N=1000, n=100"],
    "simul_indices_sample_no_replacement": ["N=1000, n=100"],
    "generate_LHS_design": ["n=100, d=5"],
    "generate_large_LHS_design": ["n=100, d=5"],
    "simul_mult_normal_zero_mean": ["d=10"],
    "simul_mult_normal": ["d=10"],
    "simul_mixture_mult_normal": ["K=3, d=5"],
    "simul_uniform_direction": ["d=3"],
    "simul_chol_wishart": ["n=10, nu=n+2"],
    "simul_wishart": ["n=10, nu=n+2"],
    "simul_invwishart": ["n=10, nu=n+2"],
}

# Why a peer on the same rand() source is faster, where one is: by function,
# or by (function, arguments).
REASONS = {
    "gen_random_number": "the peer's uniform is inlined in its caller; the library's is a call "
                         "into a shared library",
    "simul_cont_uniform": "the peer's uniform is inlined in its caller; the library's is a call "
                          "into a shared library",
    "simul_std_normal": "Boost's ziggurat needs no logarithm; the polar method is fixed by the stream",
    "simul_normal": "Boost's ziggurat needs no logarithm; the polar method is fixed by the stream",
    "simul_exponential": "Boost's ziggurat needs no logarithm",
    "simul_chi_squared": "the stream fixes k squared normals; GSL draws one gamma variate",
    "simul_beta": "GSL draws its gammas by other methods",
    "simul_gen_beta": "GSL draws its gammas by other methods",
    "simul_inv_gamma": "GSL draws its gamma by another method",
    "simul_gamma": "the stream fixes the method of each shape",
    "simul_poisson": "the stream fixes the multiplication method, one `rand()` per unit of "
                     "the mean",
    ("simul_poisson", "mean=2, inversion"): "the stream fixes inversion from 0 with its exp() "
                                             "on every call",
    ("simul_poisson", "mean=1000, large mean"): "the peers' PTRD rejects less often than PTRS",
    "simul_binomial": "new parameters on every call: the stream fixes inversion from 0, n·p "
                      "steps of the recurrence, where BTPE and BTRD cost the same whatever n·p",
    ("simul_binomial", "n=1000000, p=0.5"): "Boost's BTRD rejects less often than BTPE",
    "simul_uniform_direction": "Boost has special cases for 2 and 3 dimensions",
    "simul_permutation": "libstdc++ takes two indices from one 31-bit `rand()` value",
    "simul_indices_ordered_sample_no_replacement": "the stream fixes a skip loop with a "
                                                   "division per element passed over",
    "simul_indices_sample_no_replacement": "`std::sample` takes two indices from one `rand()` value",
    "simul_discr_uniform": "`std::uniform_int_distribution` replaces the double product and floor "
                           "by an integer multiply",
    "simul_wishart": "GSL's Wishart forms its product with other BLAS calls",
    "simul_chol_wishart": "GSL's Wishart forms its product with other BLAS calls",
}

GLANCE = """What one call costs on the machine that ran this report (described
below), beside the fastest of GSL, libstdc++ `<random>` and Boost.Random
drawing the same distribution from the same `rand()` source, and on its own
Mersenne Twister. Most generators cost a few `rand()` calls (see the unit
costs at the end): on the same source the peers can only do better by a
different method or fewer draws, which the library's fixed streams forbid it.
The value forms (`gammarng`, ...) cost what their simul forms cost.

Every generator takes its parameters on every call. The binomial keeps, in
each thread, the running sums of its inversion for the last (n, p) it drew
with (at most 1024 doubles, 8 KiB a thread): a call repeating them searches
those sums, and one with new parameters walks as it always did, after a
look-up of the kept parameters that costs it about ten instructions, a few
per cent of the shortest walks (see "Against the library before").
Everything else computes its set-up on every call: where keeping it was
tried (the Poisson's, BTPE's, the truncated normal's tails), it cost more
when the parameters change than it saved when they repeat.

Many categories from one probability vector cost less through the C++
layer's `variates::discrete_table` (`include/variates/discrete_batch.hpp`,
the rows `variates::discrete_table::...`): it forms the running sums once
and searches them instead of scanning, and gives the same categories from
the same draws as `simul_discrete_distr`, at little more than the `rand()`
call of each draw. On a host that draws from one thread,
`libvariates-rand.so` preloaded (`docs/reproducibility.md`) gives the C
library's own `rand()` stream without the lock it takes on every call,
which makes the uniform source two to three times faster and every
generator faster with it; the figures here are measured without it.
"""

HOW = """## How the figures are made


- **ours**: the median over repetitions, taken in rounds spread over the
  whole run, of Google Benchmark's CPU time per call of the exported
  function (time spent descheduled on a shared machine does not count),
  called from the suite program through the shared library as a host would
  call it.
- **Peers on the same source** (GSL, libstdc++ `<random>`, Boost.Random): the
  same distribution drawn from `rand()` exactly as the library draws it: GSL
  through a `gsl_rng_type` whose `get_double` is `rand()` × 2^-31, drawn again
  on 0; `<random>` and Boost through a uniform random bit generator that
  returns `rand()` (31 bits a call; `<random>` takes two calls per canonical
  double, Boost one). A distribution with a set-up (gamma, beta, chi-squared,
  Poisson, the discrete draw) is made afresh on every call, as the library
  computes its set-up on every call; the same peer with the object made once
  and kept is listed under *Context*. The binomial keeps its running sums for
  repeated parameters, so its peers' objects are made once and kept, except
  in the rows marked *changing on every call*, where p moves by one unit in
  the last place on every call and the peers' objects are made afresh. The
  others (uniforms, normals, exponential, Cauchy, direction) are kept, which
  costs them nothing and lets `<random>`'s normal keep its second variate.
  **mt**: the same peer on its own Mersenne Twister, for context.
- **floor**: what the method cannot avoid, built from unit costs measured in
  the same run: one call of a generator that does nothing (in a shared
  library of its own, called as the host calls ours), plus the expected
  number of `rand()` calls times the cost of one `rand()`, plus the
  maths-library calls (`log`, `exp`, `sqrt`, `pow`, `tan`, `floor`) each
  times its cost, the CBLAS and LAPACK calls at the row's size,
  and the steps of the arithmetic the method fixes (the binomial and Poisson
  recurrences, the halvings of the binomial's search over its kept sums for
  repeated parameters, the scan of the discrete draw, the skip loop of the ordered
  sample, the exchanges of the shuffle, products and divisions of the vector
  generators) times the cost of one step. The call counts are measured, not
  assumed: a counting build of each suite program links the library's units
  compiled with `-fno-builtin` and counts every call of those routines per
  case. Step counts are the method's expectations.
- **instr/call**: instructions per call of ours under callgrind (client
  requests around each case), a figure that does not depend on the load of
  the machine.
"""

COLUMNS = """Times in ns per call unless marked. `n/a`: the peer has no such
distribution (see the list below); `—`: not measured. *ours/floor* and
*ours/best peer* are ratios of medians; the best peer is the fastest
like-for-like peer on `rand()`.

"""

NOTES = """### Why the targets are missed

The floor adds up unit costs measured back to back, where the processor
overlaps one call with the next and predicts every branch. What no
generator can avoid and the floor leaves out is the branch on a random
value: every rejection test and every exit from a scan or a recurrence
goes a way that no predictor learns. The polar method's test rejects one
try in five, the gamma, beta and truncated-normal methods reject at their
own rates, and the discrete draw, the binomial and the Poisson leave their
loops at a random step. Each time the guess is wrong the processor throws
away the work it began past the branch, the next `rand()` included; the
line below the next paragraph gives that cost as measured in this run, and
a few of them per call are most of the gap between a generator and its
floor. The branches belong to the methods, whose draws and operation order
are fixed; the instruction counts (instr/call, against about 60 for one
`rand()`, see the unit costs) show how little else runs.

The column *gap in mispredicts* of the table above gives each gap in units
of that cost. Where a method's own count of such branches is plain, the two
agree: the discrete draw of 10, 30 or 100 equal categories leaves its scan
at a random step once a call, the Poisson inversion at a mean of 2 leaves
its loop once, and their gaps come out near one. The Cauchy variates have
no branch of their own on a random value: their gap is inside `tan`, whose
unit cycles through 1024 arguments that a predictor partly learns, and
which costs about half a mispredicted branch more on fresh random
arguments. The polar normal's rejected tries account for about 0.14 of its
gap of under half a branch; `log` on fresh arguments adds little, and the
rest is not pinned down.

What the library does to run close to its floor, none of it changing a
result or a draw: the uniform source is inlined into every generator and tests the `rand()` value
for 0 before scaling it; calls out of the library go through the GOT
without a PLT stub (`-fno-plt`); calls between the units are direct
(`-Bsymbolic-functions`, `-fno-semantic-interposition`, link-time
optimisation); the shuffle and the discrete uniform floor their
non-negative products by truncation rather than a `floor()` call; the
discrete draw forms and compares every running sum of a vector of up to
nine entries with no branch on the uniform (and so the mixtures of
normals, which choose their component with it); the binomial spares the
`pow()` whose result cannot start inversion from 0, once n p > 720 and,
nearer that limit, wherever a lower bound on -log(1 - p) shows (1 - p)^n
below the smallest normal double, and for repeated parameters finds its
count by a search without a branch on the uniform over the running sums it
kept; and the multivariate normal forms T z with a vector lane per row, 8
or 16 rows at a time with AVX2 or AVX-512 where the processor has them
(each row still summed in column order; against OpenBLAS's `cblas_dtrmv`
in `bench/bench_matrix.cpp`). A test compares fixed-seed streams of every generator
that needs no BLAS, bit for bit and draw for draw, with the library before
these changes.

The peers that are faster on the same source do less work than the
methods fix: they draw fewer `rand()` values (libstdc++'s `std::shuffle` and
`std::sample` take two indices from one 31-bit value; Boost's ziggurat normal
and exponential need no logarithm), or use a method whose cost does not grow
with the parameter where ours is fixed to one that does (the binomial's
sequential inversion with new parameters and the Poisson's multiplication
against BTRD, BTPE and PTRD; the chi-squared's k squared normals against one gamma variate; Boost's
special cases of the direction in 2 and 3 dimensions), or replace a double
product and its floor by an integer multiply (`std::uniform_int_distribution`).
The columns *rand()/call* show the draws on each side.
"""


if __name__ == "__main__":
    main()
