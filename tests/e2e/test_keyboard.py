#!/usr/bin/env python3
"""The road of a person who uses no mouse, through the installed program.

Ctrl+A adds a task; Enter on its row opens it again, where Tab reaches "Reminder :" and the time
is typed a few seconds ahead; the pop-up comes, Tab reaches "Remind in :", a choice is picked with
the arrow keys and OK pressed with the space bar; Space ticks the row, Delete and Alt+Y delete it;
Tab reaches the category selector and an arrow key switches the category; Alt+F, S opens the
settings and Alt+C closes them; the menu key on the desktop note opens its menu and Down, Enter
close the note. No mouse button is pressed and the pointer never moves: the windows are reached by the
keyboard and by the window manager's activation alone.
"""

import datetime
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, stored, task_file, task_record  # noqa: E402

NOTE_TASK = "task20260105090000001"
# How far ahead of the editor's opening the reminder is set: time to type it in and press Enter.
LEAD_SECONDS = 10


def task_ids(program):
    return re.findall(r"<(task\d{17})><taskname>", program.read("task.qrn").decode("utf-8"))


def setting(program, element):
    text = program.read("setting.qrn").decode("utf-8")
    found = re.search(r"<%s>(.*?)</%s>" % (element, element), text, re.S)
    return found.group(1) if found else None


def settle():
    """A moment for a freshly mapped window to take the focus and paint."""
    time.sleep(0.3)


class KeyboardRoadTest(E2ETestCase):
    def pointer(self):
        return self.desktop.xdotool("getmouselocation").split()[:2]

    def new_window(self, program, before, name=None):
        """The one new window of the program since `before`, named `name` when given."""
        def probe():
            found = [w for w in program.windows() if w not in before and (name is None or w.name() == name)]
            return found[0] if len(found) == 1 else None
        window = wait_until(probe)
        if not window:
            raise self.desktop.timeout("a new window%s" % (" %r" % name if name else ""))
        return window

    def wait_stored(self, program, task, element, value, timeout=harness.STEP_TIMEOUT):
        if not wait_until(lambda: stored(program, task, element) == value, timeout):
            self.fail("%s of %s is %r, not %r" % (element, task, stored(program, task, element), value))

    def test_add_edit_snooze_tick_delete_switch_category_settings_and_close_a_note_by_keyboard(self):
        program = self.new_program(env=US)
        program.write("task.qrn", task_file(task_record(NOTE_TASK, "Water the plants", "", note=(200, 300))))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        note = program.wait_window("Mark")
        settle()
        pointer = self.pointer()

        # Add: Ctrl+A, the name, Enter.
        main.key("ctrl+a")
        editor = program.wait_window("Task")
        settle()
        editor.type("Buy milk")
        editor.key("Return")
        editor.wait_gone()
        added = [t for t in task_ids(program) if t != NOTE_TASK]
        self.assertEqual(len(added), 1, program.read("task.qrn"))
        task = added[0]
        self.assertEqual(stored(program, task, "taskname"), "Buy milk")

        # Edit with Enter on its row (the last): the name grows, and Tab reaches "Reminder :"
        # past the name, the category, the content, "Due Date :" and the priority.
        main.key("End", "Return")
        editor = program.wait_window("Task")
        settle()
        due = (datetime.datetime.now() + datetime.timedelta(seconds=LEAD_SECONDS)).replace(microsecond=0)
        editor.key("End")
        editor.type(" and bread")
        editor.key("Tab", "Tab", "Tab", "Tab", "Tab", "space", "Tab")
        editor.type(due.strftime("%H%M%S"))
        self.desktop.screenshot("editor-by-keyboard", region=editor.frame_geometry())
        self.assertLess(datetime.datetime.now(), due - datetime.timedelta(seconds=1),
                        "typing took too long for the reminder set")
        editor.key("Return")
        editor.wait_gone()
        self.assertEqual(stored(program, task, "taskname"), "Buy milk and bread")
        self.assertEqual(stored(program, task, "taskreminderstate"), "true")

        # The pop-up at the reminder's moment: Tab to "Remind in :", "5 minutes", Tab to OK, Space.
        before = set(program.windows())
        popup = self.new_window(program, before, "Reminder")
        if not wait_until(lambda: self.desktop.active_window() == popup, harness.STEP_TIMEOUT):
            popup.activate()
        settle()
        popup.key("Tab", "Tab", "Down", "Down", "Tab")
        self.desktop.screenshot("popup-by-keyboard", region=popup.frame_geometry())
        popup.key("space")
        popup.wait_gone()
        snoozed = due + datetime.timedelta(minutes=5)
        hour = snoozed.hour % 12 or 12
        self.wait_stored(program, task, "taskremindertime",
                         "%d:%02d:%02d %s" % (hour, snoozed.minute, snoozed.second,
                                              "AM" if snoozed.hour < 12 else "PM"))
        self.assertEqual(stored(program, task, "taskreminderstate"), "true")

        # Tick the row with Space, and take it back.
        main.activate()
        settle()
        main.key("End", "space")
        self.wait_stored(program, task, "taskstate", "true")

        # Delete it: Delete, then Alt+Y in the question.
        before = set(program.windows())
        main.key("Delete")
        question = self.new_window(program, before)
        settle()
        question.key("alt+y")
        question.wait_gone()
        self.assertTrue(wait_until(lambda: task not in task_ids(program)), program.read("task.qrn"))
        self.assertIn(NOTE_TASK, task_ids(program))

        # Switch the category: Tab from the grid to the selector, and Up from "All" picks the last
        # category before it.
        self.assertEqual(setting(program, "displayfilter"), "all")
        main.key("Tab", "Up")
        self.assertTrue(wait_until(lambda: setting(program, "displayfilter") not in ("all", None)),
                        program.read("setting.qrn"))
        self.assertRegex(setting(program, "displayfilter"), r"^category\d{17}$")

        # The settings: Alt+F, S opens them; Alt+C closes them without a change.
        setting_file = program.read("setting.qrn")
        main.key("alt+f", "s")
        settings = program.wait_window("Setting")
        settle()
        self.desktop.screenshot("settings-by-keyboard", region=settings.frame_geometry())
        settings.key("alt+c")
        settings.wait_gone()
        self.assertBytesEqual(program.read("setting.qrn"), setting_file, "setting.qrn")

        # The note: the window manager gives it the focus, the menu key opens its menu, Enter
        # picks "Close".
        before = set(program.windows())
        note.key("Menu")
        menu = self.new_window(program, before)
        settle()
        self.desktop.screenshot("note-menu-by-keyboard", region=menu.frame_geometry())
        # Down reaches "Close" whether or not the window manager's pointer crossing took the
        # highlight from it (the menu has that one item).
        self.desktop.key("Down", "Return")
        note.wait_gone()
        self.wait_stored(program, NOTE_TASK, "markformstate", "false")

        self.assertEqual(self.pointer(), pointer, "the pointer moved")
        self.assertTrue(program.is_running())


if __name__ == "__main__":
    harness.main()
