#!/usr/bin/env python3
"""Every window whole at every font size and scale.

The tour of layout_check.py opens every window (the main window with its tasks, the task editor,
the settings, the category list and editor, the about box, the sync settings, the deleted tasks,
a reminder pop-up, a desktop note and an import's summary) with the desktop's font at 8, 11 and
14 points (the GTK settings that the desktop's platform theme reads) and at scale factors 1.5 and
2, and the program's own record of each window shows no text cut and none running into another
control. The windows grow with the font: at 11 and 14 points a window is larger than at 8.

The Due Date column fits the longest short date of the US, British, German and an ISO region.
"""

import datetime
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
import layout_check  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase  # noqa: E402
from layout_check import REPORT_VARIABLE, WindowTour, desktop_font, problems, tour_tasks  # noqa: E402

US = {"LANG": "en_US.UTF-8"}
# The windows placed by hand, as they were drawn for the 8 point font.
DRAWN = {"main window": (541, 361), "task editor": (428, 366), "settings": (322, 283), "category list": (244, 220),
         "category editor": (249, 145), "about": (525, 312), "reminder pop-up": (284, 255), "desktop note": (253, 175)}


def us_moment(moment):
    hour = moment.hour % 12 or 12
    return ("%d/%d/%d" % (moment.month, moment.day, moment.year),
            "%d:%02d:%02d %s" % (hour, moment.minute, moment.second, "AM" if moment.hour < 12 else "PM"))


class FontSizeTest(E2ETestCase):
    """The tour at one desktop font size or scale factor; a subtest per window."""

    # Room for the main window at 14 points or at scale 2 beside the note at the top-left corner.
    SCREEN = "1920x1200x24"

    def tour(self, size=None, scale=None, env=US):
        program = self.new_program(env=env)
        extra = dict(env)
        if size is not None:
            extra.update(desktop_font(program, size))
        if scale is not None:
            extra["QT_SCALE_FACTOR"] = str(scale)
        report = program.user / "layout.jsonl"
        extra[REPORT_VARIABLE] = str(report)
        program.extra_env.update(extra)
        past = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(minutes=5)
        program.write("task.qrn", tour_tasks("12/28/2026", *us_moment(past)))
        program.start()
        seen = {}
        tag = "%spt" % size if size is not None else "scale-%s" % scale

        def visit(name, window, record):
            window.screenshot("%s-%s" % (tag, name.replace(" ", "-")))
            seen[name] = record
            with self.subTest(window=name, size=size, scale=scale):
                self.assertEqual(problems(record), [])

        WindowTour(self, program, report).run(visit)
        self.assertEqual(sorted(seen), sorted(layout_check.WINDOWS))
        return seen

    def test_8_points(self):
        seen = self.tour(size=8)
        # 8 points are below the desktop's default size: every window keeps its drawn size.
        for name, size in DRAWN.items():
            self.assertEqual(seen[name]["size"], list(size), name)

    def test_11_and_14_points_grow_the_windows(self):
        at_11 = self.tour(size=11)
        at_14 = self.tour(size=14)
        for name, drawn in DRAWN.items():
            with self.subTest(window=name):
                self.assertTrue(at_11[name]["size"][0] > drawn[0] and at_11[name]["size"][1] > drawn[1],
                                "%s at 11 points: %s" % (name, at_11[name]["size"]))
                self.assertTrue(at_14[name]["size"][0] > at_11[name]["size"][0] and
                                at_14[name]["size"][1] > at_11[name]["size"][1],
                                "%s at 14 points: %s" % (name, at_14[name]["size"]))

    def test_scale_1_5(self):
        self.tour(scale=1.5)

    def test_scale_2(self):
        self.tour(scale=2)


class DueDateColumnTest(E2ETestCase):
    """The grid's Due Date column shows the longest short date of a region whole."""

    def test_the_longest_date_of_each_region_fits(self):
        for language, date in (("en_US.UTF-8", "12/28/2026"), ("en_GB.UTF-8", "28/12/2026"),
                               ("de_DE.UTF-8", "28.12.2026"), ("sv_SE.UTF-8", "2026-12-28")):
            with self.subTest(language=language):
                # English texts (the menu keys below) with the region's dates.
                program = self.new_program(env={"LANGUAGE": "en", "LANG": language})
                report = program.user / "layout.jsonl"
                program.extra_env[REPORT_VARIABLE] = str(report)
                program.write("task.qrn", tour_tasks(date, "", ""))
                program.start()
                main = program.wait_window(MAIN_WINDOW_TITLE)
                tour = WindowTour(self, program, report)
                record = tour.record(MAIN_WINDOW_TITLE, "TFrmMainForm")
                main.screenshot("due-date-%s" % language.split(".")[0])
                cells = [i for i in record["items"] if i.get("cell") and i.get("text") == date]
                self.assertEqual(len(cells), 3, [i.get("text") for i in record["items"] if i.get("cell")])
                self.assertEqual(problems(record), [])
                main.key("alt+f", "x")
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    harness.main()
