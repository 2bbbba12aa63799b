#!/usr/bin/env python3
"""Quick add from the command line: `taskwick --add TEXT` hands the text to the running program
for the data folder, or adds the task itself when none runs; --help and --version; requests on
the local socket that are too large, malformed or of an unknown version are refused and the
program runs on.
"""

import datetime
import re
import select
import socket
import sys
import time
import urllib.parse
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import US, stored  # noqa: E402

TEXT = "Call the dentist friday 17:00"
# The main window's grid: the band of the first row over the task name column.
FIRST_ROW_NAME = (70, 68, 300, 16)


def next_friday():
    today = datetime.date.today()
    return today + datetime.timedelta(days=(4 - today.weekday()) % 7)


def us_date(day):
    return "%d/%d/%d" % (day.month, day.day, day.year)


def task_ids(program):
    return re.findall(rb"<(task\d{17})>", program.read("task.qrn"))


def ask(program, request, timeout=5.0):
    """Sends `request` to the running program's socket, reading its answer meanwhile; returns
    the answer line (b"" when the program answers nothing and closes the connection)."""
    path = program.read(".taskwick.address").split(b"\n")[0].decode()
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.connect(path)
        s.setblocking(False)
        answer = b""
        sent = 0
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and not answer.endswith(b"\n"):
            writers = [s] if sent < len(request) else []
            readable, writable, _ = select.select([s], writers, [], 0.1)
            if writable:
                try:
                    sent += s.send(request[sent:sent + 65536])
                except (BrokenPipeError, ConnectionResetError):
                    sent = len(request)
            if readable:
                try:
                    chunk = s.recv(4096)
                except ConnectionResetError:
                    break
                if not chunk:
                    break
                answer += chunk
        return answer


def answer_text(answer):
    """An answer line with its message decoded ("error request too large ...")."""
    word, _, message = answer.rstrip(b"\n").partition(b" ")
    return (word + b" " + urllib.parse.unquote_to_bytes(message)).decode("utf-8", "replace")


def calendar_of(count):
    """An iCalendar file of `count` tasks, as another program exports a large list."""
    items = []
    for i in range(count):
        items.append(b"BEGIN:VTODO\r\nUID:bulk-%d@example.com\r\nDTSTAMP:20260105T080000Z\r\n"
                     b"SUMMARY:Imported task %d\r\nDUE;VALUE=DATE:20301214\r\nEND:VTODO\r\n" % (i, i))
    return (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n"
            + b"".join(items) + b"END:VCALENDAR\r\n")


# The File menu's "Import Tasks..." item, from the first, as the arrow keys reach it.
IMPORT_DOWNS = 4


class QuickAddTest(E2ETestCase):
    def run_add(self, program, *args):
        """A further start of the program from the same folder; returns (status, output)."""
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start(*args)
        return other.wait_exit(), other.log()

    def assert_added(self, program):
        ids = task_ids(program)
        self.assertEqual(len(ids), 1, program.read("task.qrn"))
        task = ids[0].decode()
        friday = next_friday()
        self.assertEqual(stored(program, task, "taskname"), "Call the dentist")
        self.assertEqual(stored(program, task, "taskduedate"), us_date(friday))
        self.assertEqual(stored(program, task, "taskreminderstate"), "true")
        self.assertEqual(stored(program, task, "taskreminderdate"), us_date(friday))
        self.assertEqual(stored(program, task, "taskremindertime"), "5:00:00 PM")

    def test_hands_the_task_to_the_program_hidden_in_the_tray(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        main.close()
        main.wait_visible(False)

        status, output = self.run_add(program, "--add", TEXT)
        self.assertEqual(status, 0, output)
        self.assertIn('Added "Call the dentist"', output)
        self.assert_added(program)
        self.assertFalse(main.is_visible(), "the quick add leaves the window hidden")

        # The grid already shows it when the window comes back.
        status, _ = self.run_add(program)
        self.assertEqual(status, 0)
        main.wait_visible(True)
        time.sleep(0.3)
        row = main.screenshot("grid-after-quick-add", frame=False).crop(*FIRST_ROW_NAME)
        self.assertGreater(row.dark_pixels(), 40, "no task in the grid's first row")

        status, output = self.run_add(program, "--add", "Lost", "--category", "Nowhere")
        self.assertEqual(status, 1, output)
        self.assertIn("There is no category named 'Nowhere'.", output)
        self.assertEqual(len(task_ids(program)), 1)
        self.assertTrue(program.is_running())
        program.kill()

    def test_adds_the_task_itself_when_no_program_runs(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        status, output = self.run_add(program, "--add", TEXT)
        self.assertEqual(status, 0, output)
        self.assert_added(program)
        self.assertFalse(program.path(".taskwick.lock").exists(), "the lock stays behind")
        # The folder is free for the program afterwards.
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)
        program.kill()

    def test_the_command_ends_the_options_and_refuses_a_day_that_does_not_exist(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        status, output = self.run_add(program, "--add", "--", "-x")
        self.assertEqual(status, 0, output)
        status, output = self.run_add(program, "--add", "Read", "--", "--help", "tomorrow")
        self.assertEqual(status, 0, output)
        names = re.findall(rb"<taskname>([^<]*)</taskname>", program.read("task.qrn"))
        self.assertEqual(names, [b"-x", b"Read --help"])
        status, output = self.run_add(program, "--add", "Pay rent 2027-04-31")
        self.assertEqual(status, 1, output)
        self.assertIn("'2027-04-31' is not a valid date.", output)
        self.assertEqual(len(task_ids(program)), 2, "a refused task is not added")
        # "today" with a time already past: added, and the terminal says so.
        status, output = self.run_add(program, "--add", "Standup today 12:00am")
        self.assertEqual(status, 0, output)
        self.assertIn("The reminder is in the past", output)
        self.assertEqual(len(task_ids(program)), 3)

    def test_a_task_handed_over_during_a_long_import_is_stored_once_and_reported_stored(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        time.sleep(0.3)
        source = program.home / "bulk.ics"
        source.write_bytes(calendar_of(10000))

        main.activate()
        main.key("alt+f")
        time.sleep(0.3)
        self.desktop.key(*(["Down"] * IMPORT_DOWNS), "Return")
        dialog = program.wait_window("Import Tasks")
        time.sleep(0.3)
        dialog.type(str(source))
        dialog.key("Return")
        box = wait_until(lambda: [w for w in program.windows(managed=True)
                                  if w != main and w != dialog and w.name() == MAIN_WINDOW_TITLE], timeout=60)
        self.assertTrue(box, "no box saying what the import would do")
        time.sleep(0.5)
        box[0].activate()
        box[0].key("alt+y")
        box[0].wait_gone()
        # The import runs, and the window with it: the quick add is stored meanwhile, and the
        # import, which writes its tasks into a draft of the task file, must take it in.
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start("--add", "Call the dentist friday 17:00")
        imported_when_asked = program.read("task.qrn").count(b"<taskname>Imported task")
        status = other.wait_exit(timeout=300)
        output = other.log()
        self.assertEqual(status, 0, output)
        self.assertIn('Added "Call the dentist"', output)
        self.assertLess(imported_when_asked, 10000, "the import was over before the quick add was sent")
        self.assertEqual(program.read("task.qrn").count(b"<taskname>Call the dentist</taskname>"), 1,
                         "answered before it was stored")
        # Once the import is over, the file holds both: every imported task, the quick add once.
        wait_until(lambda: program.read("task.qrn").count(b"<taskname>Imported task") == 10000, timeout=120)
        data = program.read("task.qrn")
        self.assertEqual(data.count(b"<taskname>Imported task"), 10000)
        self.assertEqual(data.count(b"<taskname>Call the dentist</taskname>"), 1)
        self.assertTrue(program.is_running())
        program.kill()

    def test_quick_adds_under_two_regions_keep_one_backup_per_content_and_ten_at_most(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        regions = [US, {"LANG": "en_GB.UTF-8"}]
        contents = set()
        for run in range(12):
            before = program.read("task.qrn")
            contents.add(before)
            other = self.new_program(same_folder_as=program, env=regions[run % 2])
            other.start("--add", "Errand %d 2030-06-%02d" % (run, run + 1))
            self.assertEqual(other.wait_exit(), 0, other.log())
            backups = sorted(program.path("state/backups").glob("task-*.qrn")) \
                if program.path("state/backups").exists() else []
            copies = [b.read_bytes() for b in backups]
            self.assertEqual(len(copies), len(set(copies)), "two copies of one content")
            self.assertLessEqual(len(copies), 10)
            self.assertTrue(set(copies) <= contents, "a copy of a content the file never held")
            if run == 5:
                self.assertLessEqual(len(copies), 6)
        self.assertEqual(len(task_ids(program)), 12)
        self.assertEqual(len(copies), 10)

    def test_an_old_file_whose_days_read_both_ways_is_read_in_the_current_formats_and_said_so(self):
        program = self.new_program(env=US)
        tasks = b""
        # Days written alike month first and day first, as different days.
        for i, due in enumerate([b"10/11/2027", b"12/10/2027"]):
            tasks += (b"<task2026010508000000%d><taskname>Old %d</taskname>"
                      b"<taskcategoryid>category20081124202715129</taskcategoryid><taskpriorityid>1</taskpriorityid>"
                      b"<taskcontent></taskcontent><taskduedate>%s</taskduedate>"
                      b"<taskreminderstate>false</taskreminderstate><taskremindertime></taskremindertime>"
                      b"<taskreminderdate></taskreminderdate><taskstate>false</taskstate>"
                      b"<markformstate>false</markformstate><markformtop>0</markformtop><markformleft>0</markformleft>"
                      b"</task2026010508000000%d>\r\n" % (i, i, due, i))
        old = b"<tasklist>\r\n" + tasks + b"</tasklist>\r\n"
        program.write("task.qrn", old)
        status, output = self.run_add(program, "--add", "New one")
        self.assertEqual(status, 0, output)
        self.assertIn("10/11/2027 read as 11 October 2027", output)
        backups = list(program.path("state/backups").glob("task-*.qrn"))
        self.assertEqual([b.read_bytes() for b in backups], [old])
        # Told once.
        status, output = self.run_add(program, "--add", "Another one")
        self.assertEqual(status, 0, output)
        self.assertNotIn("read as", output)

    def test_help_and_version(self):
        program = self.new_program(env=US)
        status, output = self.run_add(program, "--help")
        self.assertEqual(status, 0)
        self.assertIn("--add <TEXT>", output)
        self.assertIn("--category <NAME>", output)
        status, output = self.run_add(program, "--version")
        self.assertEqual((status, output.strip()), (0, "taskwick 1.0.0"))
        status, output = self.run_add(program, "--category", "Work")
        self.assertEqual(status, 2, output)
        status, output = self.run_add(program, "--add", "x" * 20000)
        self.assertEqual(status, 1, output)
        self.assertIn("The text is too long to add", output)
        self.assertFalse(program.path("task.qrn").exists(), "nothing is written for a wrong command line")

    def test_refused_requests_leave_the_program_running(self):
        program = self.new_program(env=US)
        program.write("task.qrn", b"<tasklist>\r\n</tasklist>\r\n")
        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)

        huge = b"taskwick 1\nadd\ntext " + b"x" * (10 * 1024 * 1024) + b"\nend\n"
        cases = [(huge, "error request too large"),
                 (b"taskwick 1\nfrobnicate\nend\n", "error unknown request 'frobnicate'"),
                 (b"taskwick 7\nadd\ntext a\nend\n", "error unsupported protocol version 7"),
                 (b"taskwick 1\nadd\ntext %ff%fe\nend\n", "error malformed request"),
                 (b"taskwick 1\nadd\ncategory Work\nend\n", "error malformed request")]
        for request, expected in cases:
            self.assertTrue(answer_text(ask(program, request)).startswith(expected), request[:40])
        self.assertEqual(ask(program, b"\x00" * 70000), b"", "bytes of no protocol get no answer")
        self.assertEqual(task_ids(program), [])
        self.assertTrue(program.is_running())

        # The bare show request of the first protocol still works, and so does a quick add.
        self.assertEqual(ask(program, b"show\n"), b"ok\n")
        status, output = self.run_add(program, "--add", "After the storm")
        self.assertEqual(status, 0, output)
        self.assertEqual(len(task_ids(program)), 1)
        program.kill()


if __name__ == "__main__":
    harness.main()
