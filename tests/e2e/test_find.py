#!/usr/bin/env python3
"""Finding tasks: `taskwick --list QUERY` prints the tasks the query finds, in the order of the
task list, whether the program runs or not, and without disturbing the running program; the
find bar of the main window (Ctrl+F) filters the grid as the person types and Esc ends it.
"""

import datetime
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase  # noqa: E402
from test_reminders import US  # noqa: E402

WORK = b"category20240315000001"
CATEGORY_FILE = (b"<categorylist>\r\n<category20081124202715129><categoryname>Personal</categoryname>"
                 b"<categoryiconid>4</categoryiconid></category20081124202715129>\r\n"
                 b"<" + WORK + b"><categoryname>Work</categoryname><categoryiconid>3</categoryiconid></" + WORK +
                 b">\r\n</categorylist>\r\n")


def us_date(day):
    return "%d/%d/%d" % (day.month, day.day, day.year)


def task(number, name, category, due, priority="1", state="false", content=""):
    tag = "task20240315000000%03d" % number
    return ("<{0}><taskname>{1}</taskname><taskcategoryid>{2}</taskcategoryid>"
            "<taskpriorityid>{3}</taskpriorityid><taskcontent>{4}</taskcontent><taskduedate>{5}</taskduedate>"
            "<taskreminderstate>false</taskreminderstate><taskremindertime>9:00:00 AM</taskremindertime>"
            "<taskreminderdate>{5}</taskreminderdate><taskstate>{6}</taskstate>"
            "<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
            "</{0}>\r\n").format(tag, name, category, priority, content, due, state)


class FindTest(E2ETestCase):
    def setUp(self):
        super().setUp()
        today = datetime.date.today()
        self.past = us_date(today - datetime.timedelta(days=10))
        self.older = us_date(today - datetime.timedelta(days=20))
        work = WORK.decode()
        personal = "category20081124202715129"
        tasks = [
            task(1, "Quarterly report", work, self.past, "0"),
            task(2, "Water the plants", personal, self.past),
            task(3, "Slides for Monday", work, self.older, "2", "true"),  # done: not overdue
            task(4, "Book the Café", work, us_date(today + datetime.timedelta(days=3))),
            task(5, "Invoices", work, self.older, "2"),
        ]
        self.program = self.new_program(env=US)
        self.program.write("task.qrn", ("<tasklist>\r\n" + "".join(tasks) + "</tasklist>\r\n").encode())
        self.program.write("category.qrn", CATEGORY_FILE)

    def list(self, *args):
        other = self.new_program(same_folder_as=self.program, env=self.program.extra_env)
        other.start("--list", *args)
        return other.wait_exit(), other.log()

    def test_list_prints_what_the_query_finds_with_the_program_running_and_without(self):
        overdue_work = ["%s\thigh\tWork\tQuarterly report" % self.past, "%s\tlow\tWork\tInvoices" % self.older]
        def snapshot():
            return {name: self.program.read(name) for name in self.program.files()
                    if self.program.path(name).is_file()}
        before = snapshot()
        status, output = self.list("due:overdue cat:Work")
        self.assertEqual(status, 0, output)
        self.assertEqual(output.splitlines(), overdue_work)
        self.assertEqual(snapshot(), before, "--list wrote in the data folder")

        status, output = self.list("cafe")
        self.assertEqual((status, [line.split("\t")[3] for line in output.splitlines()]), (0, ["Book the Café"]))
        status, output = self.list("--format", "ics", "is:done")
        self.assertEqual(status, 0, output)
        self.assertIn("BEGIN:VCALENDAR", output)
        self.assertEqual(output.count("BEGIN:VTODO"), 1, output)
        self.assertIn("SUMMARY:Slides for Monday", output)
        status, output = self.list("due:soon")
        self.assertEqual(status, 1)
        self.assertIn("due:soon", output)

        self.program.start()
        main = self.program.wait_window(MAIN_WINDOW_TITLE)
        status, output = self.list("due:overdue", "cat:Work")
        self.assertEqual(status, 0, output)
        self.assertEqual(output.splitlines(), overdue_work)
        self.assertTrue(self.program.is_running())

        # The same query in the find bar.
        main.activate()
        main.key("ctrl+f")
        time.sleep(0.3)
        main.type("due:overdue cat:Work")
        time.sleep(0.5)
        found = main.screenshot("find-bar-overdue-work", frame=False)
        # The grid shows the two tasks --list printed, and no third row.
        rows = [found.crop(64, 98 + 18 * i, 300, 16).dark_pixels() for i in range(3)]
        self.assertTrue(rows[0] > 40 and rows[1] > 40 and rows[2] == 0, rows)
        main.key("Escape")
        time.sleep(0.3)
        shown = main.screenshot("find-bar-closed", frame=False)
        # All five rows again, from the top of the window's grid.
        self.assertGreater(shown.crop(64, 67 + 18 * 4, 300, 16).dark_pixels(), 40)
        self.assertEqual(shown.crop(64, 67 + 18 * 5, 300, 16).dark_pixels(), 0)
        self.program.kill()


if __name__ == "__main__":
    harness.main()
