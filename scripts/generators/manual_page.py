"""The DISTRIBUTIONS section of the manual page, tools/variates.1: each
subcommand with its options, what a draw is, and each option's default and
meaning, from the family table."""
import re

from generators import tool_options


def roman(text):
    """Text as troff prints it: backslashes escaped, a leading dot or quote
    kept from reading as a request, and a dash that is not a hyphen within
    a word (an option's, a minus sign) printed as a minus sign."""
    text = re.sub(r"(?<![A-Za-z0-9])-", r"\\-", text.replace("\\", "\\e"))
    return "\\&" + text if text[:1] in (".", "'") else text


def option_name(option):
    return roman((option.alias + ", " if option.alias else "") + option.name)


def argument(option):
    return {"one": " \\fIx\\fR", "list": " \\fIx\\fR...", "none": ""}[option.takes]


def synopsis(subcommand):
    words = []
    for option in subcommand.options:
        word = roman(option.name) + argument(option)
        words.append(word if option.required else "[" + word + "]")
    return ".BR %s \" %s\"" % (subcommand.name, " ".join(words))


def option_entry(option):
    meaning = option.help
    if option.default is not None:
        meaning += "; default " + option.default
    if option.required:
        meaning += "; required"
    return [".TP 4", "\\fB%s\\fR%s" % (option_name(option), argument(option)), roman(meaning) + "."]


def distributions(table):
    lines = []
    for subcommand in tool_options.subcommands(table, spell=lambda name: name):
        lines += [".TP", synopsis(subcommand), roman(subcommand.summary[:1].upper() + subcommand.summary[1:]) + "."]
        lines += [roman(tool_options.relation_text(*relation)) + "." for relation in subcommand.relations]
        if subcommand.options:
            lines += [".RS", ".PD 0"]
            for option in subcommand.options:
                lines += option_entry(option)
            lines += [".PD", ".RE"]
    return "\n".join(lines) + "\n"
