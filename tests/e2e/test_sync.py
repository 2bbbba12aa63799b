#!/usr/bin/env python3
"""The installed program synced with a real CalDAV server, through its sync dialog.

Radicale runs on 127.0.0.1 with a free port, a temporary storage folder and an htpasswd user,
and is stopped by its process id; python3-caldav stands for the phone. A task typed into the
program reaches the server after "Sync Now"; one the phone adds reaches the task file after the
next. With no keyring on the session bus, the program says so and keeps the password.

`taskwick --sync` syncs with the account set in the dialog and the password the keyring holds
(gnome-keyring on a private session bus): through the running program, and alone when none runs.
"""

import base64
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402

PYTHON = "/usr/bin/python3"  # the system's, with the Debian modules
NAME = "Typed into the program"
PHONE = "Added on the phone"

PHONE_TODO = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\n"
              "UID:phone-1@example.com\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:" + PHONE + "\r\n"
              "END:VTODO\r\nEND:VCALENDAR\r\n")


def settle():
    """A moment for a freshly mapped window to paint before it is photographed."""
    time.sleep(0.3)


class Radicale:
    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.base = "http://127.0.0.1:%d/" % self.port
        self.calendar = self.base + "alice/tasks/"
        users = subprocess.run([PYTHON, "-c", "from passlib.hash import apr_md5_crypt; "
                                "print('alice:' + apr_md5_crypt.hash('s3cret'))"],
                               check=True, capture_output=True).stdout
        Path(self.folder.name, "users").write_bytes(users)
        self.log = open(Path(self.folder.name, "radicale.log"), "wb")
        self.proc = subprocess.Popen(
            ["radicale", "--config", "", "--server-hosts", "127.0.0.1:%d" % self.port,
             "--storage-filesystem-folder", str(Path(self.folder.name, "store")),
             "--auth-type", "htpasswd", "--auth-htpasswd-filename", str(Path(self.folder.name, "users")),
             "--auth-htpasswd-encryption", "md5", "--auth-delay", "0", "--rights-type", "owner_only"],
            stdout=self.log, stderr=subprocess.STDOUT)
        wait_until(self._answers, timeout=20)
        body = (b'<?xml version="1.0"?><C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">'
                b'<D:set><D:prop><D:displayname>Tasks</D:displayname><C:supported-calendar-component-set>'
                b'<C:comp name="VTODO"/></C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>')
        request = urllib.request.Request(self.calendar, data=body, method="MKCALENDAR",
                                         headers={"Content-Type": "application/xml",
                                                  "Authorization": "Basic " +
                                                  base64.b64encode(b"alice:s3cret").decode()})
        with urllib.request.urlopen(request, timeout=10) as answer:
            assert answer.status == 201, answer.status

    def _answers(self):
        try:
            urllib.request.urlopen(self.base, timeout=1)
            return True
        except urllib.error.HTTPError:
            return True
        except OSError:
            return False

    def caldav(self, script, *args):
        """Runs a python3-caldav script with `c`, alice's calendar; its output."""
        prelude = ("import caldav, json, sys\n"
                   "c = caldav.DAVClient(url=sys.argv[1], username='alice', password='s3cret')"
                   ".calendar(url=sys.argv[1])\n")
        return subprocess.run([PYTHON, "-c", prelude + script, self.calendar, *args], check=True,
                              capture_output=True, text=True, timeout=60).stdout

    def summaries(self):
        return json.loads(self.caldav("print(json.dumps(sorted(str(t.icalendar_component.get('summary')) "
                                      "for t in c.todos(include_completed=True))))\n"))

    def stop(self):
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.kill(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        self.log.close()
        self.folder.cleanup()


class Keyring:
    """gnome-keyring, unlocked, on a private session bus; both stopped by process id."""

    def __init__(self, program):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE)
        self.address = self.bus.stdout.readline().decode().strip()
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address, HOME=str(program.home),
                   XDG_DATA_HOME=str(program.user / "data"), XDG_RUNTIME_DIR=str(program.user / "runtime"))
        self.daemon = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, env=env)
        self.daemon.stdin.write(b"keyring-pw")
        self.daemon.stdin.close()
        owned = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"]
        wait_until(lambda: b"boolean true" in subprocess.run(owned, env=env, capture_output=True).stdout,
                   timeout=20)

    def stop(self):
        for proc in (self.daemon, self.bus):
            if proc.poll() is None:
                os.kill(proc.pid, signal.SIGTERM)
                proc.wait(timeout=10)
        self.bus.stdout.close()


class SyncDialogTest(E2ETestCase):
    def setUp(self):
        super().setUp()
        if shutil.which("radicale") is None:
            self.skipTest("radicale is installed by scripts/setup.sh")
        self.server = Radicale()

    def tearDown(self):
        self.server.stop()
        super().tearDown()

    def open_sync_dialog(self, program, main):
        main.activate()
        main.key("alt+f")
        time.sleep(0.3)
        self.desktop.key("y")
        return program.wait_window("Sync")

    def test_a_task_goes_to_the_server_and_one_from_the_phone_comes_back(self):
        # No session bus: no keyring takes the password.
        program = self.start_program(env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"})
        main = program.wait_window(MAIN_WINDOW_TITLE)
        settle()
        main.key("ctrl+a")
        editor = program.wait_window("Task")
        editor.type(NAME)
        editor.key("Return")
        editor.wait_gone()

        dialog = self.open_sync_dialog(program, main)
        dialog.type(self.server.base)
        dialog.key("Tab")
        dialog.type("alice")
        dialog.key("Tab")
        dialog.type("s3cret")
        dialog.key("alt+f")  # Find Calendars
        time.sleep(1.5)
        dialog.key("alt+s")  # sync on
        before = set(program.windows())
        dialog.key("alt+w")  # Sync Now
        # The message that no keyring took the password: read, and closed with Return.
        box = wait_until(lambda: [w for w in program.windows() if w not in before and w != dialog])
        self.assertTrue(box, "no message about the keyring")
        settle()
        box[0].screenshot("no-keyring")
        box[0].key("Return")
        self.assertTrue(wait_until(lambda: NAME in self.server.summaries(), timeout=20),
                        "the task did not reach the server: %s" % self.server.summaries())
        settle()
        dialog.screenshot("sync-dialog")
        dialog.key("alt+c")  # Cancel
        dialog.wait_gone()
        state = program.read("state/sync.xml").decode("utf-8")
        self.assertIn(self.server.calendar, state)
        self.assertNotIn("s3cret", state)
        main.screenshot("main-synced")

        # The phone adds one; the next "Sync Now" brings it into the task file.
        self.server.caldav("c.save_todo(sys.argv[2])\n", PHONE_TODO)
        dialog = self.open_sync_dialog(program, main)
        dialog.key("alt+w")
        self.assertTrue(wait_until(lambda: PHONE.encode() in program.read("task.qrn"), timeout=20),
                        "the phone's task did not reach the task file")
        dialog.key("alt+c")  # Cancel
        dialog.wait_gone()
        settle()
        main.screenshot("main-with-phone-task")
        self.assertEqual(self.server.summaries(), sorted([NAME, PHONE]))


class SyncCommandTest(E2ETestCase):
    def setUp(self):
        super().setUp()
        for tool in ("radicale", "dbus-daemon", "gnome-keyring-daemon"):
            if shutil.which(tool) is None:
                self.skipTest("%s is installed by scripts/setup.sh" % tool)
        self.server = Radicale()
        self.keyring = None

    def tearDown(self):
        self.server.stop()
        if self.keyring:
            self.keyring.stop()
        super().tearDown()

    def sync_command(self, program):
        """`taskwick --sync` from the program's folder; returns (status, output)."""
        other = self.new_program(same_folder_as=program, env=program.extra_env)
        other.start("--sync")
        return other.wait_exit(timeout=60), other.log()

    def test_syncs_through_the_running_program_and_alone_with_the_keyring_password(self):
        program = self.new_program()
        self.keyring = Keyring(program)
        program.extra_env["DBUS_SESSION_BUS_ADDRESS"] = self.keyring.address
        program.start()
        main = program.wait_window(MAIN_WINDOW_TITLE)
        settle()
        # The keyring's library is loaded at the password's first use, not at start.
        maps = Path("/proc/%d/maps" % program.pid)
        self.assertNotIn("libqt6keychain", maps.read_text())
        self.assertNotIn("taskwick-keyring.so", maps.read_text())
        # Nothing set yet: said, and nothing done.
        status, output = self.sync_command(program)
        self.assertEqual(status, 1, output)
        self.assertIn("No sync account is set", output)

        main.key("ctrl+a")
        editor = program.wait_window("Task")
        editor.type(NAME)
        editor.key("Return")
        editor.wait_gone()
        # The account and the password, set in the dialog (sync left off: only the command syncs).
        main.activate()
        main.key("alt+f")
        time.sleep(0.3)
        self.desktop.key("y")
        dialog = program.wait_window("Sync")
        dialog.type(self.server.base)
        dialog.key("Tab")
        dialog.type("alice")
        dialog.key("Tab")
        dialog.type("s3cret")
        dialog.key("alt+f")  # Find Calendars
        time.sleep(1.5)
        dialog.key("alt+o")  # Ok
        dialog.wait_gone()
        self.assertNotIn(b"s3cret", program.read("state/sync.xml"))
        self.assertIn("taskwick-keyring.so", maps.read_text())

        # Through the running program: its steps and its result on the terminal.
        status, output = self.sync_command(program)
        self.assertEqual(status, 0, output)
        self.assertIn("Syncing 1 of 1", output)
        self.assertIn("1 added, 0 changed, 0 deleted on the server", output)
        self.assertEqual(self.server.summaries(), [NAME])

        # Alone, under the folder's lock, with the password from the keyring.
        program.kill()
        self.server.caldav("c.save_todo(sys.argv[2])\n", PHONE_TODO)
        status, output = self.sync_command(program)
        self.assertEqual(status, 0, output)
        self.assertIn("1 added, 0 changed, 0 deleted here", output)
        self.assertIn(PHONE.encode(), program.read("task.qrn"))
        status, output = self.sync_command(program)
        self.assertEqual(status, 0, output)
        self.assertIn("nothing to change", output)

        # No server: the reason, and a status that is not 0.
        self.server.stop()
        status, output = self.sync_command(program)
        self.assertNotEqual(status, 0, output)
        self.assertIn("Sync failed: ", output)


if __name__ == "__main__":
    harness.main()
