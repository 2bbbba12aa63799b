#!/usr/bin/env python3
"""The instructions a start runs in user space up to its event loop, counted by callgrind.

    start_instructions.py <label>=<program folder or program> ...

Times move with whatever else the machine does; this count does not: the same build gives the
same figure to within a thousandth, so that two builds, or the program and the bare window, can
be compared on a busy machine. It leaves out what the kernel does (loading files, faulting pages
in) and how fast the instructions run. Each program starts once under valgrind, in a fresh
folder, on its own Xvfb; callgrind writes its count as the program first enters Qt's event loop
(QCoreApplication::exec), by which time the main window has been shown. Prints one line per
label: the label and the count in millions.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402


def count(display, source):
    folder = tempfile.mkdtemp(prefix="taskwick-instructions-")
    try:
        program = startup.place(source, folder)
        home = os.path.join(folder, "home")
        counts = os.path.join(folder, "callgrind.out")
        process = subprocess.Popen(["valgrind", "--tool=callgrind", "--dump-before=QCoreApplication::exec*",
                                    "--callgrind-out-file=" + counts, program],
                                   cwd=home, env=startup.environment(display, home),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        total = None
        deadline = time.monotonic() + 300
        try:
            # The first dump ends with its totals once it is written whole.
            while total is None and process.poll() is None and time.monotonic() < deadline:
                time.sleep(0.2)
                if os.path.exists(counts + ".1"):
                    with open(counts + ".1") as dump:
                        for line in dump:
                            if line.startswith("totals:"):
                                total = int(line.split()[1])
        finally:
            startup.end(process, 60)  # under valgrind a program ends slowly
        if total is None:
            raise RuntimeError("%s did not reach its event loop under callgrind" % source)
        return total
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    xvfb, display = startup.start_xvfb()
    try:
        for spec in sys.argv[1:]:
            label, source = spec.split("=", 1)
            print("%s %.1f" % (label, count(display, source) / 1e6), flush=True)
    finally:
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    main()
