#!/usr/bin/env python3
"""Subtasks in the grid of the installed program under the real window manager.

A parent with five subtasks (two done) and a task of its own: the subtasks are drawn indented
under their parent behind its mark, with "2/5" after its name; a click on the mark collapses
the parent and the next start shows it collapsed; a row dragged onto another becomes its
subtask; a drag that would put a parent under its own subtask is refused with a message; a
parent deleted keeps its subtasks as top-level tasks (No) or takes them with it (Yes).
"""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, PLAIN_SETTINGS, E2ETestCase  # noqa: E402



def ident(number):
    return b"task2024010203040500%d" % number


def task_element(number, name, parent=None, done=False):
    return (b"<%s><taskname>%s</taskname><taskcategoryid>category20081124202715129</taskcategoryid>"
            b"<taskpriorityid>1</taskpriorityid><taskcontent></taskcontent><taskduedate>none</taskduedate>"
            b"<taskreminderstate>false</taskreminderstate><taskremindertime>9:00:00 AM</taskremindertime>"
            b"<taskreminderdate>1/2/2030</taskreminderdate><taskstate>%s</taskstate>"
            b"<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
            b"%s</%s>" % (ident(number), name, b"true" if done else b"false",
                          b"<taskparent>%s</taskparent>" % ident(parent) if parent else b"", ident(number)))


# Rows: 1 the parent, 2-6 its subtasks (3 and 5 done), 7 a task of its own.
TASK_FILE = (b"<tasklist>" + task_element(1, b"Move house")
             + b"".join(task_element(n, b"Step %d" % n, parent=1, done=n in (3, 5)) for n in range(2, 7))
             + task_element(7, b"Water the plants") + b"</tasklist>")
NAME_LEFT = 60  # the name column: after the done box (20) and the priority (40)


class SubtaskGridTest(E2ETestCase):

    def start(self, program=None):
        if program is None:
            program = self.new_program()
            program.write("setting.qrn", PLAIN_SETTINGS)
            program.write("task.qrn", TASK_FILE)
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        time.sleep(0.4)  # a moment to paint
        return program, main

    def rows(self, main, name):
        """The middle of each row drawn, top to bottom, and the screenshot."""
        shot = main.screenshot(name, frame=False)
        header_bottom = next(y for y in range(40, 140) if shot.pixel(300, y) == (255, 255, 255))
        height = 18
        ys = []
        y = header_bottom + 9
        while y < shot.height - 40 and self.first_dark(shot, y) is not None:
            ys.append(y)
            y += height
        return ys, shot

    @staticmethod
    def first_dark(shot, y):
        """Where the first dark pixel of the name cell is, on the line y and the four around it."""
        for x in range(NAME_LEFT + 1, NAME_LEFT + 300):
            if any(sum(shot.pixel(x, y + d)) < 3 * 110 for d in range(-2, 3)):
                return x
        return None

    def parent_of(self, program, number):
        found = re.search(rb"<%s>.*?</%s>" % (ident(number), ident(number)), program.read("task.qrn"))
        if not found:
            return None
        parent = re.search(rb"<taskparent>(\w+)</taskparent>", found.group(0))
        return parent.group(1) if parent else b""

    def click(self, main, x, y):
        """A click at (x, y) of the client area; the pointer first leaves, as it may be there already."""
        self.desktop.xdotool("mousemove", "0", "0")
        main.click(x, y)

    def message_box(self, program, main):
        return harness.wait_until(lambda: next((w for w in program.windows(managed=True)
                                                if w != main and w.name() == MAIN_WINDOW_TITLE), None))

    def test_indented_counted_collapsed_after_a_restart(self):
        program, main = self.start()
        ys, shot = self.rows(main, "tree")
        self.assertEqual(len(ys), 7, shot.path)
        starts = [self.first_dark(shot, y) for y in ys]
        # The parent's mark at the left of its cell; its subtasks' names a step further in
        # than the name of the task of its own, which keeps the place of a mark.
        self.assertLess(starts[0], NAME_LEFT + 16, (starts, shot.path))
        for sub in starts[1:6]:
            self.assertGreaterEqual(sub, NAME_LEFT + 32, (starts, shot.path))
        self.assertGreaterEqual(starts[6], NAME_LEFT + 16, (starts, shot.path))
        self.assertLess(starts[6], NAME_LEFT + 32, (starts, shot.path))

        self.click(main, NAME_LEFT + 8, ys[0])  # the mark
        self.assertTrue(harness.wait_until(lambda: program.path("state/collapsed.xml").exists()
                                           and ident(1) in program.read("state/collapsed.xml")))
        time.sleep(0.3)
        collapsed, shot = self.rows(main, "collapsed")
        self.assertEqual(len(collapsed), 2, shot.path)
        program.kill()

        again, main = self.start(self.new_program(same_folder_as=program))
        after, shot2 = self.rows(main, "collapsed-after-restart")
        self.assertEqual(len(after), 2, shot2.path)
        self.click(main, NAME_LEFT + 8, after[0])
        time.sleep(0.3)
        opened, shot3 = self.rows(main, "expanded-again")
        self.assertEqual(len(opened), 7, shot3.path)
        again.kill()

    def test_drag_onto_a_row_and_a_circle_refused(self):
        program, main = self.start()
        ys, shot = self.rows(main, "before-drag")
        # The task of its own onto "Step 4": its subtask.
        main.drag((200, ys[6]), (200, ys[3]), steps=12)
        self.assertTrue(harness.wait_until(lambda: self.parent_of(program, 7) == ident(4)),
                        program.read("task.qrn"))
        time.sleep(0.3)
        after, shot = self.rows(main, "after-drag")
        starts = [self.first_dark(shot, y) for y in after]
        self.assertGreaterEqual(starts[4], NAME_LEFT + 48, (starts, shot.path))  # under "Step 4"
        # The parent onto its own subtask: refused with a message, nothing changed.
        before = program.read("task.qrn")
        main.drag((200, after[0]), (200, after[2]), steps=12)
        box = self.message_box(program, main)
        self.assertTrue(box, "the refusal")
        self.desktop.screenshot("circle-refused", region=box.frame_geometry())
        box.key("Return")
        box.wait_gone()
        self.assertEqual(program.read("task.qrn"), before)
        # Onto the empty area below the rows: a top-level task again.
        main.drag((200, after[4]), (200, after[-1] + 80), steps=12)
        self.assertTrue(harness.wait_until(lambda: self.parent_of(program, 7) == b""), program.read("task.qrn"))
        main.screenshot("dragged-out")
        program.kill()

    def delete_parent(self, answer):
        program, main = self.start()
        ys, _ = self.rows(main, "before-delete")
        self.click(main, 200, ys[0])
        main.key("Delete")
        box = self.message_box(program, main)
        self.assertTrue(box, "the question")
        self.desktop.screenshot("delete-question", region=box.frame_geometry())
        box.key(answer)
        self.assertTrue(harness.wait_until(lambda: ident(1) not in program.read("task.qrn")),
                        program.read("task.qrn"))
        time.sleep(0.3)
        return program, main

    def test_delete_a_parent_keeping_its_subtasks(self):
        program, main = self.delete_parent("alt+n")
        data = program.read("task.qrn")
        for n in range(2, 8):
            self.assertIn(ident(n), data)
        self.assertNotIn(b"<taskparent>", data)
        ys, shot = self.rows(main, "deleted-kept")
        self.assertEqual(len(ys), 6, shot.path)
        program.kill()

    def test_delete_a_parent_with_its_subtasks(self):
        program, main = self.delete_parent("alt+y")
        data = program.read("task.qrn")
        for n in range(2, 7):
            self.assertNotIn(ident(n), data)
        self.assertIn(ident(7), data)
        ys, shot = self.rows(main, "deleted-with")
        self.assertEqual(len(ys), 1, shot.path)
        program.kill()


if __name__ == "__main__":
    harness.main()
