"""debian/libvariates0.symbols: every exported function, in the list's
order, with the version that first exported it. A name already in the file
keeps its version; a new one takes the library's version now."""
import os
import re

import variates_table

PATH = os.path.join(variates_table.ROOT, "debian", "libvariates0.symbols")
HEADER = "libvariates.so.0 libvariates0 #MINVER#\n* Build-Depends-Package: libvariates-dev\n"


def symbols(table):
    known = {}
    if os.path.exists(PATH):
        with open(PATH) as f:
            known = dict(re.findall(r"^ (\w+)@Base (\S+)$", f.read(), re.M))
    lines = [f" {name}@Base {known.get(name, table['version'])}" for name in variates_table.function_names(table)]
    return HEADER + "\n".join(lines) + "\n"
