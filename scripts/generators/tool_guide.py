"""The table of subcommands in docs/tool.md: each subcommand, what a draw
is, and its options with their defaults and meanings, from the family
table."""
from generators import tool_options


def code(name):
    return "`%s`" % name


def option_cell(option):
    names = (code(option.alias) + ", " if option.alias else "") + code(option.name)
    if option.default is not None:
        names += " (%s)" % option.default
    elif option.required:
        names += " (needed)"
    return "%s: %s" % (names, option.help)


def subcommands(table):
    lines = ["", "| Subcommand | A draw | Options (default): meaning |", "|---|---|---|"]
    for subcommand in tool_options.subcommands(table, spell=code):
        cells = [option_cell(option) for option in subcommand.options]
        cells += [tool_options.relation_text(relation, code(first), code(second))
                  for relation, first, second in subcommand.relations]
        lines.append("| %s | %s | %s |" % (code(subcommand.name), subcommand.summary, "; ".join(cells)))
    return "\n".join(lines) + "\n\n"
