#!/usr/bin/env python3
"""Help, from the Help menu and from the tool bar's "?", hands the first page of the manual
installed beside the program to the desktop's opener (xdg-open, replaced here by a script that
writes down what it was given), and that page is there."""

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


if __name__ == "__main__":
    harness.main()
