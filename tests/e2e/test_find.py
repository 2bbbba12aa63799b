#!/usr/bin/env python3
"""Finding tasks: `taskwick --list QUERY` prints the tasks the query finds, in the order of the
task list, whether the program runs or not, and without disturbing the running program; the
find bar of the main window (Ctrl+F) filters the grid and its count as the person types and Esc
ends it; a search saved as a list stays in the selector after a restart; "Overdue" shows exactly
the overdue tasks.
"""

import datetime
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase  # noqa: E402
from test_dialogs import SELECTOR, open_popup  # noqa: E402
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

    def rows_shown(self, shot, top):
        """How many rows of the grid, from `top`, show a task name (up to six)."""
        return sum(1 for i in range(6) if shot.crop(64, top + 18 * i, 300, 16).dark_pixels() > 40)

    def open_selector(self, main):
        # A point moved a little each time: the pointer must move for the click to go through.
        self.clicks = getattr(self, "clicks", 0) + 1
        return open_popup(self, self.program,
                          lambda: main.activate().click(SELECTOR[0] + self.clicks % 8, SELECTOR[1]))

    def pick_in_selector(self, main, *keys):
        popup = self.open_selector(main)
        main.desktop.key(*keys)
        popup.wait_visible(False)
        time.sleep(0.3)

    def test_find_bar_count_saved_list_after_restart_and_overdue_list(self):
        self.program.start()
        main = self.program.wait_window(MAIN_WINDOW_TITLE)
        main.activate()
        # The pointer off the window, so that no row shows the hover colour.
        main.desktop.xdotool("mousemove", "0", "0")
        time.sleep(0.5)
        before = main.screenshot("find-before", frame=False)
        count_band = (0, before.height - 20, 200, 20)
        self.assertEqual(self.rows_shown(before, 67), 5)

        # The grid and the count follow each step of the typing.
        main.key("ctrl+f")
        time.sleep(0.3)
        counts = []
        for typed, rows in (("due:overdue", 3), (" cat:Work", 2), (" report", 1), (" zzz", 0)):
            main.type(typed)
            time.sleep(0.5)
            shot = main.screenshot("find-typed-%d" % rows, frame=False)
            self.assertEqual(self.rows_shown(shot, 98), rows, typed)
            counts.append(shot.crop(*count_band).rgb)
        self.assertEqual(len(set(counts + [before.crop(*count_band).rgb])), 5, "the count did not follow")
        # Esc: the grid's rows and the count as before, pixel for pixel (the done box column
        # aside: the grid takes the keyboard focus back, and its current cell shows it).
        main.key("Escape")
        main.desktop.xdotool("mousemove", "0", "0")
        time.sleep(0.5)
        after = main.screenshot("find-escaped", frame=False)
        for band in ((22, 45, 519, 110), count_band):
            self.assertEqual(after.crop(*band).rgb, before.crop(*band).rgb, band)

        # "Overdue" shows exactly the overdue tasks: those --list prints for due:overdue.
        # (Personal, Work, All, Today, Overdue, ...)
        self.pick_in_selector(main, "Home", "Down", "Down", "Down", "Down", "Return")
        overdue = main.screenshot("selector-overdue", frame=False)
        status, output = self.list("due:overdue")
        self.assertEqual(status, 0, output)
        self.assertEqual([line.split("\t")[3] for line in output.splitlines()],
                         ["Quarterly report", "Water the plants", "Invoices"])
        self.assertEqual(self.rows_shown(overdue, 67), 3)

        # A search saved as a list: the find bar's "Save as list", a name, and it is in the
        # selector after the four lists.
        main.key("ctrl+f")
        time.sleep(0.3)
        main.type("due:overdue cat:Work")
        time.sleep(0.3)
        main.key("Tab", "space")
        dialog = self.program.wait_window("Save as list")
        dialog.type("Late work")
        time.sleep(0.2)
        dialog.screenshot("save-as-list")
        dialog.key("Return")
        dialog.wait_gone()
        self.assertIn(b"<name>Late work</name>", self.program.read("state/lists.xml"))
        main.key("Escape")
        time.sleep(0.3)
        # The last entry before "Edit Categories".
        self.pick_in_selector(main, "End", "Up", "Return")
        picked = main.screenshot("selector-saved-list", frame=False)
        self.assertEqual(self.rows_shown(picked, 67), 2)
        self.assertEqual(self.program.read("state/chosen-list").strip(), b"saved:Late work")

        # After a restart the list is there, still chosen, with the same rows.
        self.program.kill()
        self.program.start()
        main = self.program.wait_window(MAIN_WINDOW_TITLE)
        main.activate()
        time.sleep(0.5)
        again = main.screenshot("saved-list-after-restart", frame=False)
        self.assertEqual(self.rows_shown(again, 67), 2)
        self.assertEqual(again.crop(64, 67, 300, 36).rgb, picked.crop(64, 67, 300, 36).rgb)
        popup = self.open_selector(main)
        popup.desktop.screenshot("selector-with-saved-list", region=popup.frame_geometry())
        main.desktop.key("Escape")
        popup.wait_visible(False)
        # And --list prints the same two tasks for the same query.
        status, output = self.list("due:overdue cat:Work")
        self.assertEqual([line.split("\t")[3] for line in output.splitlines()], ["Quarterly report", "Invoices"])
        self.program.kill()


if __name__ == "__main__":
    harness.main()
