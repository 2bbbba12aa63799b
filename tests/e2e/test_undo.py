#!/usr/bin/env python3
"""Undo and Redo of the installed program under the real window manager.

A tick on the first row's done box, then Ctrl+Z: the task file says not done again, and
Ctrl+Shift+Z makes it done once more. A row deleted with the Delete key, its confirmation
answered Yes, then Ctrl+Z: the task is back in the file as it was, byte for byte, and in the
grid. Screenshots of each state are kept with --keep.
"""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, PLAIN_SETTINGS, E2ETestCase  # noqa: E402



def task_element(number, name):
    ident = b"task2024010203040500%d" % number
    return (b"<%s><taskname>%s</taskname><taskcategoryid>category20081124202715129</taskcategoryid>"
            b"<taskpriorityid>1</taskpriorityid><taskcontent></taskcontent><taskduedate>none</taskduedate>"
            b"<taskreminderstate>false</taskreminderstate><taskremindertime>9:00:00 AM</taskremindertime>"
            b"<taskreminderdate>1/2/2030</taskreminderdate><taskstate>false</taskstate>"
            b"<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
            b"</%s>" % (ident, name, ident))


TASK_FILE = (b"<tasklist>" + task_element(1, b"Call the dentist") + task_element(2, b"Pay the rent")
             + b"</tasklist>")
FIRST = rb"<task20240102030405001>.*?</task20240102030405001>"


class UndoTest(E2ETestCase):

    def start(self):
        program = self.new_program()
        program.write("setting.qrn", PLAIN_SETTINGS)
        program.write("task.qrn", TASK_FILE)
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        time.sleep(0.3)  # a moment to paint
        return program, main

    def first_row_y(self, main):
        """The middle of the first row, below the grid's header (the first white line)."""
        shot = main.screenshot("start", frame=False)
        header_bottom = next(y for y in range(40, 140) if shot.pixel(300, y) == (255, 255, 255))
        return header_bottom + 9

    def state_of_first(self, program):
        found = re.search(FIRST, program.read("task.qrn"))
        return re.search(rb"<taskstate>(\w+)</taskstate>", found.group(0)).group(1) if found else None

    def test_ctrl_z_takes_a_tick_back_and_ctrl_shift_z_makes_it_again(self):
        program, main = self.start()
        y = self.first_row_y(main)
        main.click(10, y)
        self.assertTrue(harness.wait_until(lambda: self.state_of_first(program) == b"true"), program.read("task.qrn"))
        main.screenshot("ticked")
        main.key("ctrl+z")
        self.assertTrue(harness.wait_until(lambda: self.state_of_first(program) == b"false"),
                        program.read("task.qrn"))
        self.assertEqual(program.read("task.qrn"), TASK_FILE)
        time.sleep(0.3)
        undone = main.screenshot("tick-undone", frame=False)
        main.key("ctrl+shift+z")
        self.assertTrue(harness.wait_until(lambda: self.state_of_first(program) == b"true"),
                        program.read("task.qrn"))
        time.sleep(0.3)
        redone = main.screenshot("tick-redone", frame=False)
        # The done box is drawn differently once ticked again.
        box = (2, y - 8, 16, 16)
        self.assertNotEqual(undone.crop(*box).colours(), redone.crop(*box).colours(),
                            "%s %s" % (undone.path, redone.path))
        program.kill()

    def test_ctrl_z_after_a_delete_answered_yes_brings_the_task_back(self):
        program, main = self.start()
        y = self.first_row_y(main)
        main.click(150, y)
        main.key("Delete")
        box = harness.wait_until(lambda: next((w for w in program.windows(managed=True)
                                               if w != main and w.name() == MAIN_WINDOW_TITLE), None))
        self.assertTrue(box, "the confirmation box")
        self.desktop.screenshot("confirmation", region=box.frame_geometry())
        box.key("Return")  # Yes is the default button
        self.assertTrue(harness.wait_until(lambda: re.search(FIRST, program.read("task.qrn")) is None),
                        program.read("task.qrn"))
        time.sleep(0.3)
        deleted = main.screenshot("deleted", frame=False)
        main.activate()
        main.key("ctrl+z")
        self.assertTrue(harness.wait_until(lambda: program.read("task.qrn") == TASK_FILE), program.read("task.qrn"))
        time.sleep(0.3)
        back = main.screenshot("delete-undone", frame=False)
        # The row drawn again: more dark text in the grid than with one row.
        grid = (30, y + 10, 300, 20)
        self.assertGreater(back.crop(*grid).dark_pixels(), deleted.crop(*grid).dark_pixels() + 20,
                           "%s %s" % (deleted.path, back.path))
        # Back in the task file, so no longer among the deleted tasks.
        self.assertNotIn(b"task20240102030405001", program.read("state/trash.xml"))
        program.kill()


if __name__ == "__main__":
    harness.main()
