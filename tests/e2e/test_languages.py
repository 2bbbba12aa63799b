#!/usr/bin/env python3
"""The installed program under a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8).

Every window it opens carries its German title and its German texts, Qt's own dialogs (the file
dialog, the question's Yes and No) included; the screenshots of each window are kept for looking
at (--keep-artifacts). Under English (every other e2e test) nothing changes.
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402

GERMAN = {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}


def settle():
    """A moment for a freshly mapped window to paint before it is photographed."""
    time.sleep(0.4)


class GermanWindowsTest(E2ETestCase):
    def new_window(self, program, before, what):
        found = wait_until(lambda: [w for w in program.windows() if w not in before], harness.STEP_TIMEOUT)
        if not found:
            raise self.desktop.timeout(what)
        settle()
        return found[0]

    def look_at(self, program, main, keys, title, picture):
        """Opens a window by `keys` from the main window, checks its title, photographs it, closes it."""
        main.activate()
        before = set(program.windows())
        for key in keys:
            main.key(key)
            time.sleep(0.3)
        window = self.new_window(program, before, "the window %r" % title)
        self.assertEqual(window.name(), title)
        window.screenshot(picture)
        window.close()
        window.wait_gone()
        return window

    def test_every_window_speaks_german(self):
        program = self.start_program(env=GERMAN)
        main = program.wait_window(MAIN_WINDOW_TITLE)
        settle()
        main.screenshot("de-main-window")

        # The File menu: its mnemonics are the German ones (&Datei).
        main.activate()
        before = set(program.windows())
        main.key("alt+d")
        menu = self.new_window(program, before, "the File menu (Alt+D)")
        menu.desktop.screenshot("de-file-menu", region=menu.frame_geometry())
        main.key("Escape")
        menu.wait_visible(False)

        self.look_at(program, main, ["ctrl+a"], "Aufgabe", "de-task-editor")
        self.look_at(program, main, ["alt+d", "e"], "Einstellungen", "de-settings")
        self.look_at(program, main, ["alt+d", "y"], "Synchronisieren", "de-sync")
        self.look_at(program, main, ["alt+h", "r"], "Über Taskwick", "de-about")
        # Qt's own file dialog, in German from Qt's catalogue: File, the fifth item (Import).
        self.look_at(program, main, ["alt+d", "Down", "Down", "Down", "Down", "Return"], "Aufgaben importieren",
                     "de-import-file-dialog")

        # A task, and the question before its deletion with Qt's Ja and Nein.
        main.activate()
        main.key("ctrl+a")
        editor = program.wait_window("Aufgabe")
        editor.type("Milch kaufen")
        editor.key("Return")
        editor.wait_gone()
        self.assertIn("<taskname>Milch kaufen</taskname>", program.read("task.qrn").decode("utf-8"))
        main.activate()
        main.click(150, 76)
        before = set(program.windows())
        main.key("ctrl+d")
        question = self.new_window(program, before, "the question before a deletion")
        question.screenshot("de-delete-question")
        question.key("Escape")
        question.wait_gone()
        self.assertIn("<taskname>Milch kaufen</taskname>", program.read("task.qrn").decode("utf-8"),
                      "Escape on the question deleted the task")
        settle()
        main.screenshot("de-main-window-with-a-task")


if __name__ == "__main__":
    harness.main()
