#!/usr/bin/env python3
"""Help hands the first page of the manual installed beside the program to the desktop's opener
(xdg-open, replaced here by a script that writes down what it was given), and that page is
there. `taskwick --new`, the desktop entry's "New Task" action, opens the task editor of the
running program, or of the program it starts."""

import os
import sys
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402



class HelpTest(E2ETestCase):
    def opener(self):
        folder = Path(self.artifacts).resolve() / "opener"
        folder.mkdir()
        log = folder / "opened"
        script = folder / "xdg-open"
        script.write_text('#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s"\n' % log)
        script.chmod(0o755)
        return folder, log

    def test_help_opens_the_first_page_of_the_installed_manual(self):
        folder, log = self.opener()
        program = self.new_program(env={"PATH": "%s:%s" % (folder, os.environ.get("PATH", "/usr/bin:/bin"))})
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        main.key("alt+h")
        self.desktop.key("h")  # "&Help"
        self.assertTrue(wait_until(log.exists), "nothing was handed to the opener")
        opened = log.read_text().splitlines()
        self.assertEqual(len(opened), 1, opened)
        url = urllib.parse.urlsplit(opened[0])
        self.assertEqual(url.scheme, "file", opened)
        page = Path(urllib.parse.unquote(url.path))
        self.assertEqual(page, program.folder / "help" / "index.html")
        self.assertTrue(page.is_file(), page)
        self.assertIn("<h1>Taskwick manual</h1>", page.read_text())
        program.kill()


class NewTaskTest(E2ETestCase):
    def test_new_opens_the_editor_of_the_running_program_and_of_a_first_start(self):
        program = self.new_program()
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        self.assertIsNone(program.find_window("Task"))
        request = self.new_program(same_folder_as=program)
        request.start("--new")
        self.assertEqual(request.wait_exit(), 0, request.log())
        editor = program.wait_window("Task")
        editor.type("Pay the invoice")
        editor.key("Return")
        editor.wait_gone()
        self.assertIn(b"<taskname>Pay the invoice</taskname>", program.read("task.qrn"))
        self.assertTrue(main.is_visible())
        program.kill()

        first = self.new_program()
        first.start("--new")
        first.wait_window(MAIN_WINDOW_TITLE)
        first.wait_window("Task").screenshot("editor-at-start")
        first.kill()


if __name__ == "__main__":
    harness.main()
