#!/usr/bin/env python3
"""The one reader of the function list and the family table, which the
build writes out once as JSON (variates_describe --json, the target
variates_table, build/<preset>/variates-table.json). Every script that needs
the exported functions or the families reads them through this module.

As a command, for the shell scripts:

    python3 scripts/variates_table.py [--table PATH] functions

prints the exported functions one a line, in the header's order."""
import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DEFAULT = os.path.join(ROOT, "build", "release", "variates-table.json")


def load(path=None):
    """The table: {"version", "functions": [{name, family, kind}], "families": [...]}."""
    path = path or DEFAULT
    if not os.path.exists(path):
        sys.exit(f"{path} is missing: build the target variates_table first "
                 "(cmake --build --preset release --target variates_table)")
    with open(path) as f:
        return json.load(f)


def function_names(table):
    """The exported functions, in the header's order."""
    return [f["name"] for f in table["functions"]]


def drawing_functions(table):
    """The exported functions that draw: every one but the seed and the
    stream's state functions."""
    return [f["name"] for f in table["functions"] if f["kind"] not in ("seed", "state")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default=DEFAULT)
    parser.add_argument("what", choices=["functions"])
    args = parser.parse_args()
    print("\n".join(function_names(load(args.table))))


if __name__ == "__main__":
    main()
