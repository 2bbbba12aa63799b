#!/usr/bin/env python3
"""The manual page and the program's own option list agree: every option that
`taskwick --help` names is described under OPTIONS of the manual page and shown under
EXAMPLES, and OPTIONS describes no option that the program lacks.

Usage: check_man_options.py <taskwick executable> <manual page source>
"""

import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[A-Za-z?][\w-]*)")


def help_options(executable):
    """The options of `--help`: the words starting with '-' in its option column."""
    run = subprocess.run([executable, "--help"], capture_output=True, text=True, timeout=30,
                         env=dict(os.environ, LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen"))
    if run.returncode != 0:
        sys.exit("%s --help ended with %d: %s" % (executable, run.returncode, run.stderr))
    options = set()
    in_options = False
    for line in run.stdout.splitlines():
        if line.strip() == "Options:":
            in_options = True
            continue
        if in_options and not line.strip():
            break
        if in_options and line.lstrip().startswith("-"):
            # "  -h, --help   Displays ..." and "  --add <TEXT>   Adds ...": the option column
            # ends at the first run of two blanks.
            column = re.split(r"\s{2,}", line.strip())[0]
            options.update(OPTION.findall(column))
    if not options:
        sys.exit("%s --help lists no options:\n%s" % (executable, run.stdout))
    return options


def man_sections(page):
    """The manual page as `man` shows it, unhyphenated and unwrapped, split into sections."""
    run = subprocess.run(["man", "-l", page], capture_output=True, text=True, timeout=30,
                         env=dict(os.environ, MANWIDTH="1000", MAN_KEEP_FORMATTING="", LANG="C.UTF-8",
                                  MANPAGER="cat", PAGER="cat"))
    if run.returncode != 0:
        sys.exit("man -l %s ended with %d: %s" % (page, run.returncode, run.stderr))
    text = re.sub(r".\x08", "", run.stdout)  # overstrike (bold, underline)
    sections, name = {}, None
    for line in text.splitlines():
        if re.match(r"^[A-Z][A-Z ]+$", line):
            name = line.strip()
            sections[name] = []
        elif name:
            sections[name].append(line)
    return {k: "\n".join(v) for k, v in sections.items()}


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    executable, page = sys.argv[1:]
    listed = help_options(executable)
    sections = man_sections(page)
    failures = []
    for needed in ("OPTIONS", "EXAMPLES"):
        if needed not in sections:
            failures.append("the manual page has no %s section" % needed)
    # Only the option entries' own lines (the tagged lines of OPTIONS), not their descriptions.
    described = set()
    for line in sections.get("OPTIONS", "").splitlines():
        if re.match(r"^ {7}-", line):
            described.update(OPTION.findall(re.split(r"\s{2,}", line.strip())[0]))
    examples = set(OPTION.findall(sections.get("EXAMPLES", "")))
    for option in sorted(listed):
        if option not in described:
            failures.append("--help names %s, which OPTIONS of the manual page does not describe" % option)
        if option.startswith("--") and option not in examples:
            failures.append("--help names %s, which no example of the manual page shows" % option)
    for option in sorted(described - listed):
        failures.append("the manual page describes %s, which --help does not name" % option)
    for failure in failures:
        print(failure)
    print("--help names %s; %s" % (" ".join(sorted(listed)), "FAILED" if failures else "the manual page agrees"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
