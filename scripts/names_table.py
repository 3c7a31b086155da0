#!/usr/bin/env python3
"""Prints docs/names.md, the table of distribution names, from the one list
in include/variates_functions.h:

    python3 scripts/names_table.py > docs/names.md

With --check FILE it exits 1 when FILE differs from what it would print
(a ctest runs that, so the table cannot fall behind the list)."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
KINDS = "seed|simul|value|array|matrix|state"


def read_list():
    with open(os.path.join(ROOT, "include", "variates_functions.h")) as f:
        text = f.read()
    functions = re.findall(r"X\(([A-Za-z_0-9]+), ([a-z_]+), (%s)\)" % KINDS, text)
    family_rows = text.split("#define VARIATES_FAMILIES(X)")[1]
    families = re.findall(r"X\(([a-z_]+), ([a-z_]+), ([A-Za-z_0-9.]+)\)", family_rows)
    return functions, families


def table():
    functions, families = read_list()
    lines = [
        "# Names",
        "",
        "One name per distribution, the same in every front-end: the C++ layer",
        "(`variates::`), the tool (`variates <subcommand>`), the Python package",
        "and the R package, each spelt as its ecosystem expects. Made from",
        "`include/variates_functions.h` by `scripts/names_table.py`; do not edit",
        "by hand.",
        "",
        "| family | C++ | tool | Python | R | C functions |",
        "|---|---|---|---|---|---|",
    ]
    for family, python, r in families:
        c_names = ", ".join(f"`{c}`" for c, fam, _ in functions if fam == family)
        tool = "`--seed`" if family == "seed" else f"`{family.replace('_', '-')}`"
        lines.append(f"| {family} | `variates::{family}` | {tool} | `variates.{python}` | `{r}` | {c_names} |")
    return "\n".join(lines) + "\n"


def main():
    text = table()
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        with open(sys.argv[2]) as f:
            if f.read() != text:
                print(f"{sys.argv[2]} is out of date: python3 scripts/names_table.py > {sys.argv[2]}")
                return 1
        return 0
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
