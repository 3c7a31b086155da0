"""The R package's functions, r/R/families.R, made from the family table.

Each family with an R name gets one function with the table's R argument
names, order and defaults. An argument the caller leaves out reaches the
C++ side as NULL, so that the table applies its default or its alternative
(vrgamma's scale for the rate); one with a default of NULL is passed as it
is. A family none of whose R arguments is called n (a permutation, a
sample, a design: one draw per call) takes no number of draws; every other
takes n first, as stats does.

The help page of each function is written by roxygen2 from what this
module writes (title and description from the summary, @param from each
parameter's help) and from the hand-written template man-roxygen/<name>.R,
whose @title, @param or @return, where it has one (or inherits a @param
with @inheritParams from another function's template), stands in place of
the one made here: the table's words are the tool's where R differs (its
row-by-row values where R takes matrices, the lower triangle it prints of a
symmetric matrix R gives whole)."""
import os
import re
import textwrap

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEMPLATES = os.path.join(ROOT, "r", "man-roxygen")

HEADER = """\
# Written by scripts/generate.py (scripts/generators/r_package.py) from the
# family table, include/variates/families.hpp: do not edit by hand. The
# prose of each help page is in man-roxygen/<function>.R.
"""

DRAWS = ("number of draws. If \\code{length(n) > 1}, the length is taken to be "
         "the number required.")


def rd_text(text):
    return text.replace("\\", "\\\\").replace("%", "\\%").replace("{", "\\{").replace("}", "\\}")


def r_parameters(family):
    return [p for p in family["parameters"] if p["r"]]


def counted(family):
    return all(p["r"]["name"] != "n" for p in r_parameters(family))


def summary(family):
    """The summary with each {name} spelt as R spells it, in \\code{}."""
    text = rd_text(family["summary"])
    for p in family["parameters"]:
        name = p["r"]["name"] if p["r"] else p["name"]
        text = text.replace("\\{%s\\}" % p["name"], "\\code{%s}" % name)
    return text


def template_tags(name):
    """The @param names (with those of the templates it names in
    @inheritParams) and whether there is an @return and an @title in the
    template man-roxygen/<name>.R; None when there is no template."""
    path = os.path.join(TEMPLATES, name + ".R")
    if not os.path.exists(path):
        return None
    text = open(path).read()
    params = set()
    for names in re.findall(r"^#' @param (\S+)", text, re.M):
        params.update(names.split(","))
    for source in re.findall(r"^#' @inheritParams (\S+)", text, re.M):
        params.update((template_tags(source) or {"params": set()})["params"])
    return {"params": params,
            "return": re.search(r"^#' @return", text, re.M) is not None,
            "title": re.search(r"^#' @title", text, re.M) is not None}


def c_calls(family):
    names = ["\\code{%s}" % c for c in family["c_functions"].split()]
    return " or ".join(names)


def roxygen(text):
    """A roxygen paragraph, wrapped, tags' continuation lines indented."""
    if not text:
        return ["#'"]
    indent = "  " if text.startswith("@") else ""
    return textwrap.wrap(text, 76, initial_indent="#' ", subsequent_indent="#' " + indent,
                         break_long_words=False, break_on_hyphens=False)


def documentation(family):
    name = family["r"]
    tags = template_tags(name)
    text = summary(family)
    per = "draw" if counted(family) else "call"
    description = "Drawn by the variates library: one call of %s per %s." % (c_calls(family), per)
    if tags and tags["title"]:
        paragraphs = ["@description " + description]
    else:
        paragraphs = [text[0].upper() + text[1:], "", description, ""]
    if counted(family) and not (tags and "n" in tags["params"]):
        paragraphs.append("@param n " + DRAWS)
    for p in r_parameters(family):
        if not (tags and p["r"]["name"] in tags["params"]):
            paragraphs.append("@param %s %s." % (p["r"]["name"], rd_text(p["help"])))
    if family["scalar"] and not (tags and tags["return"]):
        kind = "An integer" if family["type"] == "integer" else "A double"
        paragraphs.append("@return %s vector of length \\code{n}." % kind)
    if family["scalar"]:
        paragraphs.append("@template recycled")
    if tags is not None:
        paragraphs.append("@template " + name)
    paragraphs += ["@template stream", "@export"]
    return [line for paragraph in paragraphs for line in roxygen(paragraph)]


def signature(family):
    formals = ["n"] if counted(family) else []
    for p in r_parameters(family):
        spelling = p["r"]
        shown = spelling["shown"] or ("NULL" if spelling["optional"] else None)
        formals.append(spelling["name"] + (" = " + shown if shown else ""))
    return ", ".join(formals)


def call_arguments(family):
    arguments = ["C_vr_draw", '"%s"' % family["name"], "n" if counted(family) else "NULL"]
    for p in r_parameters(family):
        spelling = p["r"]
        name = spelling["name"]
        passed_as_is = spelling["shown"] in (None, "NULL")
        arguments.append(name if passed_as_is else "if (missing(%s)) NULL else %s" % (name, name))
    return arguments


def function(family):
    arguments = call_arguments(family)
    body = "  .External(%s)" % ", ".join(arguments)
    if len(body) > 100:
        body = "  .External(\n%s\n  )" % ",\n".join("    " + a for a in arguments)
    lines = documentation(family)
    lines.append("%s <- function(%s) {" % (family["r"], signature(family)))
    lines.append(body)
    lines.append("}")
    return "\n".join(lines) + "\n"


def families_r(table):
    return HEADER + "".join("\n" + function(f) for f in table["families"] if f["r"])
