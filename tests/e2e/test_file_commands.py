#!/usr/bin/env python3
"""iCalendar files from the terminal and the file manager.

`taskwick --import FILE` shows what importing would do in the running program's box and adds
the tasks on Yes; with `--yes` it imports without asking and prints the summary; an unreadable
or refused file ends with a message and a non-zero status. `taskwick --export FILE [--category
NAME]` writes what the File menu's export writes: the items of another program back as they
came. The desktop entry's Exec line, run as a file manager runs it with the file put in, starts
the program with the import's question.
"""

import re
import shlex
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_settings import read_desktop_entry  # noqa: E402

US = {"LANG": "en_US.UTF-8"}
EMPTY_TASKS = b"<tasklist>\r\n</tasklist>\r\n"
# The main window's grid: the band of the first row over the task name column.
FIRST_ROW_NAME = (70, 68, 300, 16)


def todo(uid, summary, category, extra=b""):
    return (b"BEGIN:VTODO\r\nUID:%s\r\nDTSTAMP:20260105T080000Z\r\nSUMMARY:%s\r\nCATEGORIES:%s\r\n"
            b"DUE;VALUE=DATE:20301214\r\n%sEND:VTODO\r\n" % (uid, summary, category, extra))


# Items as another program writes them: a property of its own, a parameter and an escaped comma
# that only a lossless export writes back as they are.
ITEMS = [
    todo(b"seeds@example.com", b"Order seeds", b"Garden", b"X-OTHER-PROGRAM;X-P=1:kept\r\n"),
    todo(b"hedge@example.com", b"Cut the hedge\\, front", b"Garden"),
    todo(b"report@example.com", b"Write the report", b"Work", b"PRIORITY:1\r\n"),
]


def calendar(items):
    return (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n"
            + b"".join(items) + b"END:VCALENDAR\r\n")


def items_of(text):
    """The VTODOs of a file, each as its bytes, in the order written."""
    return re.findall(rb"BEGIN:VTODO\r\n.*?END:VTODO\r\n", text, re.S)


def names(program):
    return re.findall(rb"<taskname>([^<]*)</taskname>", program.read("task.qrn"))


class FileCommandTest(E2ETestCase):

    def run_command(self, program, *args):
        """A further start of the program from the same folder; returns (status, output)."""
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start(*args)
        return other.wait_exit(timeout=60), other.log()

    def question_box(self, program, main=None):
        """The box that says what the import would do: a window with the program's title."""
        found = wait_until(lambda: [w for w in program.windows(managed=True)
                                    if w != main and w.name() == MAIN_WINDOW_TITLE], timeout=30)
        self.assertTrue(found, "no box saying what the import would do")
        return found[0]

    def test_import_into_the_running_program_asks_and_adds_on_yes(self):
        program = self.new_program(env=US)
        program.write("task.qrn", EMPTY_TASKS)
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        main.close()
        main.wait_visible(False)
        (program.home / "garden.ics").write_bytes(calendar(ITEMS))

        # A name relative to the terminal's folder, as a person types it.
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start("--import", "garden.ics")
        box = self.question_box(program, main)
        time.sleep(0.3)
        box.screenshot("import-question")
        self.assertTrue(main.is_visible(), "the question comes with the main window")
        self.assertEqual(names(program), [], "nothing is added before Yes")
        self.assertTrue(other.is_running(), "the terminal waits for the answer")
        box.activate()
        box.key("alt+y")
        box.wait_gone()
        self.assertEqual(other.wait_exit(timeout=60), 0, other.log())
        self.assertIn('Import from "garden.ics": 3 tasks to add', other.log())
        self.assertIn("3 tasks imported.", other.log())
        self.assertEqual(sorted(names(program)),
                         [b"Cut the hedge, front", b"Order seeds", b"Write the report"])
        time.sleep(0.5)
        row = main.screenshot("imported-rows", frame=False).crop(*FIRST_ROW_NAME)
        self.assertGreater(row.dark_pixels(), 40, "no task in the grid's first row")

        # No: nothing is added, and the terminal says so with a status that is not 0.
        (program.home / "more.ics").write_bytes(calendar([todo(b"more@example.com", b"One more", b"Work")]))
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start("--import", str(program.home / "more.ics"))
        box = self.question_box(program, main)
        box.activate()
        box.key("alt+n")
        box.wait_gone()
        self.assertEqual(other.wait_exit(timeout=60), 1, other.log())
        self.assertIn('Nothing was imported from "more.ics": the import was declined.', other.log())
        self.assertEqual(len(names(program)), 3)
        self.assertTrue(program.is_running())
        program.kill()

    def test_import_yes_prints_the_summary_and_refuses_a_file_it_cannot_read(self):
        program = self.new_program(env=US)
        program.write("task.qrn", EMPTY_TASKS)
        source = program.home / "garden.ics"
        source.write_bytes(calendar(ITEMS))

        # No program runs: the command imports by itself.
        status, output = self.run_command(program, "--import", str(source), "--yes")
        self.assertEqual(status, 0, output)
        self.assertIn('Import from "garden.ics": 3 tasks to add', output)
        self.assertIn("New categories: Garden, Work", output)
        self.assertIn("3 tasks imported.", output)
        self.assertEqual(len(names(program)), 3)
        self.assertFalse(program.path(".taskwick.lock").exists(), "the lock stays behind")

        # The running program imports without a box, and says what it found already there.
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        source.write_bytes(calendar(ITEMS + [todo(b"new@example.com", b"Sweep the path", b"Garden")]))
        status, output = self.run_command(program, "--yes", "--import", str(source))
        self.assertEqual(status, 0, output)
        self.assertIn("1 task to add, 3 already here", output)
        self.assertIn("1 task imported.", output)
        self.assertEqual(len(names(program)), 4)
        self.assertFalse([w for w in program.windows(managed=True) if w != main], "a box was shown")

        cases = [
            ("missing.ics", None, "Nothing was imported from \"missing.ics\"."),
            ("notes.ics", b"Just some notes\n", "Nothing was imported from \"notes.ics\"."),
        ]
        for name, content, message in cases:
            with self.subTest(name):
                if content is not None:
                    (program.home / name).write_bytes(content)
                status, output = self.run_command(program, "--import", str(program.home / name), "--yes")
                self.assertEqual(status, 1, output)
                self.assertIn(message, output)
                self.assertGreater(len(output.strip().splitlines()), 2, "the reason is not given: " + output)
        self.assertEqual(len(names(program)), 4)
        status, output = self.run_command(program, "--yes")
        self.assertEqual(status, 2, output)
        self.assertIn("--yes goes with --import.", output)
        main.screenshot("after-quiet-imports", frame=False)
        self.assertTrue(program.is_running())
        program.kill()

    def test_export_writes_every_task_or_one_category(self):
        program = self.new_program(env=US)
        program.write("task.qrn", EMPTY_TASKS)
        source = program.home / "in.ics"
        source.write_bytes(calendar(ITEMS))
        status, output = self.run_command(program, "--import", str(source), "--yes")
        self.assertEqual(status, 0, output)

        def exported(path):
            return sorted(items_of(path.read_bytes()))

        # Alone, then through the running program: the same items, each as it came.
        for running in (False, True):
            with self.subTest(running=running):
                if running:
                    program.start()
                    program.wait_window(MAIN_WINDOW_TITLE)
                every = program.home / ("all-%d.ics" % running)
                status, output = self.run_command(program, "--export", str(every))
                self.assertEqual(status, 0, output)
                self.assertIn("3 tasks exported to %s" % every, output)
                self.assertEqual(exported(every), sorted(ITEMS))

                garden = program.home / ("garden-%d.ics" % running)
                status, output = self.run_command(program, "--export", str(garden), "--category", "garden")
                self.assertEqual(status, 0, output)
                self.assertIn("2 tasks exported to", output)
                self.assertEqual(exported(garden), sorted(ITEMS[:2]))

                nowhere = program.home / ("nowhere-%d.ics" % running)
                status, output = self.run_command(program, "--export", str(nowhere), "--category", "Nowhere")
                self.assertEqual(status, 1, output)
                self.assertIn("There is no category named 'Nowhere'.", output)
                self.assertFalse(nowhere.exists(), "a file was written for an unknown category")
        status, output = self.run_command(program, "--export", str(program.home / "x.ics"), "--yes")
        self.assertEqual(status, 2, output)
        status, output = self.run_command(program, "--help")
        self.assertEqual(status, 0, output)
        for option in ("--import <FILE>", "--yes", "--export <FILE>"):
            self.assertIn(option, output)
        self.assertTrue(program.is_running())
        program.kill()

    def test_the_desktop_entry_opens_a_calendar_file_with_the_question(self):
        program = self.new_program(env=US)
        program.write("task.qrn", EMPTY_TASKS)
        entry = Path(program.prefix) / "share" / "applications" / "example.corvalen.Taskwick.desktop"
        keys = read_desktop_entry(entry)
        self.assertIn("text/calendar", keys["MimeType"].split(";"))
        # The file manager puts the file in for %f; a path with a blank stays one argument.
        source = program.home / "from the file manager.ics"
        source.write_bytes(calendar(ITEMS[:1]))
        words = shlex.split(keys["Exec"])
        self.assertEqual(words, [str(Path(program.prefix) / "bin" / "taskwick"), "%f"])
        arguments = [str(source) if word == "%f" else word for word in words[1:]]

        # No program runs: the entry starts it, and it asks over its main window.
        program.start(*arguments)
        both = wait_until(lambda: (lambda ws: ws if len(ws) == 2 else None)(
            [w for w in program.windows(managed=True) if w.name() == MAIN_WINDOW_TITLE]), timeout=30)
        self.assertTrue(both, "not the main window and the question: %s" % self.desktop.describe_windows())
        main, box = sorted(both, key=lambda w: -w.geometry().width * w.geometry().height)
        time.sleep(0.3)
        box.screenshot("desktop-entry-question")
        box.activate()
        box.key("alt+y")
        box.wait_gone()
        self.assertTrue(wait_until(lambda: names(program) == [b"Order seeds"]), names(program))

        # A second file opened while it runs: its question comes in the running program.
        second = program.home / "second.ics"
        second.write_bytes(calendar(ITEMS[2:]))
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start(*[str(second) if word == "%f" else word for word in words[1:]])
        box = self.question_box(program, main)
        box.activate()
        box.key("alt+y")
        box.wait_gone()
        self.assertEqual(other.wait_exit(timeout=60), 0, other.log())
        self.assertEqual(sorted(names(program)), [b"Order seeds", b"Write the report"])
        self.assertTrue(program.is_running())
        program.kill()


if __name__ == "__main__":
    harness.main()
