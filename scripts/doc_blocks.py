#!/usr/bin/env python3
"""Runs the fenced blocks of the docs on an installed variates, so the docs
cannot drift from what the build gives:

    python3 scripts/doc_blocks.py --prefix DIR [--r-library DIR] [FILE...]

The files are README.md, CONTRIBUTING.md, r/README.md and docs/*.md unless
given. Every block of shell (sh, bash, console), C, C++, Python or R runs:
shell at the repository's root, as the docs tell the reader, the others
each in a scratch directory of its own; all with DIR/bin first on PATH, the
Python package of DIR importable, R's library DIR given by --r-library,
pkg-config finding DIR's variates.pc, and HOME a scratch directory, so that
what a block puts in ~ goes nowhere. A block must leave the tree as it
found it: a file it adds or changes outside the ignored ones (build/) fails
it.

- a C or C++ block without a main() is a fragment: its #include lines stay
  on top and the rest becomes the body of main; it is compiled against the
  library with pkg-config (and DIR's library directory as its run path) and
  run;
- a console block holds commands after "$ " (a line ending in a backslash
  goes on on the next) and their output below them; its commands run in one
  shell, as typed, and each one's standard output and error together must be
  the lines shown below it; a command shown without output must succeed;
- in an R block, the lines starting "#>" are what it prints;
- a block directly followed by an "output" block (a text block marked as
  below) must print exactly that text.

A comment line just before a block tells the harness what it is:

    <!-- doc-test: output -->            the printed output of the block above
    <!-- doc-test: after previous -->     runs after the previous block of its
                                          language in the file, whose output
                                          is not compared again
    <!-- doc-test: skip: <the reason> --> not run; the reason is required

Exits 1 naming every block that failed, was skipped without a reason, or
printed something else than its docs show.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RUNNABLE = {"sh": "shell", "bash": "shell", "console": "console", "c": "c", "cpp": "cpp",
            "python": "python", "r": "r"}
DIRECTIVE = re.compile(r"<!--\s*doc-test:\s*(.*?)\s*-->")
TIMEOUT = 300


class Block:
    def __init__(self, path, line, language, text, directive):
        self.path, self.line, self.language, self.text, self.directive = path, line, language, text, directive
        self.kind = RUNNABLE.get(language)
        self.output = None  # the text of a following output block
        self.previous = None  # the block it runs after

    def where(self):
        return f"{os.path.relpath(self.path, ROOT)}:{self.line}"


def blocks_of(path):
    lines = open(path).read().split("\n")
    found, i, directive = [], 0, None
    while i < len(lines):
        line = lines[i]
        match = DIRECTIVE.search(line)
        if match:
            directive = match.group(1)
            i += 1
            continue
        fence = re.match(r"^(\s*)(```+)\s*([A-Za-z+]*)", line)
        if not fence:
            if line.strip():
                directive = None
            i += 1
            continue
        start, marker, language = i + 1, fence.group(2), fence.group(3).lower()
        i += 1
        body = []
        while i < len(lines) and not lines[i].strip().startswith(marker):
            body.append(lines[i][len(fence.group(1)):] if lines[i].startswith(fence.group(1)) else lines[i])
            i += 1
        i += 1
        found.append(Block(path, start, language, "\n".join(body) + "\n", directive))
        directive = None
    # Outputs attach to the block before them; "after previous" to the last
    # runnable block of the same language.
    attached, last_of = [], {}
    for block in found:
        if block.directive == "output":
            if not attached or attached[-1].kind is None:
                block.kind = "orphan output"
                attached.append(block)
            else:
                attached[-1].output = block.text
            continue
        if block.kind and block.directive == "after previous":
            block.previous = last_of.get(block.kind)
        if block.kind:
            last_of[block.kind] = block
        attached.append(block)
    return attached


def chain(block):
    parts = []
    while block.previous is not None:
        block = block.previous
        parts.insert(0, block.text)
    return parts


def r_output(text):
    """The "#>" lines of an R block, or None when it has none."""
    shown = [line[3:] if line.startswith("#> ") else line[2:] for line in text.split("\n")
             if line.startswith("#>")]
    return "\n".join(shown) + "\n" if shown else None


def wrap_fragment(text, main):
    """A fragment's #include lines on top and the rest as the body of main,
    declared as `main`; a block with a main() of its own as it stands."""
    if re.search(r"\bmain\s*\(", text):
        return text
    lines = text.split("\n")
    head = [line for line in lines if line.startswith("#")]
    body = [line for line in lines if not line.startswith("#")]
    return "\n".join(head) + f"\n{main}\n{{\n" + "\n".join(body) + "\nreturn 0;\n}\n"


def run(command, cwd, env):
    return subprocess.run(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=TIMEOUT)


def compile_and_run(block, work, env):
    language = block.kind
    source = os.path.join(work, "block." + ("c" if language == "c" else "cpp"))
    with open(source, "w") as f:
        f.write(wrap_fragment(block.text, "int main(void)" if language == "c" else "int main()"))
    compiler = ["cc", "-std=c11"] if language == "c" else ["c++", "-std=c++20"]
    flags = run(["pkg-config", "--cflags", "--libs", "variates"], work, env)
    if flags.returncode != 0:
        return flags
    libdir = run(["pkg-config", "--variable=libdir", "variates"], work, env).stdout.strip()
    built = run(compiler + ["-o", "block", source] + flags.stdout.split() + ["-Wl,-rpath," + libdir],
                work, env)
    if built.returncode != 0:
        return built
    return run(["./block"], work, env)


def run_block(block, work, env):
    if block.kind == "shell":
        prefix = "".join(f"({text}) >/dev/null\n" for text in chain(block))
        return run(["bash", "-eo", "pipefail", "-c", prefix + block.text], ROOT, env)
    if block.kind == "console":
        return run_console(block, work, env)
    if block.kind in ("c", "cpp"):
        return compile_and_run(block, work, env)
    if block.kind == "python":
        quiet = "".join(f"with __import__('contextlib').redirect_stdout(None):\n    exec({text!r})\n"
                        for text in chain(block))
        return run([env["VARIATES_PYTHON"], "-c", quiet + block.text], work, env)
    if block.kind == "r":
        quiet = "".join(f"invisible(capture.output({{\n{text}\n}}))\n" for text in chain(block))
        return run(["Rscript", "-e", quiet + block.text], work, env)
    raise ValueError(block.kind)


def console_steps(text):
    """The block's commands, each with the lines shown below it."""
    steps = []
    for line in text.rstrip("\n").split("\n"):
        if steps and steps[-1][0].endswith("\\") and not steps[-1][1]:
            steps[-1][0] += "\n" + line
        elif line.startswith("$ "):
            steps.append([line[2:], []])
        elif steps:
            steps[-1][1].append(line)
    return [(command, "\n".join(shown)) for command, shown in steps]


def run_console(block, work, env):
    """The commands of the blocks this one follows, then its own, in one
    shell; each command's output goes to a file of its own."""
    before = [command for text in chain(block) for command, _ in console_steps(text)]
    steps = console_steps(block.text)
    script = "".join(f"{{ {command}\n}} >/dev/null 2>&1\n" for command in before)
    for i, (command, _) in enumerate(steps):
        script += f"{{ {command}\n}} >{work}/out.{i} 2>&1; echo $? >{work}/status.{i}\n"
    result = run(["bash", "-c", script], ROOT, env)
    printed = []
    for i, (command, shown) in enumerate(steps):
        status_file, out_file = os.path.join(work, f"status.{i}"), os.path.join(work, f"out.{i}")
        if not os.path.exists(status_file):
            result.returncode, result.stderr = 1, f"`{command}` never ran\n{result.stderr}"
            return result
        status, output = int(open(status_file).read()), open(out_file).read()
        if not shown and status != 0:
            result.returncode, result.stdout, result.stderr = status, "", f"`{command}` failed:\n{output}"
            return result
        printed.append((command, output, shown))
    result.returncode, result.stdout = 0, printed
    return result


def same(printed, shown):
    def lines(text):
        return [line.rstrip() for line in text.rstrip("\n").split("\n")]
    return lines(printed) == lines(shown)


def check(block, env):
    if block.kind == "orphan output":
        return "an output block follows no runnable block"
    if block.directive and block.directive.startswith("skip"):
        reason = block.directive[len("skip"):].strip(" :")
        return None if reason else "skipped without a reason"
    with tempfile.TemporaryDirectory() as work:
        try:
            result = run_block(block, work, env)
        except subprocess.TimeoutExpired:
            return f"ran longer than {TIMEOUT} s"
    if result.returncode != 0:
        return f"failed with status {result.returncode}:\n{result.stdout if isinstance(result.stdout, str) else ''}" \
               f"{result.stderr}"
    if block.kind == "console":
        for command, printed, shown in result.stdout:
            if shown and not same(printed, shown):
                return f"`{command}` printed\n{printed}instead of\n{shown}"
        return None
    shown = block.output if block.output is not None or block.kind != "r" else r_output(block.text)
    if shown is not None and not same(result.stdout, shown):
        return f"printed\n{result.stdout}instead of\n{shown}"
    return None


def tree_state():
    """What git sees changed or added in the tree, or None outside a checkout."""
    status = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=all"],
                            capture_output=True, text=True)
    return status.stdout if status.returncode == 0 else None


def check_tidily(block, env):
    """check(), and what the block left in the tree."""
    before = tree_state()
    problem = check(block, env)
    after = tree_state()
    if problem is None and before != after:
        left = sorted(set(after.splitlines()) ^ set(before.splitlines()))
        return "left the tree changed: " + ", ".join(line[3:] for line in left)
    return problem


def environment(prefix, r_library, home):
    env = dict(os.environ)
    env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "")
    env["HOME"] = home
    env["PKG_CONFIG_PATH"] = os.pathsep.join(
        os.path.dirname(p) for p in glob.glob(os.path.join(prefix, "**", "variates.pc"), recursive=True))
    sites = glob.glob(os.path.join(prefix, "lib", "python3*", "*-packages"))
    env["PYTHONPATH"] = os.pathsep.join(sites + [env.get("PYTHONPATH", "")])
    env["VARIATES_PYTHON"] = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
    env["VARIATES_REPO"] = ROOT
    if r_library:
        env["R_LIBS"] = r_library
    return env


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix", required=True, help="an installed variates (cmake --install ... --prefix DIR)")
    parser.add_argument("--r-library", help="an R library holding the installed R package")
    parser.add_argument("--list", action="store_true", help="list the blocks and what is done with each")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    files = args.files or ([os.path.join(ROOT, name) for name in ("README.md", "CONTRIBUTING.md", "r/README.md")]
                           + sorted(glob.glob(os.path.join(ROOT, "docs", "*.md"))))
    blocks = [b for path in files for b in blocks_of(path) if b.kind]
    if args.list:
        for b in blocks:
            print(f"{b.where():32} {b.kind:8} {b.directive or ''}")
        return 0
    failures, ran = [], 0
    with tempfile.TemporaryDirectory() as home:
        env = environment(os.path.abspath(args.prefix), args.r_library and os.path.abspath(args.r_library),
                          home)
        for block in blocks:
            problem = check_tidily(block, env)
            ran += 1
            if problem:
                failures.append(f"{block.where()} ({block.language}): {problem}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"doc blocks: {ran - len(failures)} of {ran} fine")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
