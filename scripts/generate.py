#!/usr/bin/env python3
"""Writes the files made from the family table and the function list, which
the build writes out once as JSON (the target variates_table):

    python3 scripts/generate.py [--table build/release/variates-table.json]

With --check it writes nothing and exits 1 naming every file, or every
generated block of a file, that differs from what it would write; a ctest
runs that, so nothing made from the table can fall behind it.

A generated block inside a hand-written file lies between a line holding
"generated: <name>" and a line holding "end generated: <name>", each in the
file's own comment syntax."""
import argparse
import os
import re
import sys

import variates_table
from generators import debian_symbols
from generators import manual_page
from generators import python_exports
from generators import python_stubs
from generators import r_package
from generators import readme_costs
from generators import tool_guide

ROOT = variates_table.ROOT


def names_table(table):
    lines = [
        "# Names",
        "",
        "One name per distribution, the same in every front-end: the C++ layer",
        "(`variates::`), the tool (`variates <subcommand>`), the Python package",
        "and the R package, each spelt as its ecosystem expects. Made from the",
        "family table (`include/variates/families.hpp`) by `scripts/generate.py`;",
        "do not edit by hand. A dash: that front-end does not offer the family.",
        "",
        "| family | C++ | tool | Python | R | C functions |",
        "|---|---|---|---|---|---|",
        "| seed | `variates::seed` | `--seed` | `variates.seed` | `vrseed` | `setseedrng` |",
    ]
    state = ", ".join(f"`{f['name']}`" for f in table["functions"] if f["kind"] == "state")
    streams = ["| stream | `variates::stream` | — | `variates.Generator` | `vrstream` | " + state + " |"]

    def code(prefix, name):
        return f"`{prefix}{name}`" if name else "—"

    for f in table["families"]:
        c_names = ", ".join(f"`{c}`" for c in f["c_functions"].split())
        lines.append(
            f"| {f['name']} | `variates::{f['name']}` | {code('', f['tool'])} | {code('variates.', f['python'])} "
            f"| {code('', f['r'])} | {c_names} |")
    return "\n".join(lines + streams) + "\n"


# (path relative to the root, block name or None for the whole file, maker)
GENERATED = [
    ("docs/names.md", None, names_table),
    ("python/variates/_core.pyi", None, python_stubs.make),
    ("python/variates/__init__.py", "exports", python_exports.exports),
    ("r/R/families.R", None, r_package.families_r),
    ("tools/variates.1", "distributions", manual_page.distributions),
    ("debian/libvariates0.symbols", None, debian_symbols.symbols),
    ("docs/tool.md", "subcommands", tool_guide.subcommands),
    ("README.md", "costs", readme_costs.binomial_sentence),
]


def replace_block(text, name, body, path):
    # The marker lines are matched within their line; only the body spans lines.
    pattern = re.compile(r"(^[^\n]*generated: %s[^\n]*\n)(.*?)(^[^\n]*end generated: %s[^\n]*$)"
                         % (re.escape(name), re.escape(name)), re.M | re.S)
    if not pattern.search(text):
        sys.exit(f"{path} has no block 'generated: {name}'")
    return pattern.sub(lambda m: m.group(1) + body + m.group(3), text, count=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=variates_table.DEFAULT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    table = variates_table.load(args.table)

    stale = []
    for path, block, make in GENERATED:
        full = os.path.join(ROOT, path)
        old = open(full).read() if os.path.exists(full) else ""
        new = make(table) if block is None else replace_block(old, block, make(table), path)
        if new == old:
            continue
        if args.check:
            stale.append(path + (f" (block '{block}')" if block else ""))
        else:
            with open(full, "w") as f:
                f.write(new)
            print(f"wrote {path}")
    for path in stale:
        print(f"{path} is out of date: run python3 scripts/generate.py")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
