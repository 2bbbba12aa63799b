#!/usr/bin/env python3
"""The reminder pop-up and the note under the real window manager.

The alarm sounds when the pop-up is reached from another window of the program, never when the
user comes back to it from another program; a minimize request minimizes the pop-up alone; two
pop-ups shown in the same second sound one alarm each; a note's 12-hour reminder time is drawn
clear of the page curl. Without a sound device the alarm is the X bell, which the test counts
through the X keyboard extension's bell events.
"""

import ctypes
import ctypes.util
import datetime
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, task_file, task_record  # noqa: E402

# The note's reminder line and the left edge of the page curl in the note picture.
NOTE_REMINDER_ROW = (15, 158, 238, 13)
CURL_LEFT = 225


class BellCounter:
    """Counts the bells rung on a display (XkbBellNotify events)."""

    _XKB_USE_CORE_KBD = 0x100
    _XKB_BELL_NOTIFY_MASK = 1 << 8
    _XKB_BELL_NOTIFY = 8

    def __init__(self, display):
        lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
        lib.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._lib = lib
        self._dpy = lib.XOpenDisplay(display.encode())
        if not self._dpy:
            raise harness.E2EError("cannot open display %s" % display)
        numbers = [ctypes.c_int() for _ in range(5)]
        major, minor = numbers[3], numbers[4]
        major.value, minor.value = 1, 0
        if not lib.XkbQueryExtension(self._dpy, *[ctypes.byref(n) for n in numbers]):
            raise harness.E2EError("the X server has no keyboard extension")
        self._event_base = numbers[1].value
        lib.XkbSelectEvents(self._dpy, self._XKB_USE_CORE_KBD, self._XKB_BELL_NOTIFY_MASK,
                            self._XKB_BELL_NOTIFY_MASK)
        lib.XSync(self._dpy, 0)
        self.count = 0

    def poll(self):
        """Takes the events that arrived; returns the bells counted so far."""
        self._lib.XSync(self._dpy, 0)
        event = (ctypes.c_long * 24)()
        while self._lib.XPending(self._dpy):
            self._lib.XNextEvent(self._dpy, event)
            raw = ctypes.cast(event, ctypes.POINTER(ctypes.c_int))
            # XkbAnyEvent: int type, unsigned long serial, Bool send_event, Display *, Time, int xkb_type
            if raw[0] == self._event_base and raw[10] == self._XKB_BELL_NOTIFY:
                self.count += 1
        return self.count

    def settle(self, seconds=1.5):
        """Waits until no bell came for `seconds`; returns the count."""
        last = self.poll()
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < seconds:
            time.sleep(0.1)
            if self.poll() != last:
                last = self.count
                quiet_since = time.monotonic()
        return last

    def close(self):
        if self._dpy:
            self._lib.XCloseDisplay(self._dpy)
            self._dpy = None


class PopupTestCase(E2ETestCase):
    def start_with_reminders(self, *names, lead=3, env=US):
        """Starts a program whose tasks `names` are all due `lead` seconds from now."""
        program = self.new_program(env=env)
        due = (datetime.datetime.now() + datetime.timedelta(seconds=lead)).replace(microsecond=0)
        records = [task_record("task2026010509000000%d" % i, name, name + " in detail", reminder=due)
                   for i, name in enumerate(names)]
        program.write("task.qrn", task_file(*records))
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        return program, main

    def bells(self):
        counter = BellCounter(self.desktop.display)
        self.addCleanup(counter.close)
        return counter

    def other_program(self):
        """A window of another program, to move to and back from."""
        proc = self.desktop.track(subprocess.Popen(
            ["xmessage", "-name", "other", "-geometry", "300x80+40+40", "Another program"],
            env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
        self.addCleanup(lambda: (proc.poll() is None and proc.kill(), proc.wait()))
        found = []
        self.assertTrue(wait_until(lambda: found.extend(self.desktop.search("--classname", "^other$")) or found),
                        "the other program's window did not come")
        return found[0]

    def require_bell(self, counter):
        if counter.settle() == 0:
            self.skipTest("the alarm plays through a sound device here, not the bell the test can count")


class AlarmOnReturnTest(PopupTestCase):
    def test_the_alarm_sounds_on_a_move_from_the_main_window_and_not_on_a_return_from_another_program(self):
        counter = self.bells()
        other = self.other_program()
        program, main = self.start_with_reminders("Call the bank")
        popup = program.wait_window("Reminder", timeout=20)
        self.require_bell(counter)
        self.assertEqual(counter.count, 1, "one alarm when the pop-up is shown")

        # Each step waits for 3 s without a bell: on a busy machine the program may take more
        # than a second to hear of an activation and ring.
        main.activate()
        self.assertEqual(counter.settle(3.0), 1, "no alarm when the main window is reached")
        popup.activate()
        self.assertEqual(counter.settle(3.0), 2, "the alarm again on the move from the main window")

        other.activate()
        self.assertTrue(wait_until(lambda: self.desktop.active_window() == other))
        self.assertEqual(counter.settle(3.0), 2)
        popup.activate()
        self.assertEqual(counter.settle(3.0), 2, "no alarm on a return from another program")
        # Only now: ImageMagick's screen grab rings the bell itself.
        popup.screenshot("pop-up-after-the-return")
        program.kill()


class MinimizeTest(PopupTestCase):
    def test_a_minimize_request_minimizes_the_pop_up_alone(self):
        program, main = self.start_with_reminders("Water the plants")
        popup = program.wait_window("Reminder", timeout=20)
        time.sleep(0.5)
        main_state = main.wm_state()
        self.desktop.xdotool("windowminimize", str(popup.id), check=False)
        self.assertTrue(wait_until(lambda: popup.wm_state() == "Iconic"),
                        "the pop-up is %r after the minimize request" % popup.wm_state())
        self.assertFalse(popup.is_visible())
        time.sleep(0.5)
        self.assertEqual(main.wm_state(), main_state, "the main window stays as it was")
        self.assertTrue(main.is_visible())
        # Minimized, it waits on the task bar; brought back, it leaves it again.
        self.assertTrue(wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" not in popup.net_wm_state()),
                        "the minimized pop-up has no task-bar entry to bring it back with")
        self.desktop.screenshot("pop-up-minimized")
        popup.activate()
        self.assertTrue(wait_until(lambda: popup.wm_state() == "Normal" and popup.is_visible()))
        self.assertTrue(wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in popup.net_wm_state()))
        program.kill()


class TwoPopupsTest(PopupTestCase):
    def test_two_pop_ups_in_the_same_second_sound_one_alarm_each(self):
        counter = self.bells()
        program, _main = self.start_with_reminders("First", "Second")
        self.assertTrue(wait_until(lambda: len(program.windows(visible=True, managed=True)) >= 3, timeout=20),
                        program.windows())
        self.require_bell(counter)
        self.assertEqual(counter.settle(3.0), 2, "one alarm for each of the two pop-ups")
        # Only now: ImageMagick's screen grab rings the bell itself.
        self.desktop.screenshot("two-pop-ups")
        program.kill()


class NoteReminderTimeTest(PopupTestCase):
    def test_a_12_hour_reminder_time_is_drawn_clear_of_the_page_curl(self):
        program = self.new_program(env=US)
        # The widest time of the 12-hour clock, on a two-digit month and day.
        due = datetime.datetime(2030, 12, 28, 12, 58, 58)
        program.write("task.qrn", task_file(task_record("task20260105090000001", "Dentist", "Bring the card",
                                                        reminder=due, note=(0, 0))))
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)
        note = None

        def find_note():
            nonlocal note
            for w in program.windows(visible=True, managed=None):
                g = w.geometry()
                if (g.width, g.height) == (253, 175):
                    note = w
                    return True
            return False

        self.assertTrue(wait_until(find_note), "no note on the desktop")
        time.sleep(0.5)
        shot = note.screenshot("note-12-hour", frame=False)
        left, top, width, height = NOTE_REMINDER_ROW
        # Beyond the curl's fold the window is cut away and the desktop shows through.
        fold = lambda y: int(247.5 - (y - 151.5)) - 1  # noqa: E731
        dark = [x for y in range(top, top + height) for x in range(left, min(left + width, fold(y)))
                if sum(shot.pixel(x, y)) < 3 * 110]
        self.assertTrue(dark, "no reminder text on the note: %s" % shot.path)
        right = max(dark)
        self.assertLess(right, CURL_LEFT, "the reminder text runs to x %d, into the page curl at %d: %s"
                        % (right, CURL_LEFT, shot.path))
        program.kill()


if __name__ == "__main__":
    harness.main()
