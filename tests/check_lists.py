#!/usr/bin/env python3
"""Checks the hand-kept places that must follow the function list and the
family table (as the build writes them out, variates-table.json) against
them, naming what is missing or left over:

    check_lists.py TABLE reference docs/reference.md
        a row for every exported function
    check_lists.py TABLE counts FILE...
        every "<n> functions" in the prose says how many are exported
    check_lists.py TABLE families
        every C function a family row names is exported, and every
        exported drawing function is reached by some family row
    check_lists.py TABLE linking LIBRARY docs/linking.md [exact]
        with "exact" (the release build with gcc, whose library the page
        describes), the page's list of the maths, CBLAS and LAPACK functions
        the library takes from the program is exactly those; otherwise the
        page names each of them somewhere (another compiler inlines some
        and calls others)"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import variates_table  # noqa: E402


def reference(table, path):
    with open(path) as f:
        rows = set(re.findall(r"^\| `(\w+)` \|", f.read(), re.M))
    missing = [name for name in variates_table.function_names(table) if name not in rows]
    if missing:
        return [f"{path} has no row for: {' '.join(missing)}"]
    return []


# "45 functions", "45 exported functions", across a line break too.
COUNT = re.compile(r"\b(\d+)\s+(?:exported\s+)?functions\b")


def counts(table, *paths):
    exported = len(variates_table.function_names(table))
    problems = []
    for path in paths:
        with open(path) as f:
            text = f.read()
        for match in COUNT.finditer(text):
            if int(match.group(1)) != exported:
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{path}:{line} says \"{' '.join(match.group(0).split())}\"; "
                                f"the library exports {exported}")
    return problems


def families(table):
    family_of = {f["name"]: f["family"] for f in table["functions"]}
    problems, reached = [], set()
    for row in table["families"]:
        for c_name in row["c_functions"].split():
            if c_name not in family_of:
                problems.append(f"family {row['name']} draws with {c_name}, which is not exported")
            else:
                reached.add(family_of[c_name])
    # A row reaches a function through the function itself or a form of the
    # same distribution (its simul or value form, its standard form).
    for name in variates_table.drawing_functions(table):
        if family_of[name] not in reached:
            problems.append(f"no family row reaches {name} (distribution {family_of[name]} of the list)")
    return problems


def taken_from_the_program(library):
    """The library's undefined symbols that no versioned libc symbol
    answers: the maths library's, CBLAS's and LAPACK's."""
    listed = subprocess.run(["nm", "-D", "--undefined-only", library], capture_output=True, text=True,
                            check=True).stdout
    return {line.split()[1] for line in listed.splitlines()
            if line.split()[0] == "U" and "@" not in line.split()[1] and not line.split()[1].startswith("__")}


def linking(table, library, page, exact=None):
    text = " ".join(open(page).read().split())
    match = re.search(r"the maths functions \(([^)]*)\), CBLAS \(([^)]*)\) and LAPACK \(([^)]*)\)", text)
    if not match:
        return [f"{page} has no sentence naming the maths functions (...), CBLAS (...) and LAPACK (...)"]
    named = set(re.findall(r"`([^`]+)`", " ".join(match.groups()) if exact else text))
    needed = taken_from_the_program(library)
    return ([f"{page} does not name {name}, which the library takes from the program" for name in sorted(needed - named)]
            + [f"{page} names {name}, which the library does not take" for name in sorted(named - needed) if exact])


CHECKS = {"reference": reference, "counts": counts, "families": families, "linking": linking}


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in CHECKS:
        sys.exit(__doc__)
    problems = CHECKS[sys.argv[2]](variates_table.load(sys.argv[1]), *sys.argv[3:])
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{sys.argv[2]}: agrees with the function list and the family table")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
