#!/usr/bin/env python3
"""A change of the desktop's region between two runs.

The dates and times in the task file are written in the region's own forms. After a change,
the program reads them in the forms they were written in and writes them once in the new
ones, after keeping a copy of the file: every task is listed, each reminder keeps its moment,
and no text is read as another day, the eleventh of December included, which reads as the
twelfth of November in the other order.
"""

import datetime
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402

US = {"LANG": "en_US.UTF-8"}
# English texts (the menu keys the tests press) with the German region's dates and times.
GERMANY = {"LANGUAGE": "en", "LANG": "de_DE.UTF-8"}
BRITAIN = {"LANG": "en_GB.UTF-8"}

# The bands of the grid's first four rows over the task name column, in the main window.
ROW_BANDS = [(70, 68 + 18 * i, 280, 14) for i in range(4)]
# The "Reminder :" box in the task editor's client area.
REMINDER_BOX = (9 + 8 + 8, 246 + 20 + 11)


def settle():
    time.sleep(0.3)


def forms(region):
    """Writers of a date and a time in a region's short date and long time forms."""
    if region is GERMANY:
        return (lambda d: d.strftime("%d.%m.%Y"), lambda t: t.strftime("%H:%M:%S"))
    if region is BRITAIN:
        return (lambda d: d.strftime("%d/%m/%Y"), lambda t: t.strftime("%H:%M:%S"))
    return (lambda d: "%d/%d/%d" % (d.month, d.day, d.year),
            lambda t: "%d:%02d:%02d %s" % (t.hour % 12 or 12, t.minute, t.second, "AM" if t.hour < 12 else "PM"))


def task_file(tasks, region):
    date, clock = forms(region)
    body = ""
    for task_id, name, moment in tasks:
        body += ("<%s><taskname>%s</taskname><taskcategoryid>category20081124202715129</taskcategoryid>"
                 "<taskpriorityid>1</taskpriorityid><taskcontent></taskcontent><taskduedate>%s</taskduedate>"
                 "<taskreminderstate>true</taskreminderstate><taskremindertime>%s</taskremindertime>"
                 "<taskreminderdate>%s</taskreminderdate><taskstate>false</taskstate>"
                 "<markformstate>false</markformstate><markformtop>0</markformtop>"
                 "<markformleft>0</markformleft></%s>\r\n"
                 % (task_id, name, date(moment), clock(moment), date(moment), task_id))
    return "<tasklist>\r\n" + body + "</tasklist>\r\n"


def stored(program, task_id, element):
    text = program.read("task.qrn").decode("utf-8")
    record = re.search(r"<%s>(.*?)</%s>" % (task_id, task_id), text, re.S)
    value = re.search(r"<%s>(.*?)</%s>" % (element, element), record.group(1), re.S) if record else None
    return value.group(1) if value else None


class RegionChangeTest(E2ETestCase):
    def run_in(self, first, region, name):
        """One run of the program from `first`'s folder in `region`: the main window with its
        rows and no message box; returns the running program."""
        program = self.new_program(same_folder_as=first, env=region)
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        settle()
        # A reminder pop-up is no message box: the one whose moment passed in an earlier run
        # comes again at the start.
        boxes = [w for w in program.windows(managed=True) if w != main and w.name() != "Reminder"]
        if boxes:
            self.fail("a message box at the start in %s: %s" % (name, self.desktop.screenshot(name).path))
        shot = main.screenshot(name, frame=False)
        drawn = [shot.crop(*band).dark_pixels() > 30 for band in ROW_BANDS]
        self.assertEqual(drawn, [True] * (len(ROW_BANDS) - 1) + [False], "rows drawn in %s: %s" % (name, shot.path))
        return program, main

    def check_texts(self, program, tasks, region):
        date, clock = forms(region)
        for task_id, name, moment in tasks:
            if stored(program, task_id, "taskreminderstate") == "true":  # texts of one off are not read
                self.assertEqual(stored(program, task_id, "taskreminderdate"), date(moment), name)
                self.assertEqual(stored(program, task_id, "taskremindertime"), clock(moment), name)
            self.assertEqual(stored(program, task_id, "taskduedate"), date(moment), name)

    def backups(self, program):
        folder = program.path("state") / "backups"
        return sorted(folder.iterdir()) if folder.is_dir() else []

    def exit(self, program, main):
        main.key("alt+f")
        time.sleep(0.2)
        self.desktop.key("x")  # "E&xit"
        self.assertEqual(program.wait_exit(), 0)

    def road(self, regions, names):
        tasks = [("task20261211170000000", "Eleventh of December", datetime.datetime(2027, 12, 11, 17, 0, 5)),
                 ("task20270102093000000", "Second of January", datetime.datetime(2027, 1, 2, 9, 30)),
                 ("task20261212120000000", "Midsummer", datetime.datetime(2027, 6, 15, 12, 0))]
        first = self.new_program(env=regions[0])
        first.write("task.qrn", task_file(tasks, regions[0]))
        previous = None
        for region, name in zip(regions, names):
            before = self.backups(first)
            old = first.read("task.qrn")
            program, main = self.run_in(first, region, name)
            self.check_texts(program, tasks, region)
            after = self.backups(first)
            if previous is not None and region is not previous:
                self.assertEqual(len(after), len(before) + 1, "one copy kept before the rewrite")
                self.assertEqual(sorted(set(after) - set(before))[0].read_bytes(), old)
            else:
                self.assertEqual(after, before, "a copy without a rewrite")
            self.exit(program, main)
            previous = region

    def test_united_states_germany_united_states(self):
        self.road([US, GERMANY, US], ["united-states", "germany", "united-states-again"])

    def test_britain_united_states(self):
        self.road([BRITAIN, US], ["britain", "united-states"])


class UnreadableReminderTest(E2ETestCase):
    def test_the_task_is_listed_marked_and_editable_and_the_others_work(self):
        first = self.new_program(env=US)
        tasks = [("task20260105070000000", "Readable", datetime.datetime(2027, 1, 29, 9, 5)),
                 ("task20260105080000000", "Damaged", datetime.datetime(2027, 1, 29, 9, 5)),
                 ("task20260105090000000", "Also readable", datetime.datetime(2027, 3, 1, 8, 0))]
        text = task_file(tasks, US).replace("<taskreminderdate>1/29/2027</taskreminderdate>"
                                            "<taskstate>false</taskstate><markformstate>false</markformstate>"
                                            "<markformtop>0</markformtop><markformleft>0</markformleft>"
                                            "</task20260105080000000>",
                                            "<taskreminderdate>29/29/2027</taskreminderdate>"
                                            "<taskstate>false</taskstate><markformstate>false</markformstate>"
                                            "<markformtop>0</markformtop><markformleft>0</markformleft>"
                                            "</task20260105080000000>")
        self.assertIn("29/29/2027", text)
        first.write("task.qrn", text)
        first.start()
        # One box, naming the task, after the main window is up.
        box = wait_until(lambda: [w for w in first.windows(managed=True) if w.name() == MAIN_WINDOW_TITLE
                                  and w.geometry().height < 200])
        if not box:
            raise self.desktop.timeout("the box about the damaged reminder")
        settle()
        self.desktop.screenshot("unreadable-box")
        self.desktop.key("Return")
        box[0].wait_gone()
        main = first.wait_window(MAIN_WINDOW_TITLE)
        settle()
        shot = main.screenshot("unreadable-listed", frame=False)
        drawn = [shot.crop(*band).dark_pixels() > 30 for band in ROW_BANDS]
        self.assertEqual(drawn, [True, True, True, False], shot.path)
        # The file keeps the damaged text until the task is edited.
        self.assertEqual(stored(first, "task20260105080000000", "taskreminderdate"), "29/29/2027")
        self.assertEqual(stored(first, "task20260105080000000", "taskreminderstate"), "true")

        # A double-click opens it with the reminder off; switched on again, it is stored readable.
        x, y, width, height = ROW_BANDS[1]
        main.click(x + 40, y + height // 2, repeat=2)
        editor = first.wait_window("Task")
        settle()
        editor.screenshot("unreadable-editor")
        editor.click(*REMINDER_BOX)
        editor.key("Return")
        editor.wait_gone()
        today = datetime.date.today()
        self.assertEqual(stored(first, "task20260105080000000", "taskreminderstate"), "true")
        self.assertEqual(stored(first, "task20260105080000000", "taskreminderdate"),
                         "%d/%d/%d" % (today.month, today.day, today.year))
        self.assertEqual(stored(first, "task20260105070000000", "taskreminderdate"), "1/29/2027")


if __name__ == "__main__":
    harness.main()
