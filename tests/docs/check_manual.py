#!/usr/bin/env python3
"""The installed manual: every link and anchor of every page resolves (checked by linkchecker,
which follows the links from the first page), and every page and picture of the folder is
reached from the first page.

Usage: check_manual.py <manual folder>
"""

import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path


def checked_urls(first_page, work):
    """Runs linkchecker from the first page; returns its rows (one per link checked)."""
    config = Path(work) / "linkcheckerrc"
    # Only the manual's own files; anchors are checked too.
    config.write_text("[filtering]\ncheckextern=0\n[AnchorCheck]\n")
    run = subprocess.run(["linkchecker", "-f", str(config), "--no-status", "-o", "csv", "--verbose",
                          first_page.as_uri()],
                         capture_output=True, text=True, timeout=120)
    # Comment lines start with "# "; a link to an anchor of the same page starts with "#".
    text = "".join(line for line in run.stdout.splitlines(keepends=True) if not line.startswith("# "))
    rows = list(csv.DictReader(io.StringIO(text), delimiter=";"))
    if not rows:
        sys.exit("linkchecker checked nothing (exit %d): %s" % (run.returncode, run.stderr[-2000:]))
    return rows


def readable_copy(folder, work):
    """The manual copied where any user may read it: run by root, linkchecker reads the files
    as the user nobody."""
    copy = Path(work) / "manual"
    shutil.copytree(folder, copy)
    for path in [Path(work), *Path(work).rglob("*")]:
        os.chmod(path, 0o755 if path.is_dir() else 0o644)
    return copy


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if shutil.which("linkchecker") is None:
        sys.exit("linkchecker is not installed (scripts/setup.sh installs it)")
    source = Path(sys.argv[1]).resolve()
    if not (source / "index.html").is_file():
        sys.exit("%s: the manual has no first page" % (source / "index.html"))

    with tempfile.TemporaryDirectory(prefix="taskwick-manual-") as work:
        folder = readable_copy(source, work)
        failures = []
        reached = set()
        for row in checked_urls(folder / "index.html", work):
            where = "%s (line %s of %s)" % (row["urlname"], row["line"],
                                            (row["parentname"] or "the command line").replace(folder.as_uri(), ""))
            if row["valid"] != "True":
                failures.append("broken: %s: %s" % (where, row["result"]))
            elif row["warningstring"]:
                failures.append("warning: %s: %s" % (where, row["warningstring"]))
            url = urllib.parse.urlsplit(row["url"])
            if url.scheme == "file":
                reached.add(Path(urllib.parse.unquote(url.path)).resolve())

        # linkchecker checks what is linked; a page or picture nothing leads to is found here.
        files = [p for p in folder.rglob("*") if p.suffix in (".html", ".png", ".css")]
        for path in sorted(files):
            if path.resolve() not in reached:
                failures.append("not reached from index.html: %s" % path.relative_to(folder))
        if len(files) < 2:
            failures.append("the manual holds only %d files" % len(files))

    for failure in failures:
        print(failure)
    print("%d files, %d links checked: %s" % (len(files), len(reached), "FAILED" if failures else "all resolve"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
