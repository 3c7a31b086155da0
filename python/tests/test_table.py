"""The functions made from the family table: each family's Python name is
exported, its docstring begins with the skeleton the table gives (the
signature, one line per parameter, the C functions) and goes on with prose
written for it."""

import numpy as np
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


# One call of each block family, with size None.
BLOCK_CALLS = {
    "normal_mixture": lambda: variates.normal_mixture([0.5, 0.5], [0.0, 1.0], 1.0),
    "discrete": lambda: variates.discrete([0.5, 0.5]),
    "permutation": lambda: variates.permutation(4),
    "ordered_sample": lambda: variates.ordered_sample(5, 2),
    "sample": lambda: variates.reservoir_sample(5, 2),
    "lhs_design": lambda: variates.lhs_design(3, 2),
    "large_lhs_design": lambda: variates.large_lhs_design(3, 2),
    "multivariate_normal": lambda: variates.multivariate_normal([0.0, 0.0]),
    "multivariate_normal_mixture": lambda: variates.multivariate_normal_mixture([1.0], [[0.0, 0.0]]),
    "uniform_direction": lambda: variates.uniform_direction(3),
    "wishart_factor": lambda: variates.wishart_factor(3, np.eye(2)),
    "wishart": lambda: variates.wishart(3, np.eye(2)),
    "inverse_wishart": lambda: variates.inverse_wishart(3, np.eye(2)),
    "multinomial": lambda: variates.multinomial(5, [0.5, 0.5]),
    "dirichlet": lambda: variates.dirichlet([1.0, 2.0]),
}


def test_every_block_family_has_a_call():
    assert sorted(f["name"] for f in FAMILIES if not f["scalar"]) == sorted(BLOCK_CALLS)


@pytest.mark.parametrize("family", [f for f in FAMILIES if not f["scalar"]], ids=lambda f: f["name"])
def test_a_draw_has_the_dimensions_the_table_gives(family):
    assert np.ndim(BLOCK_CALLS[family["name"]]()) == family["dimensions"]
