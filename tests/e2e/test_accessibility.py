#!/usr/bin/env python3
"""What a screen reader sees of the installed program, read over at-spi2.

The test starts a session bus of its own (dbus-daemon, stopped by its process id, with the
accessibility bus it brought up), runs the program on it with the accessibility bridge on, and
reads the tree with python3-pyatspi (atspi_dump.py) while the main window with its tasks, a
reminder pop-up, a desktop note, the task editor and the settings are open. Nothing focusable is
unnamed; the grid is a table named "Tasks" without the hidden identifier column; every combo box
and field is named by its label, and the two reminder fields are told apart; the pop-up is an alert
named after its task, the note a frame named after its task.
"""

import datetime
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, task_file, task_record  # noqa: E402

HERE = Path(__file__).resolve().parent
DUMP = HERE / "atspi_dump.py"
APPLICATION = "taskwick"
TIMEOUT = 30.0


def pyatspi_python():
    """A Python that has python3-pyatspi (the system's, when the first one found is another)."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and subprocess.run([candidate, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return candidate
    return None


class SessionBus:
    """A private D-Bus session bus, and the accessibility bus that activation starts on it."""

    def __init__(self):
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             capture_output=True, text=True, timeout=10, check=True).stdout.split()
        self.address, self.pid = out[0], int(out[1])
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)

    def owner_pid(self, name, address=None):
        """The process id of the owner of a bus name, or None."""
        bus = ["--bus=" + address] if address else ["--session"]
        out = subprocess.run(["dbus-send", *bus, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                              "string:" + name], capture_output=True, text=True, env=self.env, timeout=10)
        found = re.search(r"uint32 (\d+)", out.stdout)
        return int(found.group(1)) if found else None

    def accessibility_bus(self):
        out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], capture_output=True, text=True, env=self.env, timeout=10)
        found = re.search(r'string "([^"]+)"', out.stdout)
        return found.group(1) if found else None

    def stop(self):
        """Stops the registry, the accessibility bus launcher and the bus, each by its id."""
        pids = []
        a11y = self.accessibility_bus()
        if a11y:
            pids.append(self.owner_pid("org.a11y.atspi.Registry", a11y))
        pids.append(self.owner_pid("org.a11y.Bus"))
        for pid in [p for p in pids if p] + [self.pid]:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def walk(node, path=()):
    """Every accessible below `node` with the roles and names leading to it."""
    if node is None:
        return
    here = path + ((node["role"], node["name"]),)
    yield node, here
    for child in node["children"]:
        yield from walk(child, here)


def where(path):
    return " / ".join("%s %r" % step for step in path)


class AccessibilityDumpTest(E2ETestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.python = pyatspi_python()

    def setUp(self):
        super().setUp()
        if not self.python or not shutil.which("dbus-daemon") or not shutil.which("dbus-send"):
            self.skipTest("python3-pyatspi and dbus are needed")
        self.bus = SessionBus()
        self.addCleanup(self.bus.stop)

    def dump(self):
        out = subprocess.run([self.python, str(DUMP), APPLICATION], capture_output=True, text=True,
                             env=self.bus.env, timeout=TIMEOUT)
        self.assertEqual(out.returncode, 0, out.stderr)
        return json.loads(out.stdout)

    def wait_dump(self, predicate, what):
        """A dump of the application for which `predicate` holds; fails after a while."""
        last = [None]

        def probe():
            last[0] = self.dump()
            return last[0] is not None and predicate(last[0])
        if not wait_until(probe, TIMEOUT, interval=0.5):
            (self.artifacts / "atspi.json").write_text(json.dumps(last[0], indent=1))
            self.fail("what a screen reader sees never showed %s" % what)
        (self.artifacts / ("atspi-%s.json" % re.sub(r"\W+", "-", what))).write_text(json.dumps(last[0], indent=1))
        return last[0]

    @staticmethod
    def windows(app, role=None, name=None):
        return [w for w in app["children"] if w and (role is None or w["role"] == role)
                and (name is None or w["name"] == name)]

    def check_window(self, window, fields):
        """No unnamed focusable accessible in `window`, no two focusable ones of one name and role
        in one group, and each field of `fields` (role, name) present and focusable."""
        seen = {}
        alike = {}
        for node, path in walk(window):
            # What is hidden (a list not open, a part of the window shown only for some tasks) is
            # out of reach until it shows.
            reachable = "focusable" in node["states"] and "visible" in node["states"]
            if reachable and node["role"] not in ("table cell", "table column header"):
                self.assertTrue(node["name"].strip(), "unnamed: " + where(path))
                # A screen reader names the group (a panel) that a control is in as it enters it.
                group = [step for step in path[:-1] if step[0] == "panel"][-1:]
                key = (node["role"], node["name"], tuple(group))
                self.assertNotIn(key, alike, "two focusable alike: " + where(path))
                alike[key] = path
                seen[(node["role"], node["name"])] = path
        for role, name in fields:
            self.assertIn((role, name), seen, "no focusable %s named %r in %r; focusable: %s"
                          % (role, name, window["name"], sorted(seen)))

    def test_main_window_pop_up_note_editor_and_settings(self):
        program = self.new_program(env=dict(US, DBUS_SESSION_BUS_ADDRESS=self.bus.address, NO_AT_BRIDGE=None,
                                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1"))
        past = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(minutes=5)
        program.write("task.qrn", task_file(
            task_record("task20260105090000001", "Call the bank", "About the loan", reminder=past),
            task_record("task20260105090000002", "Water the plants", "", note=(200, 300)),
            task_record("task20260105090000003", "Pay the rent", "")))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        program.wait_window("Reminder")
        program.wait_window("Mark")

        # The main window, the pop-up and the note.
        app = self.wait_dump(lambda a: self.windows(a, "alert") and self.windows(a, "frame", MAIN_WINDOW_TITLE)
                             and any(w["name"].startswith("Note") for w in self.windows(a, "frame")), "windows")
        self.assertEqual([w["name"] for w in self.windows(app, "alert")], ["Reminder: Call the bank"])
        self.assertEqual([w["name"] for w in self.windows(app, "frame") if w["name"] != MAIN_WINDOW_TITLE],
                         ["Note: Water the plants"])
        self.assertEqual([w for w in self.windows(app) if w["role"] == "filler"], [])

        frame = self.windows(app, "frame", MAIN_WINDOW_TITLE)[0]
        self.check_window(frame, [("combo box", "Category")])
        tables = [n for n, _ in walk(frame) if n["role"] == "table"]
        self.assertEqual(len(tables), 1, [n["role"] for n in tables])
        grid = tables[0]
        self.assertEqual(grid["name"], "Tasks")
        self.assertEqual(grid["table"], {"rows": 3, "columns": 6})
        cells = [c for c in grid["children"] if c and c["role"] == "table cell"]
        headers = [c["name"] for c in grid["children"] if c and c["role"] == "table column header"]
        self.assertEqual(headers, ["Done", "Priority", "Task", "Category", "Reminder", "Due Date"])
        self.assertEqual(len(cells), 3 * 6, "a cell that is not shown (the hidden column) is exposed")
        for cell in cells:
            self.assertTrue(cell["name"], cell)
            self.assertIn("visible", cell["states"], cell)
            self.assertIn("showing", cell["states"], cell)
        names = [c["name"] for c in cells]
        self.assertIn("Priority: Normal", names)
        self.assertIn("Category: Personal", names)
        self.assertIn("No due date", names)
        self.assertEqual(names.count("Done"), 3)
        self.assertTrue(any(re.fullmatch(r"Reminder: \d+/\d+/\d{4} \d+:\d\d [AP]M", n) for n in names), names)

        alert = self.windows(app, "alert")[0]
        self.check_window(alert, [("text", "Task Name"), ("text", "Content"), ("combo box", "Remind in"),
                                  ("push button", "OK")])
        note = [w for w in self.windows(app, "frame") if w["name"].startswith("Note")][0]
        self.check_window(note, [])

        # The editor.
        main.key("ctrl+a")
        editor_window = program.wait_window("Task")
        app = self.wait_dump(lambda a: self.windows(a, "dialog", "Task"), "the editor")
        self.check_window(self.windows(app, "dialog", "Task")[0], [
            ("text", "Task"), ("combo box", "Category"), ("text", "Content"), ("check box", "Due Date :"),
            ("combo box", "Priority"), ("check box", "Reminder :"), ("combo box", "Repeat"),
            ("check box", "Display On Desktop"), ("push button", "Ok"), ("push button", "Cancel")])
        # Greyed, the pickers are not focusable; their names are there all the same, told apart.
        pickers = [n["name"] for n, _ in walk(self.windows(app, "dialog", "Task")[0]) if n["role"] == "spin button"]
        for name in ("Due date", "Reminder time", "Reminder date"):
            self.assertIn(name, pickers)
        editor_window.key("Escape")
        editor_window.wait_gone()

        # The settings.
        main.key("alt+f", "s")
        settings = program.wait_window("Setting")
        app = self.wait_dump(lambda a: self.windows(a, "dialog", "Setting"), "the settings")
        self.check_window(self.windows(app, "dialog", "Setting")[0], [
            ("check box", "Start with windows"), ("check box", "Minimize on start"), ("check box", "Alphablend"),
            ("combo box", "Sort by"), ("combo box", "Remind with"), ("push button", "Ok"), ("push button", "Cancel")])
        settings.key("alt+c")
        settings.wait_gone()


if __name__ == "__main__":
    harness.main()
