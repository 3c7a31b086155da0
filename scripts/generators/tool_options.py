"""The tool's view of the family table, for the pages that list its
subcommands (the manual page, docs/tool.md): each family's subcommand, what
a draw is, its options in the table's order and the relations between them,
spelt as the tool spells them."""
from dataclasses import dataclass

# The tool adds this flag to every family whose draw can also give the
# matrix's lower factor (tools/distributions.cpp).
FACTOR_FLAG = ("--factor", "print the matrix's lower Cholesky factor instead")

# Each relation as the rule that refuses a pair words it.
RELATIONS = {
    "ordered": "{second} must not be below {first}",
    "increasing": "{second} must be above {first}",
    "truncation": "{second} must not be below {first}, nor equal it at infinity",
    "within": "{second} must not exceed {first}",
}


@dataclass
class Option:
    name: str
    alias: str = None     # a short option, "-p"
    takes: str = "one"    # "one" number, a "list" of numbers, or "none" (a flag)
    default: str = None   # as the tool shows it
    required: bool = False
    help: str = ""


@dataclass
class Subcommand:
    name: str
    summary: str        # what a draw is, options spelt with their names
    options: list
    relations: list     # (relation, first option, second option)


def option(parameter):
    spelling = parameter["tool"]
    takes = {"flag": "none", "real": "one", "single": "one"}.get(parameter["kind"], "list")
    required = takes != "none" and spelling["shown"] is None and not spelling["optional"]
    return Option(spelling["name"], spelling["alias"], takes, spelling["shown"], required, parameter["help"])


def summary(family, spell):
    """The family's summary with each {parameter} spelt by `spell`, given
    the tool's option name (or the parameter's own where the tool has none)."""
    text = family["summary"]
    for p in family["parameters"]:
        text = text.replace("{%s}" % p["name"], spell(p["tool"]["name"] if p["tool"] else p["name"]))
    return text


def first_side(parameters, relation):
    """The relation's first side: one option, or the sum of two ("--good + --bad")."""
    first = parameters[relation["first"]]["tool"]["name"]
    plus = relation.get("plus", -1)
    return first if plus < 0 else f"{first} + {parameters[plus]['tool']['name']}"


def subcommands(table, spell=lambda name: name):
    """The tool's subcommands in the table's order."""
    result = []
    for family in table["families"]:
        if not family["tool"]:
            continue
        parameters = family["parameters"]
        options = [option(p) for p in parameters if p["tool"]]
        if family["factor_output"]:
            options.append(Option(FACTOR_FLAG[0], takes="none", help=FACTOR_FLAG[1]))
        relations = [(r["relation"], first_side(parameters, r), parameters[r["second"]]["tool"]["name"])
                     for r in family["relations"]]
        result.append(Subcommand(family["tool"], summary(family, spell), options, relations))
    return result


def relation_text(relation, first, second):
    return RELATIONS[relation].format(first=first, second=second)
