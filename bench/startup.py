#!/usr/bin/env python3
"""Start-up to the main window shown, and memory after start-up, of whole processes.

    startup.py <runs> <label>=<program folder>[:tasks] ...

Each run copies the program folder into a fresh temporary folder (with a generated data
folder when a task count is given), starts the program on its own Xvfb with no window
manager, and times from the start of the process to the X server mapping its first window
of at least 300 pixels wide. The resident memory (VmRSS) is read one second later. The runs
go round the programs: one start of each, then the next round.
Prints one line per label: label, median ms, min ms, max ms, median processor ms until
shown (all threads still running then: a thread that has ended, such as the one that read the
task file, is not counted; less disturbed by other work on the machine), median MB, and the
median ms until the stored tasks were painted in the window ("-" for a program that does not
tell: the program tells it in the file TASKWICK_START_REPORT names, in the same clock).

A generated data folder is written the way an older version wrote it (two-digit years), so
the program's first start in it rewrites the dates once, as it does for a person who updates.
Every later start finds the folder as the first start left it, and that is what a person
starts into day by day: with a task count, each run first starts the program once in the new
folder and ends it, and the figures are those of the second start. The first starts are
printed as a line of their own, "<label>-first".
"""
import ctypes
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_data  # noqa: E402

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("pad", ctypes.c_long * 32)]


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def cpu_seconds(pid):
    """Processor time of all the process's threads so far, from the scheduler's own count."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as stat:
                total += int(stat.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def environment(display, home, **more):
    """The environment of a start on `display` whose home, runtime and configuration folder is
    `home` (made here)."""
    os.makedirs(home, exist_ok=True)
    return dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=home,
                LANG="en_US.UTF-8", QT_QPA_PLATFORM="xcb", **more)


def place(source, folder):
    """A copy of the program folder (or the single program) `source` in `folder`/bin: the
    program's path."""
    bin_dir = os.path.join(folder, "bin")
    if os.path.isdir(source):
        shutil.copytree(source, bin_dir)
        return os.path.join(bin_dir, "taskwick")
    os.makedirs(bin_dir)
    return shutil.copy(source, bin_dir)


def end(process, patience):
    """Ends a started program as a person's logout ends it (so that the next start finds the
    folder as a finished run leaves it), killed if it has not ended after `patience` seconds."""
    process.terminate()
    try:
        process.wait(timeout=patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def measure(display, program, folder):
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    # The server resets when its last client has gone, and refuses connections meanwhile.
    dpy = None
    for _ in range(100):
        dpy = x11.XOpenDisplay(display.encode())
        if dpy:
            break
        time.sleep(0.05)
    if not dpy:
        raise RuntimeError("cannot open the display " + display)
    x11.XSelectInput(dpy, x11.XDefaultRootWindow(dpy), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XFlush(dpy)
    home = os.path.join(folder, "home")
    report_file = os.path.join(folder, "start-report")
    env = environment(display, home, TASKWICK_START_REPORT=report_file)
    started = time.monotonic()
    process = subprocess.Popen([program], cwd=home, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = None
    event = XEvent()
    try:
        while shown is None and time.monotonic() - started < 20:
            select.select([x11.XConnectionNumber(dpy)], [], [], 0.05)
            while x11.XPending(dpy):
                x11.XNextEvent(dpy, ctypes.byref(event))
                if event.type != MAP_NOTIFY:
                    continue
                mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XMapEvent)).contents
                attributes = XWindowAttributes()
                x11.XGetWindowAttributes(dpy, mapped.window, ctypes.byref(attributes))
                if attributes.width >= 300 and shown is None:
                    shown = time.monotonic() - started
                    cpu = cpu_seconds(process.pid)
        time.sleep(1.0)
        rss = 0
        with open("/proc/%d/status" % process.pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    rss = int(line.split()[1]) / 1024.0
    finally:
        end(process, 10)
        x11.XCloseDisplay(dpy)
    if shown is None:
        raise RuntimeError("%s showed no window" % program)
    tasks = None
    if os.path.exists(report_file):
        with open(report_file) as lines:
            for line in lines:
                what, _, ns = line.partition(" ")
                if what == "tasks" and tasks is None:
                    tasks = (int(ns) / 1e9 - started) * 1000.0
        os.remove(report_file)
    return shown * 1000.0, cpu * 1000.0, rss, tasks


def report(label, times, cpus, memory, tasks):
    told = [t for t in tasks if t is not None]
    print("%s %.1f %.1f %.1f %.1f %.1f %s" % (label, statistics.median(times), min(times), max(times),
                                              statistics.median(cpus), statistics.median(memory),
                                              "%.1f" % statistics.median(told) if told else "-"), flush=True)


def measure_once(display, source, tasks, figures, first_figures):
    """One start of the program in `source` in a fresh folder (after a first start there when
    there are tasks); each start's four figures are appended to the lists of `figures`."""
    folder = tempfile.mkdtemp(prefix="taskwick-startup-")
    try:
        program = place(source, folder)
        if tasks:
            make_data.write(os.path.dirname(program), int(tasks))
            for values, value in zip(first_figures, measure(display, program, folder)):
                values.append(value)
        for values, value in zip(figures, measure(display, program, folder)):
            values.append(value)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    runs = int(sys.argv[1])
    specs = []
    for spec in sys.argv[2:]:
        label, target = spec.split("=", 1)
        source, _, tasks = target.partition(":")
        specs.append((label, source, tasks, ([], [], [], []), ([], [], [], [])))
    xvfb, display = start_xvfb()
    try:
        # Round by round, every program once in each: what else the machine does while the
        # figures are taken weighs on all of them alike, and their ratios stay fair.
        for _ in range(runs):
            for _, source, tasks, figures, first_figures in specs:
                measure_once(display, source, tasks, figures, first_figures)
        for label, _, _, figures, first_figures in specs:
            report(label, *figures)
            if first_figures[0]:
                report(label + "-first", *first_figures)
    finally:
        xvfb.kill()
        xvfb.wait()


if __name__ == "__main__":
    main()
