#!/usr/bin/env python3
"""The Debian package on this machine, as people use it.

`apt-get install ./taskwick_<version>_<arch>.deb`; two users with fresh homes each start
/usr/bin/taskwick on a desktop (Xvfb and IceWM), add a task with Ctrl+A, and find it in their
own ~/.local/share/taskwick/task.qrn. The first user's first start makes that folder; a second
start hands over to the first; "Start with windows" writes an autostart entry that runs
/usr/bin/taskwick. The second user brings a task file from a copy in a folder, whose reminder
fell due meanwhile: the pop-up comes, and the alarm loads the package's sound module.
`apt-get remove` then leaves both users' data as it was.

Needs root: it installs a package and makes users. It leaves the machine as it found it: the
package removed (with any package that its installation brought in), the users and their homes
deleted. A machine where the package is already installed is left alone (the test is skipped).

    python3 tests/package/test_package.py --deb-folder build/package [--artifacts <folder>]
"""

import argparse
import datetime
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE, E2ETestCase, wait_until  # noqa: E402
from test_reminders import POPUP_OK, US, task_file, task_record  # noqa: E402
from test_settings import OK_BUTTON, open_settings, read_desktop_entry, split_exec  # noqa: E402

PACKAGE = "taskwick"
EXECUTABLE = Path("/usr/bin/taskwick")
CHECK_INSTALL = HERE.parent / "e2e" / "check_install.sh"
# Where the package puts the program's files, relative to /usr.
RESOURCE_DIR = "share/taskwick"
MODULE_DIR = "lib/%s/taskwick" % subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], capture_output=True,
                                                 text=True, check=True).stdout.strip()

# The test's users; the comment tells them from anyone else's, so that one left by an
# interrupted run is recognised and removed.
USERS = ("taskwick-pkg-ann", "taskwick-pkg-bob")
USER_COMMENT = "Taskwick package test"

DATA_FILES = ("task.qrn", "category.qrn", "setting.qrn")

# The task the second user brings from a copy of the program in a folder.
MOVED_TASK_ID = "task20260105070000000"
MOVED_TASK = "Renew the passport"

_options = argparse.Namespace(deb_folder=None)


def run(*args, check=True):
    result = subprocess.run(args, capture_output=True, text=True, stdin=subprocess.DEVNULL,
                            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"), timeout=300)
    if check and result.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), result.returncode, result.stdout,
                                                        result.stderr))
    return result


def installed_packages():
    out = run("dpkg-query", "-W", "-f", "${Package}:${Architecture} ${db:Status-Abbrev}\n").stdout
    return {line.split()[0] for line in out.splitlines() if len(line.split()) > 1 and line.split()[1] == "ii"}


def is_installed(package):
    return any(name.split(":")[0] == package for name in installed_packages())


def user_exists(name):
    try:
        pwd.getpwnam(name)
        return True
    except KeyError:
        return False


def remove_user(name):
    """Deletes a user of this test with its home; one that is not the test's is left alone."""
    if not user_exists(name):
        return
    if pwd.getpwnam(name).pw_gecos != USER_COMMENT:
        raise AssertionError("a user %s that this test did not make exists" % name)
    run("userdel", "--remove", name, check=False)  # "mail spool not found" is no failure
    if user_exists(name):
        raise AssertionError("user %s could not be removed" % name)


class InstalledProgram(harness.Program):
    """/usr/bin/taskwick started by a user as a desktop session starts it: the user's own home,
    a private runtime folder, no other XDG variable, so that every folder is the default one."""

    def __init__(self, desktop, user):
        self.desktop = desktop
        self.proc = None
        self.log_path = None
        self.account = pwd.getpwnam(user)
        self.root = Path(tempfile.mkdtemp(prefix="taskwick-package-"))
        self.root.chmod(0o755)
        self.runtime = self.root / "runtime"
        self.runtime.mkdir(mode=0o700)
        os.chown(self.runtime, self.account.pw_uid, self.account.pw_gid)
        self.folder = Path(self.account.pw_dir) / ".local" / "share" / "taskwick"
        self._owns_folder = False
        self.extra_env = {}
        self.popen_options = {"user": self.account.pw_uid, "group": self.account.pw_gid, "extra_groups": []}

    @property
    def exe(self):
        return EXECUTABLE

    @property
    def home(self):
        return Path(self.account.pw_dir)

    def environment(self):
        name = self.account.pw_name
        return {"PATH": "/usr/local/bin:/usr/bin:/bin", "DISPLAY": self.desktop.display, "HOME": str(self.home),
                "USER": name, "LOGNAME": name, "SHELL": "/bin/sh", "LANG": "C.UTF-8",
                "XDG_RUNTIME_DIR": str(self.runtime), "QT_QPA_PLATFORM": "xcb", "NO_AT_BRIDGE": "1",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "0", **self.extra_env}

    def cleanup(self):
        self.kill()
        shutil.rmtree(self.root, ignore_errors=True)


class PackageTest(E2ETestCase):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("installing a package and making users needs root")
        if is_installed(PACKAGE):
            raise unittest.SkipTest("%s is installed on this machine; the test would replace it" % PACKAGE)
        folder = Path(_options.deb_folder or HERE.parent.parent / "build" / "package")
        debs = sorted(folder.glob("%s_*.deb" % PACKAGE))
        if len(debs) != 1:
            raise AssertionError("expected one %s_*.deb in %s (scripts/package.sh makes it), found %s" %
                                 (PACKAGE, folder, [d.name for d in debs]))
        cls.deb = debs[0].resolve()
        for user in USERS:
            remove_user(user)  # left by an interrupted run
        cls.packages_before = installed_packages()
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        try:
            super().tearDownClass()
        finally:
            cls.remove_package()
            for user in USERS:
                remove_user(user)

    @classmethod
    def remove_package(cls):
        """apt-get remove, and whatever the installation brought in that was not there before."""
        if is_installed(PACKAGE):
            run("apt-get", "remove", "-y", PACKAGE)
        brought_in = installed_packages() - cls.packages_before
        if brought_in:
            run("apt-get", "remove", "-y", *sorted(brought_in))

    # Steps

    def install(self):
        result = run("apt-get", "install", "-y", str(self.deb))
        (self.artifacts / "apt-get-install.log").write_text(result.stdout + result.stderr)
        self.assertTrue(is_installed(PACKAGE))

    def check_installed_files(self):
        listed = set(run("dpkg", "-L", PACKAGE).stdout.split())
        for path in (str(EXECUTABLE), "/usr/%s/Res.dll" % RESOURCE_DIR, "/usr/%s/alarm.wav" % RESOURCE_DIR,
                     "/usr/%s/taskwick-sound.so" % MODULE_DIR, "/usr/%s/taskwick-keyring.so" % MODULE_DIR,
                     "/usr/share/applications/example.corvalen.Taskwick.desktop",
                     "/usr/share/metainfo/example.corvalen.Taskwick.metainfo.xml",
                     "/usr/share/man/man1/taskwick.1.gz", "/usr/share/doc/taskwick/copyright",
                     "/usr/share/doc/taskwick/html/index.html"):
            self.assertIn(path, listed)
        # Nothing but the program lies in /usr/bin: no data file, no library.
        self.assertEqual(sorted(p for p in listed if p.startswith("/usr/bin/")), [str(EXECUTABLE)])
        # Desktop entry (Exec "/usr/bin/taskwick" %f), icons and metainfo, validated.
        result = subprocess.run([str(CHECK_INSTALL), "/usr", RESOURCE_DIR, MODULE_DIR, "share/doc/taskwick/html"],
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Depends as dpkg-shlibdeps computed it from the program and the sound module.
        depends = run("dpkg-query", "-W", "-f", "${Depends}", PACKAGE).stdout
        for library in ("libc6 (>=", "libqt6widgets6 (>=", "libcanberra0 (>=", "libpugixml1v5 (>="):
            self.assertIn(library, depends)
        # The alarm needs no multimedia framework.
        self.assertNotIn("libqt6multimedia", depends)

    def data_of(self, user):
        folder = Path(pwd.getpwnam(user).pw_dir) / ".local" / "share" / "taskwick"
        return {name: (folder / name).read_bytes() for name in DATA_FILES}

    def add_task(self, program, name):
        """Ctrl+A in the main window, the name, Return; waits for the task in the task file."""
        main = program.wait_window(MAIN_WINDOW_TITLE)
        main.key("ctrl+a")
        editor = program.wait_window("Task")
        editor.type(name)
        editor.key("Return")
        editor.wait_gone()
        expected = ("<taskname>%s</taskname>" % name).encode()
        self.assertTrue(wait_until(lambda: expected in program.read("task.qrn")),
                        "task.qrn of %s: %r" % (program.account.pw_name, program.read("task.qrn")))
        main.screenshot("main-window-of-%s" % program.account.pw_name)

    def first_start_of(self, user, task):
        """A user with a fresh home starts the program, adds `task`, starts it a second time,
        switches "Start with windows" on and ends it; returns the user's data files."""
        program = InstalledProgram(self.desktop, user)
        self.addCleanup(program.cleanup)
        account = program.account
        self.assertFalse((program.home / ".local").exists(), "the home is not fresh")

        program.start()
        program.wait_window(MAIN_WINDOW_TITLE)
        # The first start makes the data folder with the default files, the user's alone.
        self.assertTrue(wait_until(lambda: all(program.path(name).is_file() for name in DATA_FILES)),
                        "data files in %s: %s" % (program.folder, program.files() if program.folder.exists() else []))
        self.assertTrue(program.path("state").is_dir())
        for path in (program.folder, *(program.path(name) for name in DATA_FILES)):
            self.assertEqual(path.stat().st_uid, account.pw_uid, path)
        self.assertEqual(program.folder.stat().st_mode & 0o777, 0o700)
        self.assertIn(b"<categorylist>", program.read("category.qrn"))
        self.add_task(program, task)

        # One program per data folder: a second start shows the first one and ends.
        second = InstalledProgram(self.desktop, user)
        self.addCleanup(second.cleanup)
        second.start()
        self.assertEqual(second.wait_exit(), 0, second.log())
        self.assertTrue(program.is_running())

        # "Start with windows" is on in the default settings; Ok writes the entry.
        self.assertIn(b"<startwithwindows>true</startwithwindows>", program.read("setting.qrn"))
        dialog = open_settings(program)
        dialog.screenshot("settings-dialog")
        dialog.click(*OK_BUTTON)
        dialog.wait_gone()
        entry = program.home / ".config" / "autostart" / "CorvalenPellory.desktop"
        self.assertTrue(wait_until(entry.is_file), "no autostart entry at %s" % entry)
        self.assertEqual(entry.stat().st_uid, account.pw_uid)
        self.assertEqual(split_exec(read_desktop_entry(entry)["Exec"]), [str(EXECUTABLE)])

        program.kill()
        return self.data_of(user)

    def moved_in_start_of(self, user, task):
        """A user who brings a task file from a copy in a folder, with a reminder that fell due
        meanwhile, starts the program: the pop-up comes with the alarm played through the
        package's sound module. Adds `task` and ends it; returns the user's data files."""
        program = InstalledProgram(self.desktop, user)
        self.addCleanup(program.cleanup)
        program.extra_env = US
        account = program.account
        folder = program.folder
        for path in (folder.parent.parent, folder.parent, folder):
            path.mkdir(mode=0o700)
            os.chown(path, account.pw_uid, account.pw_gid)
        due = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(minutes=5)
        program.write("task.qrn", task_file(task_record(MOVED_TASK_ID, MOVED_TASK, "", reminder=due)))
        os.chown(program.path("task.qrn"), account.pw_uid, account.pw_gid)

        program.start()
        popup = program.wait_window("Reminder", timeout=20)
        popup.screenshot("reminder-of-%s" % user)
        module = "/usr/%s/taskwick-sound.so" % MODULE_DIR
        self.assertTrue(wait_until(lambda: module in Path("/proc/%d/maps" % program.pid).read_text()),
                        "%s is not loaded; log:\n%s" % (module, program.log()))
        popup.click(*POPUP_OK)
        popup.wait_gone()
        self.add_task(program, task)
        self.assertIn(("<taskname>%s</taskname>" % MOVED_TASK).encode(), program.read("task.qrn"))
        program.kill()
        return self.data_of(user)

    def remove(self):
        result = run("apt-get", "remove", "-y", PACKAGE)
        (self.artifacts / "apt-get-remove.log").write_text(result.stdout + result.stderr)
        self.assertFalse(is_installed(PACKAGE))
        self.assertFalse(EXECUTABLE.exists())

    # The road

    def test_two_users_keep_their_own_data_and_removing_the_package_keeps_it(self):
        ann, bob = USERS
        for user in USERS:
            run("useradd", "--create-home", "--user-group", "--shell", "/bin/sh", "--comment", USER_COMMENT, user)
        self.install()
        self.check_installed_files()

        ann_files = self.first_start_of(ann, "Water the plants")
        bob_files = self.moved_in_start_of(bob, "Call the bank")
        self.assertNotIn(b"Water the plants", bob_files["task.qrn"])
        self.assertNotIn(MOVED_TASK.encode(), ann_files["task.qrn"])
        # Bob never opened the settings: no autostart entry of his.
        self.assertFalse((Path(pwd.getpwnam(bob).pw_dir) / ".config" / "autostart").exists())
        self.assertEqual(self.data_of(ann), ann_files, "the second user's run changed the first one's data")
        # Nothing was written beside the program.
        for folder in ("/usr/bin", "/usr/%s" % RESOURCE_DIR, "/usr/%s" % MODULE_DIR):
            self.assertEqual([p for p in os.listdir(folder) if p.endswith(".qrn") or p.startswith(".taskwick")], [],
                             folder)

        self.remove()
        for user, files in ((ann, ann_files), (bob, bob_files)):
            self.assertEqual(self.data_of(user), files, "data of %s after the removal" % user)
        # Ann's autostart entry outlives the package; at her next log-in the session's autostart
        # runner skips it: nothing starts, nothing is said.
        self.assertEqual(self.autostart_of(ann), "", "the autostart entry started something or said so")

    def autostart_of(self, user):
        """What the autostart runner of an Openbox session prints when `user` logs in."""
        runner = next((p for p in ("/usr/lib/x86_64-linux-gnu/openbox-xdg-autostart",
                                   "/usr/lib/openbox/openbox-xdg-autostart") if os.access(p, os.X_OK)), None)
        if runner is None:
            self.skipTest("openbox-xdg-autostart is not installed (scripts/setup.sh installs openbox)")
        account = pwd.getpwnam(user)
        entry = Path(account.pw_dir) / ".config" / "autostart" / "CorvalenPellory.desktop"
        self.assertTrue(entry.is_file(), entry)
        empty = Path(self.artifacts) / "no-system-entries"
        empty.mkdir(exist_ok=True)
        listed = subprocess.run([runner, "--list"], capture_output=True, text=True, timeout=60, user=account.pw_uid,
                                env={"HOME": account.pw_dir, "PATH": "/usr/bin:/bin", "XDG_CONFIG_DIRS": str(empty)})
        self.assertIn("[ ] Taskwick", listed.stdout)
        self.assertIn("Excluded by: TryExec (/usr/bin/taskwick)", listed.stdout)
        run_at_log_in = subprocess.run([runner], capture_output=True, text=True, timeout=60, user=account.pw_uid,
                                       env={"HOME": account.pw_dir, "PATH": "/usr/bin:/bin",
                                            "XDG_CONFIG_DIRS": str(empty)})
        self.assertEqual(run_at_log_in.returncode, 0)
        return run_at_log_in.stdout + run_at_log_in.stderr


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--deb-folder")
    known, rest = parser.parse_known_args()
    _options.deb_folder = known.deb_folder
    sys.argv = [sys.argv[0], *rest]
    harness.main()


if __name__ == "__main__":
    main()
