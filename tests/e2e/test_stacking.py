#!/usr/bin/env python3
"""Desktop notes stay below every ordinary window, the program's own included, under IceWM,
xfwm4 and Openbox: each class starts its window manager, and the order of the windows is read
from the window manager itself (_NET_CLIENT_LIST_STACKING on the root window, bottom to top)."""

import datetime
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, task_file, task_record  # noqa: E402

NOTE_TASK = "task20260105090000007"


class NotesBelowTestCase(E2ETestCase):
    def place_in_stack(self, window):
        ids = [w.id for w in self.desktop.stacking()]
        return ids.index(window.id) if window.id in ids else None

    def assert_below(self, note, window, when):
        def ordered():
            note_at, window_at = self.place_in_stack(note), self.place_in_stack(window)
            return note_at is not None and window_at is not None and note_at < window_at
        if not wait_until(ordered, timeout=3):
            self.desktop.screenshot("note-above-%s" % when.replace(" ", "-"))
            self.fail("under %s the note is above %r %s; stack, bottom to top: %s" % (
                self.WINDOW_MANAGER, window.name(), when,
                ", ".join("%s %r" % (hex(w.id), w.name()) for w in self.desktop.stacking())))

    def test_a_note_stays_below_the_main_window_and_the_editor(self):
        program = self.new_program(env=US)
        # The note lies over the main window's place, in the bottom-right corner.
        program.write("task.qrn", task_file(task_record(
            NOTE_TASK, "Buy milk", "Two litres.", note=(480, 700),
            reminder=datetime.datetime.now() + datetime.timedelta(days=1))))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        note = program.wait_window("Mark")
        self.assertIn("_NET_WM_STATE_BELOW", note.net_wm_state())
        self.assert_below(note, main, "at start")

        # A click on the note makes it the active window; the main window raised over it again
        # covers it, and the note never rises over it.
        note.click(120, 20)
        time.sleep(0.3)
        self.assert_below(note, main, "after a click on the note")
        main.activate()
        self.desktop.xdotool("windowraise", str(main.id))
        self.assert_below(note, main, "after the main window was raised")

        # Another program's window, too.
        other = self.desktop.track(subprocess.Popen(
            ["xmessage", "-name", "other", "-geometry", "300x80+650+500", "Another program"],
            env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
        self.addCleanup(lambda: (other.poll() is None and other.kill(), other.wait()))
        found = []
        self.assertTrue(wait_until(lambda: found.extend(self.desktop.search("--classname", "^other$")) or found),
                        "the other program's window did not come")
        self.assert_below(note, found[0], "beside another program's window")
        note.click(120, 140)  # below the other window
        self.assert_below(note, found[0], "after a click on the note beside another program's window")

        # The program's own dialog, too.
        main.key("ctrl+a")
        editor = program.wait_window("Task")
        self.assert_below(note, editor, "under the task editor")
        self.assert_below(note, main, "under the task editor")
        self.desktop.screenshot("note-below-the-windows")
        editor.key("Escape")
        editor.wait_gone()
        program.kill()


class IceWMStackingTest(NotesBelowTestCase):
    WINDOW_MANAGER = "icewm"


class Xfwm4StackingTest(NotesBelowTestCase):
    WINDOW_MANAGER = "xfwm4"


class OpenboxStackingTest(NotesBelowTestCase):
    WINDOW_MANAGER = "openbox"


if __name__ == "__main__":
    harness.main()
