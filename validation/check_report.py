"""Checks that the validation report renders: the HTML parses with a section,
a figure and a statistics table per check that ran, every figure is a PNG
with something drawn on it, and (where Debian's headless Chromium is
installed) a real browser loads the page and draws more than a blank page.
A folder of several runs (one report per subfolder) is checked run by run,
and its side-by-side page for a table whose links and figures all resolve.

    python3 validation/check_report.py [folder]
"""

import shutil
import subprocess
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path

import matplotlib.image
import numpy as np

BROWSERS = ("chromium-headless-shell", "chromium")


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.sections, self.images, self.links, self.tables, self.stack = [], [], [], 0, []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "section":
            self.sections.append(attrs.get("class", ""))
        elif tag == "img":
            self.images.append(attrs.get("src", ""))
        elif tag == "table":
            self.tables += 1
        elif tag == "a":
            self.links.append(attrs.get("href", ""))
        if tag not in ("img", "meta", "br"):
            self.stack.append(tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack.pop() != tag:
            raise ValueError(f"misnested </{tag}>")


def drawn(png):
    """A picture with content: several distinct colours, not one fill."""
    pixels = matplotlib.image.imread(png)
    return pixels.ndim == 3 and pixels.shape[0] > 50 and pixels.shape[1] > 50 and (
        np.unique(pixels.reshape(-1, pixels.shape[2])[::7], axis=0).shape[0] > 8)


def parsed(index):
    page = Page()
    page.feed(index.read_text())
    page.close()
    return page


def figure_problems(folder, page):
    problems = [f"unclosed tags: {page.stack}"] if page.stack else []
    for src in page.images:
        path = folder / src
        if not path.is_file() or path.read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append(f"{src}: not a PNG file")
        elif not drawn(path):
            problems.append(f"{src}: nothing drawn")
    return problems


def page_problems(folder, content_problems):
    """The problems of folder/index.html: its figures, content_problems(page)
    and how a browser renders it."""
    index = folder / "index.html"
    if not index.is_file():
        return [f"{index} is missing"]
    page = parsed(index)
    return figure_problems(folder, page) + content_problems(page) + browser_problems(index)


def run_problems(folder):
    def content_problems(page):
        ran = [c for c in page.sections if c != "skipped"]
        problems = [] if ran else ["no check ran"]
        if len(page.images) != len(ran) or page.tables != len(ran):
            problems.append(f"{len(ran)} checks ran but {len(page.images)} figures and {page.tables} tables")
        return problems

    return page_problems(folder, content_problems)


def side_by_side_problems(folder):
    def content_problems(page):
        problems = []
        if page.tables != 1 or not page.links:
            problems.append(f"{page.tables} tables and {len(page.links)} links instead of one table of verdicts")
        return problems + [f"{href}: no such report" for href in page.links
                           if not (folder / href.split("#")[0]).is_file()]

    return page_problems(folder, content_problems)


def problems_with(folder):
    runs = sorted(summary.parent for summary in folder.glob("*/summary.json"))
    if not runs:
        return run_problems(folder)
    return [f"{run.name}: {problem}" for run in runs for problem in run_problems(run)] + (
        side_by_side_problems(folder))


def browser_problems(index):
    browser = next((shutil.which(name) for name in BROWSERS if shutil.which(name)), None)
    if browser is None:
        print("check_report: no headless Chromium; the page was checked without a browser")
        return []
    with tempfile.TemporaryDirectory() as scratch:
        shot = Path(scratch) / "page.png"
        subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        f"--user-data-dir={scratch}/profile", f"--screenshot={shot}",
                        "--window-size=1200,2000", index.resolve().as_uri()],
                       check=True, capture_output=True, timeout=120)
        if not shot.is_file():
            return ["the browser wrote no screenshot"]
        if not drawn(shot):
            return ["the browser drew a blank page"]
        print(f"check_report: {Path(browser).name} rendered the page")
    return []


def main(folder):
    problems = problems_with(folder)
    for problem in problems:
        print(f"check_report: {problem}", file=sys.stderr)
    if not problems:
        print(f"check_report: {folder / 'index.html'} renders")
    return 1 if problems else 0


if __name__ == "__main__":
    root = Path(__file__).resolve().parents[1]
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build" / "validation"))
