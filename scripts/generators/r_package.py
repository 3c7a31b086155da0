"""The R package's functions, r/R/families.R, made from the family table.

Each family with an R name gets one function with the table's R argument
names, order and defaults, then the second names some of them have (MASS's
mu for vrmvnorm's mean), then stream. An argument the caller leaves out
reaches the C++ side as NULL, so that the table applies its default or its
alternative (vrgamma's scale for the rate); one with a default of NULL is
passed as it is, and one that is optional without a default, or required
unless an alternative stands for it (rnbinom's prob and mu), has none in
the signature, as stats writes them. A family one of whose R arguments has
the name of the number of draws (n; rhyper's is nn) takes no number of
draws (a permutation, a sample, a design: one draw per call); every other
takes it first, as stats does.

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

STREAM = ("the stream to draw from: one of \\code{\\link{vrstream}} or "
          "\\code{\\link{vrstreams}}, or \\code{NULL} for the default stream.")


def draws_help(family):
    count = family["count_name"]
    return ("number of draws. If \\code{length(%s) > 1}, the length is taken to be "
            "the number required." % count)


def rd_text(text):
    return text.replace("\\", "\\\\").replace("%", "\\%").replace("{", "\\{").replace("}", "\\}")


def r_parameters(family):
    return [p for p in family["parameters"] if p["r"]]


def counted(family):
    return all(p["r"]["name"] != family["count_name"] for p in r_parameters(family))


def has_alternative(family, index):
    return any(p["stands_for"] == index and p["r"] for p in family["parameters"])


def aliases(family):
    return [p for p in r_parameters(family) if p["r"]["alias"]]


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
    count = family["count_name"]
    if counted(family) and not (tags and count in tags["params"]):
        paragraphs.append("@param %s %s" % (count, draws_help(family)))
    for p in r_parameters(family):
        if not (tags and p["r"]["name"] in tags["params"]):
            paragraphs.append("@param %s %s." % (p["r"]["name"], rd_text(p["help"])))
    for p in aliases(family):
        if not (tags and p["r"]["alias"] in tags["params"]):
            paragraphs.append("@param %s \\code{%s} by another name." % (p["r"]["alias"], p["r"]["name"]))
    paragraphs.append("@param stream " + STREAM)
    if family["scalar"] and not (tags and tags["return"]):
        kind = "An integer" if family["type"] == "integer" else "A double"
        paragraphs.append("@return %s vector of length \\code{%s}." % (kind, count))
    if family["scalar"]:
        paragraphs.append("@template recycled")
    if tags is not None:
        paragraphs.append("@template " + name)
    paragraphs += ["@template stream", "@export"]
    return [line for paragraph in paragraphs for line in roxygen(paragraph)]


def formals(family):
    names = [family["count_name"]] if counted(family) else []
    for p in r_parameters(family):
        shown = p["r"]["shown"]
        names.append(p["r"]["name"] + (" = " + shown if shown else ""))
    names += [p["r"]["alias"] + " = NULL" for p in aliases(family)]
    return names + ["stream = NULL"]


def opening(family):
    """name <- function(formals) {, the formals wrapped under the first."""
    start = "%s <- function(" % family["r"]
    lines, line = [], start
    for i, formal in enumerate(formals(family)):
        piece = formal + (", " if i + 1 < len(formals(family)) else ") {")
        if len(line) + len(piece.rstrip()) > 100 and line.strip() != start.strip():
            lines.append(line.rstrip())
            line = " " * len(start)
        line += piece
    return lines + [line]


def passed(family, index):
    """How the call passes the argument of parameter index: as it is when it
    has a default of NULL or the caller must give it, else NULL when left
    out; an argument with a second name is followed by that one."""
    spelling = family["parameters"][index]["r"]
    name = spelling["name"]
    required = not spelling["shown"] and not spelling["optional"] and not has_alternative(family, index)
    as_is = spelling["shown"] == "NULL" or required
    arguments = [name if as_is else "if (missing(%s)) NULL else %s" % (name, name)]
    if spelling["alias"]:
        arguments.append(spelling["alias"])
    return arguments


def call_arguments(family):
    arguments = ["C_vr_draw", '"%s"' % family["name"], "stream", family["count_name"] if counted(family) else "NULL"]
    for i, p in enumerate(family["parameters"]):
        if p["r"]:
            arguments += passed(family, i)
    return arguments


def function(family):
    arguments = call_arguments(family)
    body = "  .External(%s)" % ", ".join(arguments)
    if len(body) > 100:
        body = "  .External(\n%s\n  )" % ",\n".join("    " + a for a in arguments)
    lines = documentation(family)
    lines += opening(family)
    lines.append(body)
    lines.append("}")
    return "\n".join(lines) + "\n"


def families_r(table):
    return HEADER + "".join("\n" + function(f) for f in table["families"] if f["r"])
