#!/usr/bin/env python3
"""iCalendar files through the installed program's File menu, and a task that repeats.

"Import Tasks..." reads a file with a weekly task, says what it will do and adds the task on Yes;
its done box moves it on a week instead of ticking it; the editor shows "Weekly" under
"Repeat :"; "Export Tasks..." writes it back with its rule and its new due date.
"""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase  # noqa: E402

US = {"LANG": "en_US.UTF-8"}

CALENDAR = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n"
            b"BEGIN:VTODO\r\nUID:plants@example.com\r\nDTSTAMP:20260105T080000Z\r\n"
            b"SUMMARY:Water the plants\r\nCATEGORIES:Garden\r\nDUE;VALUE=DATE:20301214\r\n"
            b"RRULE:FREQ=WEEKLY\r\nX-OTHER-PROGRAM:kept there\r\nEND:VTODO\r\n"
            b"BEGIN:VEVENT\r\nUID:meeting@example.com\r\nDTSTAMP:20260105T080000Z\r\n"
            b"DTSTART:20301214T090000Z\r\nSUMMARY:Meeting\r\nEND:VEVENT\r\n"
            b"END:VCALENDAR\r\n")

# The File menu's items, from the first, as the arrow keys reach them.
IMPORT_DOWNS = 4
EXPORT_DOWNS = 5


def settle():
    time.sleep(0.3)


class ExchangeTest(E2ETestCase):

    def file_command(self, main, downs, title):
        """Opens the File menu, goes `downs` items down from the first and opens its dialog."""
        main.activate()
        main.key("alt+f")
        time.sleep(0.3)
        self.desktop.key(*(["Down"] * downs), "Return")
        return self.program.wait_window(title)

    def test_import_tick_edit_and_export_a_weekly_task(self):
        program = self.program = self.start_program(env=US)
        main = program.wait_window(MAIN_WINDOW_TITLE)
        settle()
        source = program.home / "garden.ics"
        source.write_bytes(CALENDAR)

        dialog = self.file_command(main, IMPORT_DOWNS, "Import Tasks")
        settle()
        dialog.screenshot("import-dialog")
        dialog.type(str(source))
        dialog.key("Return")
        # The box has the program's title, as the main window has.
        box = harness.wait_until(lambda: [w for w in program.windows(managed=True)
                                          if w != main and w != dialog and w.name() == MAIN_WINDOW_TITLE])
        self.assertTrue(box, "no box saying what the import would do")
        settle()
        box[0].screenshot("import-summary")
        self.assertEqual(program.read("task.qrn").count(b"<taskname>"), 0, "nothing is added before Yes")
        box[0].key("alt+y")
        box[0].wait_gone()

        task_file = lambda: program.read("task.qrn")  # noqa: E731
        self.assertTrue(harness.wait_until(lambda: b"<taskname>Water the plants</taskname>" in task_file()),
                        task_file())
        self.assertIn(b"<taskrepeat>FREQ=WEEKLY</taskrepeat>", task_file())
        self.assertIn(b"<taskduedate>12/14/2030</taskduedate>", task_file())
        self.assertIn(b"<categoryname>Garden</categoryname>", program.read("category.qrn"))
        settle()

        # The done box of the first row: the task moves on a week and stays to do.
        shot = main.screenshot("imported", frame=False)
        header_bottom = next(y for y in range(40, 140) if shot.pixel(300, y) == (255, 255, 255))
        main.click(10, header_bottom + 9)
        self.assertTrue(harness.wait_until(lambda: b"<taskduedate>12/21/2030</taskduedate>" in task_file()),
                        task_file())
        self.assertIn(b"<taskstate>false</taskstate>", task_file())
        settle()
        main.screenshot("moved-on-a-week", frame=False)

        # The editor shows the rule as its choice.
        main.click(150, header_bottom + 9)
        main.key("ctrl+e")
        editor = program.wait_window("Task")
        settle()
        editor.screenshot("task-editor-repeat")
        editor.key("Escape")
        editor.wait_gone()

        target = program.home / "out.ics"
        dialog = self.file_command(main, EXPORT_DOWNS, "Export Tasks")
        settle()
        dialog.key("ctrl+a")
        dialog.type(str(target))
        dialog.key("Return")
        self.assertTrue(harness.wait_until(target.exists), "no file written")
        text = target.read_bytes()
        self.assertIn(b"SUMMARY:Water the plants", text)
        self.assertIn(b"RRULE:FREQ=WEEKLY", text)
        self.assertIn(b"DUE;VALUE=DATE:20301221", text)
        self.assertIn(b"UID:plants@example.com", text)
        self.assertEqual(text.count(b"BEGIN:VTODO"), 1)


if __name__ == "__main__":
    harness.main()
