#!/usr/bin/env python3
"""A desktop note keeps its place when the desktop's scale changes.

Note places are stored in logical pixels, the toolkit's own: a place stored at scale 1 (as every
place written before) shows at scale 1.5 and 2 at the same logical place, that is the stored
numbers times the scale in the screen's pixels, and Exit writes the same numbers back.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, stored, task_file, task_record  # noqa: E402

NOTE_TASK = "task20260105090000001"
TOP, LEFT = 120, 150
NOTE_SIZE = (253, 175)


class NoteScaleTest(E2ETestCase):
    def test_a_note_placed_at_scale_1_keeps_its_logical_place_at_1_5_and_2(self):
        first = None
        for scale in (1, 1.5, 2):
            with self.subTest(scale=scale):
                env = dict(US, QT_SCALE_FACTOR=str(scale))
                if first is None:
                    program = self.new_program(env=env)
                    program.write("task.qrn", task_file(task_record(NOTE_TASK, "Water the plants", "",
                                                                    note=(TOP, LEFT))))
                    first = program
                else:
                    program = self.new_program(same_folder_as=first, env=env)
                program.start()
                main = program.wait_window(MAIN_WINDOW_TITLE)
                note = program.wait_window("Mark")
                expected = (round(LEFT * scale), round(TOP * scale))
                self.assertTrue(wait_until(lambda: abs(note.geometry().x - expected[0]) <= 1 and
                                           abs(note.geometry().y - expected[1]) <= 1),
                                "at scale %s the note is at %s, not at %s" % (scale, note.geometry(), expected))
                g = note.geometry()
                self.assertLessEqual(abs(g.width - round(NOTE_SIZE[0] * scale)), 1, g)
                self.assertLessEqual(abs(g.height - round(NOTE_SIZE[1] * scale)), 1, g)
                self.desktop.screenshot("note-at-scale-%s" % scale)
                # Exit writes the note's place: the same logical numbers.
                main.key("alt+f", "x")
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual((stored(program, NOTE_TASK, "markformtop"), stored(program, NOTE_TASK, "markformleft")),
                                 (str(TOP), str(LEFT)))


if __name__ == "__main__":
    harness.main()
