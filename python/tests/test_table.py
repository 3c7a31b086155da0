"""The functions made from the family table: each family's Python name is
exported, its docstring begins with the skeleton the table gives (the
signature, one line per parameter, the C functions) and goes on with prose
written for it."""

import pytest

import variates
from conftest import FAMILIES

PYTHON_ONLY = ["seed", "shuffle", "set_long_call_limit"]


def test_every_function_has_prose():
    missing = [family["python"] for family in FAMILIES if family["python"] and not family["prose"]]
    missing += [name for name in PYTHON_ONLY if len(getattr(variates, name).__doc__.strip().splitlines()) < 3]
    assert missing == []


@pytest.mark.parametrize("family", FAMILIES, ids=[family["name"] for family in FAMILIES])
def test_the_docstring_begins_with_the_tables_skeleton(family):
    doc = getattr(variates, family["python"]).__doc__
    assert doc.splitlines()[0] == family["signature"]
    for parameter in family["parameters"]:
        if parameter["python"]:
            assert f"    {parameter['python']}: " in doc, parameter["python"]
    assert f"C functions: {family['c_functions']}\n" in doc
    assert doc.rstrip().endswith(family["prose"].rstrip())


def test_the_python_only_functions_are_exported():
    for name in PYTHON_ONLY:
        assert name in variates.__all__
