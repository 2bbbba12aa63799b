#!/usr/bin/env python3
"""Reminders and desktop notes of the installed program, with the real clock.

A task whose reminder falls due a few seconds after the start shows the pop-up flush with the
bottom-right corner of the work area, and OK with "Don't Remind" switches the reminder off in
the task file. A note dragged with the mouse comes back at the same place after "E&xit" and
the next start, and also after the program is ended by a termination signal.
"""

import datetime
import re
import signal
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402

# United States formats: reminder dates and times are written "M/d/yy" and "h:mm:ss AP".
US = {"LANG": "en_US.UTF-8"}

NOTE_SIZE = (253, 175)
POPUP_CLIENT = (284, 255)
# Places in the pop-up's client area: the OK button's centre.
POPUP_OK = (217 + 29, 221 + 12)


def us_date(moment):
    return "%d/%d/%d" % (moment.month, moment.day, moment.year)


def us_time(moment):
    hour = moment.hour % 12 or 12
    return "%d:%02d:%02d %s" % (hour, moment.minute, moment.second, "AM" if moment.hour < 12 else "PM")


def task_record(task_id, name, content, reminder=None, note=None):
    """One task element as the program writes it; `note` is (top, left) or None for no note."""
    moment = reminder or datetime.datetime(2026, 1, 5, 9, 0, 0)
    top, left = note if note is not None else (0, 0)
    return ("<%s><taskname>%s</taskname><taskcategoryid>category20081124202715129</taskcategoryid>"
            "<taskpriorityid>1</taskpriorityid><taskcontent>%s</taskcontent><taskduedate>none</taskduedate>"
            "<taskreminderstate>%s</taskreminderstate><taskremindertime>%s</taskremindertime>"
            "<taskreminderdate>%s</taskreminderdate><taskstate>false</taskstate>"
            "<markformstate>%s</markformstate><markformtop>%d</markformtop><markformleft>%d</markformleft></%s>"
            % (task_id, name, content, "true" if reminder else "false", us_time(moment), us_date(moment),
               "true" if note is not None else "false", top, left, task_id))


def task_file(*records):
    return ("<tasklist>\r\n" + "".join(r + "\r\n" for r in records) + "</tasklist>\r\n").encode("utf-8")


def stored(program, task_id, element):
    """The text of one element of a task in the program's task file."""
    text = program.read("task.qrn").decode("utf-8")
    record = re.search(r"<%s>(.*?)</%s>" % (task_id, task_id), text, re.S)
    if not record:
        return None
    value = re.search(r"<%s>(.*?)</%s>" % (element, element), record.group(1), re.S)
    return value.group(1) if value else None


def work_area(desktop):
    """(x, y, width, height) of the first desktop's work area, as the window manager gives it."""
    out = desktop.run(["xprop", "-root", "_NET_WORKAREA"]).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.partition("=")[2])]
    return tuple(numbers[:4])


def choose_exit(main):
    """"E&xit" in the main window's File menu: the last item of the menu."""
    main.key("alt+f")
    time.sleep(0.3)  # the menu opens
    main.desktop.key("Up", "Return")


class ReminderPopupTest(E2ETestCase):
    """A reminder due a few seconds after the start."""

    def test_pops_up_at_the_bottom_right_corner_and_dont_remind_switches_it_off(self):
        program = self.new_program(env=US)
        due = (datetime.datetime.now() + datetime.timedelta(seconds=4)).replace(microsecond=0)
        record = task_record("task20260105090000001", "Call the bank",
                             "Ask about the transfer of the 12th and the new card.", reminder=due)
        program.write("task.qrn", task_file(record))
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)

        popup = program.wait_window("Reminder", timeout=20)
        shown = datetime.datetime.now()
        self.assertGreaterEqual(shown, due - datetime.timedelta(seconds=1), "the pop-up came before its moment")
        client = popup.geometry()
        self.assertEqual((client.width, client.height), POPUP_CLIENT)
        # The frame's bottom-right corner is the work area's.
        x, y, width, height = work_area(self.desktop)
        self.assertTrue(wait_until(lambda: popup.frame_extents() != (0, 0, 0, 0)))
        self.assertTrue(wait_until(lambda: (popup.frame_geometry().x + popup.frame_geometry().width,
                                            popup.frame_geometry().y + popup.frame_geometry().height)
                                   == (x + width, y + height)),
                        "pop-up frame at %s, work area %s" % (popup.frame_geometry(), (x, y, width, height)))
        states = popup.net_wm_state()
        self.assertIn("_NET_WM_STATE_ABOVE", states)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", states)
        time.sleep(0.3)  # a moment to paint
        popup.screenshot("reminder-popup")
        self.desktop.screenshot("reminder-popup-on-screen")

        # "Don't Remind" is chosen from the start: OK switches the reminder off.
        popup.click(*POPUP_OK)
        popup.wait_gone()
        self.assertEqual(stored(program, "task20260105090000001", "taskreminderstate"), "false")
        self.assertEqual(stored(program, "task20260105090000001", "taskreminderdate"), us_date(due))
        self.assertEqual(stored(program, "task20260105090000001", "taskremindertime"), us_time(due))
        program.kill()

    def test_shows_while_the_main_window_is_hidden(self):
        program = self.new_program(env=US)
        due = (datetime.datetime.now() + datetime.timedelta(seconds=3)).replace(microsecond=0)
        program.write("task.qrn", task_file(task_record("task20260105090000002", "Hidden", "", reminder=due)))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        main.close()  # closing the main window only hides it
        main.wait_visible(False)
        popup = program.wait_window("Reminder", timeout=20)
        self.assertTrue(popup.is_visible())
        self.assertFalse(main.is_visible())
        program.kill()


class LargeFolderStartTest(E2ETestCase):
    """A later start in a folder of 50,000 tasks, whose file takes longer to read than the
    window to build: the window comes up first, and the tasks and their note follow."""

    def test_the_tasks_and_their_note_follow_the_window_and_the_file_stays_as_it_was(self):
        program = self.new_program(env=US)
        records = [task_record("task2026010509%07d" % i, "Task %d" % i, "") for i in range(49999)]
        records.append(task_record("task20260105099999999", "Pinned", "On the desktop.", note=(0, 0)))
        program.write("task.qrn", task_file(*records))
        program.start()  # the first start records the formats of the texts
        program.wait_window(MAIN_WINDOW_TITLE)
        program.kill()
        written = program.read("task.qrn")

        report = program.user / "tmp" / "start-report"
        again = self.new_program(same_folder_as=program, env=dict(US, TASKWICK_START_REPORT=str(report)))
        again.start()
        main = again.wait_window(MAIN_WINDOW_TITLE)
        self.assertTrue(wait_until(lambda: any(w.name() == "Mark" for w in again.windows())), "the note")
        self.assertTrue(wait_until(lambda: report.exists() and report.read_text().startswith("tasks ")),
                        "the grid painted with the tasks")
        time.sleep(0.3)  # the report comes as the painting reaches the display
        shot = main.screenshot("large-folder", frame=False)
        rows = shot.crop(20, 90, shot.width - 60, 150)
        self.assertGreater(rows.dark_pixels(), 400, "no task names in the grid: %s" % shot.path)
        # Reading changed nothing.
        self.assertBytesEqual(again.read("task.qrn"), written, "task.qrn")
        again.kill()


class DesktopNoteTest(E2ETestCase):
    """A note on the desktop, dragged, and shown again after the next start."""

    TASK = "task20260105090000003"

    def start_with_notes(self, program):
        program.write("task.qrn", task_file(
            task_record(self.TASK, "Buy milk", "Two litres, and bread for the weekend.", note=(0, 0)),
            task_record("task20260105090000004", "Water the plants",
                        "The ferns in the hall need it most; the cactus can wait.",
                        reminder=datetime.datetime.now() + datetime.timedelta(days=1), note=(260, 120))))
        program.start()
        return program.wait_window(MAIN_WINDOW_TITLE)

    def note_at(self, program, left, top):
        def probe():
            for window in program.windows():
                if window.name() == "Mark":
                    g = window.geometry()
                    if (g.x, g.y) == (left, top):
                        return window
            return None
        window = wait_until(probe)
        if not window:
            raise self.desktop.timeout("a note at %d, %d" % (left, top))
        return window

    def default_place(self):
        x, y, width, _ = work_area(self.desktop)
        return x + width - NOTE_SIZE[0] - 50, y + 50

    def test_a_dragged_note_comes_back_at_its_place_after_exit(self):
        program = self.new_program(env=US)
        main = self.start_with_notes(program)
        left, top = self.default_place()
        note = self.note_at(program, left, top)
        self.assertEqual((note.geometry().width, note.geometry().height), NOTE_SIZE)
        states = note.net_wm_state()
        self.assertIn("_NET_WM_STATE_BELOW", states)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", states)
        other = self.note_at(program, 120, 260)
        time.sleep(0.3)  # a moment to paint
        self.desktop.screenshot("desktop-notes")

        moved = self.drag_window_by(note, (-380, 200))
        # Moving writes nothing by itself.
        self.assertEqual(stored(program, self.TASK, "markformtop"), "0")
        self.assertTrue(other.is_visible())

        choose_exit(main)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(stored(program, self.TASK, "markformstate"), "true")
        self.assertEqual((stored(program, self.TASK, "markformleft"), stored(program, self.TASK, "markformtop")),
                         (str(moved[0]), str(moved[1])))

        again = self.new_program(same_folder_as=program, env=US)
        again.start()
        again.wait_window(MAIN_WINDOW_TITLE)
        self.note_at(again, *moved)
        self.note_at(again, 120, 260)
        again.kill()

    def test_a_note_stored_where_nothing_of_it_can_be_grabbed_comes_up_at_its_default_place(self):
        x, y, width, height = work_area(self.desktop)
        screen_height = int(harness.SCREEN.split("x")[1])
        task_bar_rows = screen_height - (y + height)
        self.assertGreaterEqual(task_bar_rows, 16, "a task bar at the bottom of the screen")
        cases = [  # (name, stored (top, left), kept)
            ("under the task bar", (y + height, 300), False),
            ("ten rows above the task bar", (y + height - 10, 320), False),
            ("at the largest number", (2147483647, 340), False),
            ("half under the task bar", (y + height - NOTE_SIZE[1] // 2, 360), True),
        ]
        program = self.new_program(env=US)
        program.write("task.qrn", task_file(*(
            task_record("task2026010509000010%d" % i, "Note %d" % i, name, note=place)
            for i, (name, place, _) in enumerate(cases))))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        default = self.default_place()
        for name, (top, left), kept in cases:
            with self.subTest(name):
                self.note_at(program, *((left, top) if kept else default))

        def at_default():
            return [w for w in program.windows() if w.name() == "Mark" and
                    (w.geometry().x, w.geometry().y) == default]
        moved = sum(1 for _, _, kept in cases if not kept)
        wait_until(lambda: len(at_default()) == moved)
        self.assertEqual(len(at_default()), moved, "every note with nothing to grab at the default place")
        time.sleep(0.3)  # a moment to paint
        self.desktop.screenshot("notes-moved-out-from-under-the-task-bar")
        choose_exit(main)
        self.assertEqual(program.wait_exit(), 0)
        for i, (name, (top, left), kept) in enumerate(cases):
            with self.subTest(name):
                place = (left, top) if kept else default
                self.assertEqual((stored(program, "task2026010509000010%d" % i, "markformleft"),
                                  stored(program, "task2026010509000010%d" % i, "markformtop")),
                                 (str(place[0]), str(place[1])))

    def test_a_termination_signal_saves_the_notes_places_as_exit_does(self):
        # (signal, what is open when it comes): the main loop alone, a dialog, a box over a dialog.
        cases = [(signal.SIGTERM, None), (signal.SIGHUP, "the task editor"),
                 (signal.SIGINT, "a message box over the task editor")]
        for sig, opened in cases:
            with self.subTest(signal=sig.name, opened=opened):
                program = self.new_program(env=US)
                main = self.start_with_notes(program)
                note = self.note_at(program, *self.default_place())
                moved = self.drag_window_by(note, (-250, 40))
                if opened is None:
                    # Minimising the main window leaves the notes on the desktop.
                    main.minimize()
                    main.wait_visible(False)
                    self.assertTrue(note.is_visible())
                else:
                    main.key("ctrl+a")
                    editor = program.wait_window("Task")
                    if opened.startswith("a message box"):
                        editor.key("Return")  # Ok without a name: "Please input the Task name."

                        def box():
                            return [w for w in program.windows() if w.name() == MAIN_WINDOW_TITLE and
                                    "_NET_WM_WINDOW_TYPE_DIALOG" in w.window_types()]
                        if not wait_until(box):
                            raise self.desktop.timeout("the message box over the task editor")
                tasks = re.findall(r"<(task\d+)>", program.read("task.qrn").decode("utf-8"))
                program.proc.send_signal(sig)
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual((stored(program, self.TASK, "markformleft"),
                                  stored(program, self.TASK, "markformtop")), (str(moved[0]), str(moved[1])))
                # Whatever was open was left unanswered: nothing was added.
                self.assertEqual(re.findall(r"<(task\d+)>", program.read("task.qrn").decode("utf-8")), tasks)
                program.cleanup()

if __name__ == "__main__":
    harness.main()
