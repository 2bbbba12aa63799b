#!/usr/bin/env python3
"""Reminders as desktop notifications, and reminders after a resume, with real components.

A private session bus with a real notification daemon (dunst, driven with dunstctl and a menu
script that picks the action the test names): with "Remind with" on "Notification" a reminder
due in 3 s shows a notification with the task's name; "Done" ticks the task in the file and the
grid and closes the notification; "Snooze" moves the reminder five minutes on; the notification
itself opens the pop-up, whose OK closes it; the program's exit closes it. With no daemon the
pop-up alone comes, and the program writes nothing to its error stream.

A private system bus with a stand-in for logind: the program's clock jumps an hour ahead
(libfaketime) and the reminder due then comes within 2 s of the resume signal.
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
from test_reminders import US, stored, task_file, task_record, us_date  # noqa: E402

HERE = Path(__file__).resolve().parent
LIBFAKETIME = Path("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1")
# Places in the pop-up's client area: the OK button's centre.
POPUP_OK = (217 + 29, 221 + 12)
TASK = "task20260105090000001"


def start_bus(config_args, workdir):
    """A private dbus-daemon; returns (address, pid)."""
    out = subprocess.run(["dbus-daemon", *config_args, "--fork", "--print-address=1", "--print-pid=1",
                          "--nopidfile"], capture_output=True, text=True, timeout=10, check=True, cwd=workdir).stdout
    address, pid = out.strip().splitlines()[:2]
    return address, int(pid)


def stop(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass


def remind_with(program, value):
    """The "Remind with" preference, as the settings dialog stores it."""
    state = program.path("state")
    state.mkdir(exist_ok=True)
    (state / "reminders.xml").write_text(
        "<reminders><remindwith>%s</remindwith></reminders>\n" % value)


def error_output(program):
    """What the program wrote to its error stream (the alarm without a sound server falls back
    to the bell without a word)."""
    return program.log()


def us_moment(date_text, time_text):
    return datetime.datetime.strptime(date_text + " " + time_text, "%m/%d/%Y %I:%M:%S %p")


class SessionBusTestCase(E2ETestCase):
    def setUp(self):
        super().setUp()
        for tool in ("dbus-daemon", "dunst", "dunstctl", "gdbus", "dbus-monitor"):
            if shutil.which(tool) is None:
                self.skipTest("%s is not installed (scripts/setup.sh installs it)" % tool)
        self.work = Path(self.artifacts) / "bus"
        self.work.mkdir(parents=True, exist_ok=True)
        self.address, pid = start_bus(["--session"], str(self.work))
        self.addCleanup(stop, pid)
        self.bus_env = dict(self.desktop.env, DBUS_SESSION_BUS_ADDRESS=self.address)
        # Every Notify call on the bus, to read the summary the program sent.
        self.monitor_log = self.work / "monitor.log"
        log = open(self.monitor_log, "wb")
        self.addCleanup(log.close)
        monitor = subprocess.Popen(["dbus-monitor", "--address", self.address,
                                    "interface='org.freedesktop.Notifications'"],
                                   stdout=log, stderr=subprocess.STDOUT, env=self.bus_env)
        self.addCleanup(lambda: (monitor.terminate(), monitor.wait()))

    def start_dunst(self, icon_theme=False):
        pick = self.work / "pick.sh"
        # dunst runs the menu program itself, with its own environment: the action to pick is
        # read from a file the test writes.
        self.pick_file = self.work / "pick"
        self.pick_file.write_text("snooze\n")
        pick.write_text('#!/bin/sh\ngrep -m1 -i "$(cat %s)"\n' % self.pick_file)
        pick.chmod(0o755)
        rc = self.work / "dunstrc"
        # icon_theme: icons are looked up by name in the hicolor theme of the installed tree.
        lookup = ("    enable_recursive_icon_lookup = true\n    icon_theme = hicolor\n" if icon_theme else "")
        rc.write_text("[global]\n    dmenu = %s\n%s[urgency_low]\n    timeout = 0\n[urgency_normal]\n"
                      "    timeout = 0\n[urgency_critical]\n    timeout = 0\n" % (pick, lookup))
        env = dict(self.bus_env)
        if icon_theme:
            # The hicolor theme as a package installs into it: the theme's index beside the
            # installed tree's icons (dunst reads a theme's icons where its index is).
            theme = self.work / "share" / "icons" / "hicolor"
            theme.mkdir(parents=True)
            shutil.copy("/usr/share/icons/hicolor/index.theme", theme)
            for size in (Path(self.prefix).resolve() / "share" / "icons" / "hicolor").iterdir():
                (theme / size.name).symlink_to(size)
            env["XDG_DATA_DIRS"] = str(self.work.resolve() / "share")
        with open(self.work / "dunst.log", "wb") as log:
            dunst = subprocess.Popen(["dunst", "-config", str(rc)], env=env, stdout=subprocess.DEVNULL,
                                     stderr=log, start_new_session=True)
        self.addCleanup(lambda: (dunst.terminate(), dunst.wait()))
        self.assertTrue(wait_until(lambda: "true" in self.gdbus_has_owner()), "dunst did not take the bus name")

    def gdbus_has_owner(self):
        return subprocess.run(["gdbus", "call", "--session", "-d", "org.freedesktop.DBus", "-o", "/org/freedesktop/DBus",
                               "-m", "org.freedesktop.DBus.NameHasOwner", "org.freedesktop.Notifications"],
                              env=self.bus_env, capture_output=True, text=True, timeout=5).stdout

    def dunstctl(self, *args, pick=None):
        if pick:
            self.pick_file.write_text(pick + "\n")
        return subprocess.run(["dunstctl", *args], env=self.bus_env, capture_output=True, text=True,
                              timeout=10).stdout

    def displayed(self):
        out = self.dunstctl("count", "displayed").strip()
        return int(out) if out.isdigit() else -1

    def start_reminded(self, name, remind="notification", lead=3, content=None):
        program = self.new_program(env=dict(US, DBUS_SESSION_BUS_ADDRESS=self.address))
        due = (datetime.datetime.now() + datetime.timedelta(seconds=lead)).replace(microsecond=0)
        content = name + " before noon" if content is None else content
        program.write("task.qrn", task_file(task_record(TASK, name, content, reminder=due)))
        remind_with(program, remind)
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        return program, main, due


class NotificationTest(SessionBusTestCase):
    def test_done_ticks_the_task_in_the_file_and_the_grid_and_closes_the_notification(self):
        self.start_dunst()
        program, main, _due = self.start_reminded("Pay the rent")
        time.sleep(0.3)
        shot = main.screenshot("before", frame=False)
        header_bottom = next(y for y in range(40, 140) if shot.pixel(300, y) == (255, 255, 255))
        box = (2, header_bottom + 2, 16, 14)
        before = shot.crop(*box).rgb

        self.assertTrue(wait_until(lambda: self.displayed() == 1, timeout=20), "no notification came")
        self.assertIn('string "Pay the rent"', self.monitor_log.read_text(errors="replace"))
        self.assertIsNone(program.find_window("Reminder"), "the pop-up came beside the notification")
        self.desktop.screenshot("notification")

        self.dunstctl("context", pick="done")
        self.assertTrue(wait_until(lambda: stored(program, TASK, "taskstate") == "true", timeout=2),
                        "the task is not done in the file")
        self.assertTrue(wait_until(lambda: self.displayed() == 0, timeout=2), "the notification stays")
        self.assertTrue(wait_until(lambda: main.screenshot("after", frame=False).crop(*box).rgb != before,
                                   timeout=2), "the grid's done box did not change")
        self.assertEqual(stored(program, TASK, "taskreminderstate"), "false")
        history = json.loads(self.dunstctl("history") or "{}")
        summaries = [n["summary"]["data"] for group in history.get("data", []) for n in group]
        self.assertIn("Pay the rent", summaries)
        program.kill()

    def test_the_notification_names_the_installed_icon_and_desktop_entry_and_has_a_body(self):
        self.start_dunst(icon_theme=True)
        program, _main, due = self.start_reminded("Renew the passport",
                                                   content="\n  Take the old one along\nand two photos")
        self.assertTrue(wait_until(lambda: self.displayed() == 1, timeout=20), "no notification came")
        self.desktop.screenshot("notification-with-icon-and-body")
        self.dunstctl("close")
        self.assertTrue(wait_until(lambda: self.displayed() == 0, timeout=2), "the notification stays")
        history = json.loads(self.dunstctl("history") or "{}")
        shown = [n for group in history.get("data", []) for n in group
                 if n["summary"]["data"] == "Renew the passport"]
        self.assertEqual(len(shown), 1, history)
        shown = shown[0]
        self.assertEqual(shown["appname"]["data"], "Taskwick")
        # dunst found the icon by its name in the hicolor theme of the installed tree.
        icon = shown["icon_path"]["data"]
        self.assertRegex(icon, r"/share/icons/hicolor/[^/]+/apps/example\.corvalen\.Taskwick\.(png|svg)$")
        self.assertTrue(Path(icon).resolve().is_relative_to(Path(self.prefix).resolve()), icon)
        self.assertTrue(Path(icon).is_file(), icon)
        self.assertEqual(shown["category"]["data"], "x-taskwick.reminder")
        # The body: when the reminder is due, then the first line of the task's text.
        self.assertEqual(shown["body"]["data"].splitlines(),
                         ["Reminder %s %s" % (us_date(due), _due_time(due)), "Take the old one along"])
        # The hint that names the desktop entry, as the program sent it.
        calls = self.monitor_log.read_text(errors="replace")
        self.assertRegex(calls, r'string "desktop-entry"\s+variant\s+string "example\.corvalen\.Taskwick"')
        program.kill()

    def test_snooze_moves_the_reminder_five_minutes_on_and_closes_the_notification(self):
        self.start_dunst()
        program, _main, _due = self.start_reminded("Feed the cat")
        self.assertTrue(wait_until(lambda: self.displayed() == 1, timeout=20), "no notification came")
        acted = datetime.datetime.now().replace(microsecond=0)
        self.dunstctl("context", pick="snooze")
        self.assertTrue(wait_until(lambda: self.displayed() == 0, timeout=2), "the notification stays")
        self.assertTrue(wait_until(lambda: stored(program, TASK, "taskremindertime") != _due_time(_due)))
        moment = us_moment(stored(program, TASK, "taskreminderdate"), stored(program, TASK, "taskremindertime"))
        self.assertEqual(stored(program, TASK, "taskreminderstate"), "true")
        self.assertEqual(stored(program, TASK, "taskstate"), "false")
        later = (moment - acted).total_seconds()
        self.assertTrue(295 <= later <= 310, "snoozed to %s, %d s after the action" % (moment, later))
        program.kill()

    def test_the_notification_opens_the_pop_up_whose_ok_closes_it_and_exit_closes_the_rest(self):
        self.start_dunst()
        program, _main, _due = self.start_reminded("Call the plumber")
        self.assertTrue(wait_until(lambda: self.displayed() == 1, timeout=20), "no notification came")
        self.dunstctl("action", "0")
        popup = program.wait_window("Reminder")
        self.assertEqual(self.displayed(), 1, "the notification waits for the pop-up")
        popup.click(*POPUP_OK)  # "Don't Remind"
        popup.wait_gone()
        self.assertTrue(wait_until(lambda: self.displayed() == 0, timeout=2), "the pop-up's OK left it open")
        self.assertEqual(stored(program, TASK, "taskreminderstate"), "false")
        program.kill()

        second, _main, _due = self.start_reminded("Book the flight")
        self.assertTrue(wait_until(lambda: self.displayed() == 1, timeout=20), "no notification came")
        self.assertEqual(second.kill(), 0)
        self.assertTrue(wait_until(lambda: self.displayed() == 0, timeout=2), "the exit left it open")

    def test_both_shows_the_pop_up_and_the_notification(self):
        self.start_dunst()
        program, _main, _due = self.start_reminded("Stretch", remind="both")
        popup = program.wait_window("Reminder", timeout=20)
        self.assertTrue(wait_until(lambda: self.displayed() == 1), "no notification beside the pop-up")
        popup.screenshot("pop-up-beside-notification")
        program.kill()


class NoDaemonTest(SessionBusTestCase):
    def test_without_a_daemon_the_pop_up_alone_and_nothing_in_the_error_stream(self):
        program, _main, _due = self.start_reminded("Check the mail")
        popup = program.wait_window("Reminder", timeout=20)
        self.assertTrue(popup.is_visible())
        popup.click(*POPUP_OK)
        popup.wait_gone()
        self.assertEqual(program.kill(), 0)
        self.assertEqual(error_output(program), "", "the program wrote to its error stream")

    def test_without_a_session_bus_the_pop_up_alone_and_nothing_in_the_error_stream(self):
        program = self.new_program(env=dict(US, DBUS_SESSION_BUS_ADDRESS=None))
        due = (datetime.datetime.now() + datetime.timedelta(seconds=3)).replace(microsecond=0)
        program.write("task.qrn", task_file(task_record(TASK, "Check the mail", "", reminder=due)))
        remind_with(program, "notification")
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)
        program.wait_window("Reminder", timeout=20)
        self.assertEqual(program.kill(), 0)
        self.assertEqual(error_output(program), "", "the program wrote to its error stream")


def _due_time(due):
    hour = due.hour % 12 or 12
    return "%d:%02d:%02d %s" % (hour, due.minute, due.second, "AM" if due.hour < 12 else "PM")


class ResumeTest(E2ETestCase):
    def test_a_reminder_due_while_asleep_comes_within_2_s_of_the_resume_signal(self):
        if not LIBFAKETIME.exists() or shutil.which("dbus-daemon") is None:
            self.skipTest("libfaketime or dbus-daemon is not installed (scripts/setup.sh installs them)")
        work = Path(self.artifacts) / "system-bus"
        work.mkdir(parents=True, exist_ok=True)
        address, pid = start_bus(["--config-file=/usr/share/dbus-1/session.conf"], str(work))
        self.addCleanup(stop, pid)
        logind = subprocess.Popen(["/usr/bin/python3", str(HERE / "stand_in_logind.py"), address],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: (logind.kill(), logind.wait()))
        self.assertEqual(logind.stdout.readline().strip(), "ready")

        clock = work / "faketime"
        clock.write_text("+0\n")
        program = self.new_program(env=dict(
            US, DBUS_SYSTEM_BUS_ADDRESS=address, LD_PRELOAD=str(LIBFAKETIME), FAKETIME_TIMESTAMP_FILE=str(clock),
            FAKETIME_NO_CACHE="1", DONT_FAKE_MONOTONIC="1"))
        due = (datetime.datetime.now() + datetime.timedelta(hours=1)).replace(microsecond=0)
        program.write("task.qrn", task_file(task_record(TASK, "Take the medicine", "", reminder=due)))
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)
        time.sleep(1.0)  # the program's timer is asleep until the next minute at the latest

        # The machine sleeps an hour; its clock is an hour on when it wakes.
        logind.stdin.write("sleep\n")
        logind.stdin.flush()
        clock.write_text("+3610\n")
        time.sleep(1.0)
        self.assertIsNone(program.find_window("Reminder"), "the reminder came before the resume signal")
        logind.stdin.write("wake\n")
        logind.stdin.flush()
        self.assertEqual(logind.stdout.readline().strip(), "sent sleep")
        self.assertEqual(logind.stdout.readline().strip(), "sent wake")
        woke = time.monotonic()
        popup = program.wait_window("Reminder", timeout=5)
        self.assertLess(time.monotonic() - woke, 2.0, "the reminder came later than 2 s after the resume")
        popup.screenshot("after-resume")
        program.kill()


if __name__ == "__main__":
    harness.main()
