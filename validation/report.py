"""Writes the validation report: build/validation/index.html (or the folder
given), with per check a histogram of the draws against the exact density or
mass function, a QQ plot, and a table of the statistics and p-values.

    PYTHONPATH=build/release/python python3 validation/report.py [folder]

runs every check for the report alone; the test run writes the same report
from its own results with `pytest validation --report folder`. Each report
also leaves summary.json, from which

    python3 validation/report.py --side-by-side folder run1 run2 ...

writes folder/index.html with the verdicts of the runs in folder/run1, ...
side by side (scripts/validate.sh: the C library's rand() and the shim).
"""

import html
import json
import sys
import time
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from scipy import stats  # noqa: E402

from catalogue import CHECKS  # noqa: E402
from checks import ALPHA, PLATFORM_RAND, RAND  # noqa: E402

MAX_PANELS = 4  # pictures per check; the table lists every part
QUANTILES = np.linspace(0.002, 0.998, 250)


def plot_continuous(hist, qq, sample, dist):
    lo, hi = np.quantile(sample, [0.002, 0.998])
    if lo == hi:
        lo, hi = lo - 0.5, hi + 0.5
    hist.hist(sample, bins=80, range=(lo, hi), density=True, color="#9ab8d8", label="draws")
    x = np.linspace(lo, hi, 400)
    inside = dist.cdf(hi) - dist.cdf(lo)  # the histogram is normalised over [lo, hi]
    hist.plot(x, dist.pdf(x) / inside, color="#b03030", lw=1.5, label="exact density")
    hist.legend(fontsize=7)
    exact = dist.ppf(QUANTILES)
    qq.plot(exact, np.quantile(sample, QUANTILES), ".", ms=3, color="#305080")
    qq.plot(exact[[0, -1]], exact[[0, -1]], color="#b03030", lw=1)
    qq.set_xlabel("exact quantile", fontsize=7)
    qq.set_ylabel("sample quantile", fontsize=7)


def plot_counts(hist, qq, labels, observed, expected):
    shown = expected >= 1e-3 * expected.max()
    positions = np.arange(int(shown.sum()))
    hist.bar(positions, observed[shown] / observed.sum(), color="#9ab8d8", label="draws")
    hist.plot(positions, expected[shown] / expected.sum(), "_", ms=10, mew=2, color="#b03030",
              label="exact mass")
    step = max(1, positions.size // 10)
    hist.set_xticks(positions[::step], [str(v) for v in np.asarray(labels)[shown][::step]], fontsize=7)
    hist.legend(fontsize=7)
    def quantile(counts):
        return np.asarray(labels)[np.searchsorted(np.cumsum(counts) / counts.sum(), QUANTILES)]

    exact = quantile(expected)
    qq.plot(exact, quantile(observed), ".", ms=3, color="#305080")
    qq.plot(exact[[0, -1]], exact[[0, -1]], color="#b03030", lw=1)
    qq.set_xlabel("exact quantile", fontsize=7)
    qq.set_ylabel("sample quantile", fontsize=7)


def plot_zscores(bars, qq, labels, z):
    positions = np.arange(len(z))
    bars.bar(positions, z, color="#9ab8d8")
    bars.axhline(0, color="black", lw=0.5)
    bars.set_xticks(positions, labels, rotation=90, fontsize=6)
    bars.set_ylabel("z", fontsize=7)
    ordered = np.sort(z)
    exact = stats.norm.ppf((np.arange(len(z)) + 0.5) / len(z))
    qq.plot(exact, ordered, "o", ms=3, color="#305080")
    qq.plot(exact[[0, -1]], exact[[0, -1]], color="#b03030", lw=1)
    qq.set_xlabel("standard normal quantile", fontsize=7)
    qq.set_ylabel("z", fontsize=7)


PLOTS = {"continuous": plot_continuous, "counts": plot_counts, "zscores": plot_zscores}


def figure(result, path):
    panels = result.panels[:MAX_PANELS]
    fig, axes = plt.subplots(len(panels), 2, figsize=(9, 2.6 * len(panels)), squeeze=False)
    for (hist, qq), panel in zip(axes, panels):
        PLOTS[panel.kind](hist, qq, *panel.data)
        hist.set_title(panel.title, fontsize=8)
        qq.set_title(f"QQ: {panel.title}", fontsize=8)
        for ax in (hist, qq):
            ax.tick_params(labelsize=7)
    fig.tight_layout()
    fig.savefig(path, dpi=80)
    plt.close(fig)


def verdict(check, result):
    if result is None:
        return "skipped", "not run (deselected)"
    passed = result.p_value >= ALPHA
    if check.known_fault and PLATFORM_RAND:
        return ("known", f"fails as known: {check.known_fault}") if not passed else (
            "fail", "passes, though marked as a known fault: remove the mark")
    return ("pass", "agrees with the exact distribution") if passed else ("fail", "rejected")


def section(index, check, result, image):
    status, text = verdict(check, result)
    parts = [f'<section id="check-{index}" class="{status}">',
             f"<h2>{html.escape(check.name)} <span class=\"badge\">{status}</span></h2>",
             f"<p>Guards against {html.escape(check.guards)}.</p>",
             f"<p class=\"verdict\">{html.escape(text)}</p>"]
    if result is not None:
        parts.append(f'<img src="{image}" alt="{html.escape(check.name)}: histogram and QQ plot">')
        rows = [(result.test, result.statistic, result.p_value)] + result.rows
        parts.append("<table><tr><th>part</th><th>statistic</th><th>p-value</th></tr>")
        parts += [f"<tr><td>{html.escape(str(what))}</td><td>{value:.6g}</td><td>{p:.4g}</td></tr>"
                  for what, value, p in rows]
        parts.append(f"<tr><td>draws</td><td>{result.draws}</td><td></td></tr></table>")
    parts.append("</section>")
    return "\n".join(parts)


STYLE = """
body { font-family: sans-serif; max-width: 60em; margin: 2em auto; color: #222; }
section { border-top: 1px solid #ccc; padding: 0.5em 0; }
.badge { font-size: 0.7em; padding: 0.1em 0.5em; border-radius: 0.3em; color: white; }
.pass .badge { background: #2a7a2a; } .fail .badge { background: #b02020; }
.known .badge { background: #b07020; } .skipped .badge { background: #777; }
table { border-collapse: collapse; font-size: 0.85em; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; }
img { max-width: 100%; }
.pair .run { display: inline-block; width: 49%; vertical-align: top; }
"""


def page(title, summary, body):
    return "\n".join([
        "<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
        f"<title>{html.escape(title)}</title>", f"<style>{STYLE}</style>", "</head>", "<body>",
        f"<h1>{html.escape(title)}</h1>", f"<p id=\"summary\">{summary}</p>", *body, "</body>", "</html>"])


def tally(statuses):
    counts = {}
    for status in statuses:
        counts[status] = counts.get(status, 0) + 1
    return ", ".join(f"{n} {status}" for status, n in sorted(counts.items()))


def write(folder, results):
    """Writes the report for {check name: Result}, and its summary.json;
    checks without a result (deselected from the test run) are listed as
    skipped. Returns the number of failed checks."""
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "img").mkdir(exist_ok=True)
    sections, rows = [], []
    for index, check in enumerate(CHECKS):
        result = results.get(check.name)
        image = f"img/check-{index}.png"
        if result is not None:
            figure(result, folder / image)
        status, text = verdict(check, result)
        rows.append({"name": check.name, "status": status, "verdict": text,
                     "p_value": None if result is None else float(result.p_value),
                     "image": image if result is not None else None})
        sections.append(section(index, check, result, image))
    counts = tally(row["status"] for row in rows)
    source = f"rand() from {html.escape(RAND)}"
    (folder / "index.html").write_text(page(
        "variates: validation against exact distributions",
        f"{len(CHECKS)} checks: {counts}. Level {ALPHA}; fixed seeds; {source}.", sections))
    (folder / "summary.json").write_text(json.dumps({"rand": RAND, "checks": rows}, indent=1))
    print(f"\nwrote {folder / 'index.html'}: {counts}")
    return sum(row["status"] == "fail" for row in rows)


def cell(run, index, row):
    p_value = "" if row["p_value"] is None else f" (p = {row['p_value']:.3g})"
    return (f'<td class="{row["status"]}"><a href="{run}/index.html#check-{index}">'
            f'<span class="badge">{row["status"]}</span></a>{p_value}</td>')


def side_by_side(folder, runs):
    """folder/index.html from the reports in folder/<run> for each run: a row
    per check with each run's verdict, linking to its section, and both
    figures where the runs' verdicts differ."""
    summaries = [json.loads((folder / run / "summary.json").read_text()) for run in runs]
    heads = "".join(f"<th>{html.escape(run)}: rand() from {html.escape(Path(s['rand']).name)}</th>"
                    for run, s in zip(runs, summaries))
    body = [f"<table><tr><th>check</th>{heads}</tr>"]
    differing = []
    for index, rows in enumerate(zip(*(s["checks"] for s in summaries))):
        body.append(f"<tr><td>{html.escape(rows[0]['name'])}</td>"
                    + "".join(cell(run, index, row) for run, row in zip(runs, rows)) + "</tr>")
        if len({row["status"] for row in rows}) > 1 and all(row["image"] for row in rows):
            differing.append((rows, index))
    body.append("</table>")
    for rows, index in differing:
        body.append(f'<section id="check-{index}" class="pair"><h2>{html.escape(rows[0]["name"])}</h2>')
        body += [f'<div class="run"><img src="{run}/{row["image"]}" '
                 f'alt="{html.escape(run)}: {html.escape(row["name"])}">'
                 f'<p>{html.escape(run)}: {html.escape(row["verdict"])}</p></div>'
                 for run, row in zip(runs, rows)]
        body.append("</section>")
    counts = "; ".join(f"{run}: {tally(row['status'] for row in s['checks'])}"
                       for run, s in zip(runs, summaries))
    (folder / "index.html").write_text(page(
        "variates: validation on each rand()", f"{counts}. Level {ALPHA}; the same fixed seeds.", body))
    print(f"wrote {folder / 'index.html'}: {counts}")


def main(folder):
    results = {}
    for check in CHECKS:
        started = time.time()
        results[check.name] = check.run()
        print(f"{time.time() - started:5.1f} s  {check.name}", flush=True)
    return 1 if write(folder, results) else 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["--side-by-side"]:
        side_by_side(Path(sys.argv[2]), sys.argv[3:])
        sys.exit(0)
    root = Path(__file__).resolve().parents[1]
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build" / "validation"))
