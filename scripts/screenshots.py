#!/usr/bin/env python3
"""Takes the pictures of the manual (docs/manual/screenshots) from the installed program, run
under Xvfb and IceWM by the end-to-end harness, with a small set of example tasks.

    cmake --install build/dev --prefix build/dev/e2e-install
    python3 scripts/screenshots.py [--prefix build/dev/e2e-install] [--out docs/manual/screenshots]
"""

import argparse
import datetime
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

import harness  # noqa: E402
from harness import MAIN_WINDOW_TITLE  # noqa: E402
from test_reminders import us_date, us_time  # noqa: E402

US = {"LANG": "en_US.UTF-8"}
CATEGORIES = [("category20081124202715129", "Personal", 4), ("category20261201090000001", "Work", 6),
              ("category20261201090000002", "Home", 9), ("category20261201090000003", "Shopping", 12)]


def category_file():
    rows = "".join("<%s><categoryname>%s</categoryname><categoryiconid>%d</categoryiconid></%s>\r\n"
                   % (cid, name, icon, cid) for cid, name, icon in CATEGORIES)
    return ("<categorylist>\r\n" + rows + "</categorylist>\r\n").encode()


def task(tid, name, content, category=0, priority=1, due=None, reminder=None, done=False, note=None, repeat=None):
    moment = reminder or datetime.datetime(2026, 1, 5, 9, 0, 0)
    top, left = note or (0, 0)
    return ("<%s><taskname>%s</taskname><taskcategoryid>%s</taskcategoryid><taskpriorityid>%d</taskpriorityid>"
            "<taskcontent>%s</taskcontent><taskduedate>%s</taskduedate><taskreminderstate>%s</taskreminderstate>"
            "<taskremindertime>%s</taskremindertime><taskreminderdate>%s</taskreminderdate>"
            "<taskstate>%s</taskstate><markformstate>%s</markformstate><markformtop>%d</markformtop>"
            "<markformleft>%d</markformleft>%s</%s>"
            % (tid, name, CATEGORIES[category][0], priority, content, us_date(due) if due else "none",
               "true" if reminder else "false", us_time(moment), us_date(moment), "true" if done else "false",
               "true" if note else "false", top, left,
               "<taskrepeat>%s</taskrepeat>" % repeat if repeat else "", tid))


def task_file(now, popup_in):
    day = datetime.timedelta(days=1)
    at = lambda days, hour, minute=0: (now + days * day).replace(hour=hour, minute=minute, second=0, microsecond=0)
    rows = [
        task("task20261201090000001", "Water the plants", "The ferns in the hall need it most.", 2,
             due=at(0, 0).date(), reminder=at(0, 18), repeat="FREQ=WEEKLY", note=(60, 40)),
        task("task20261201090000002", "Send the quarterly report", "Figures from the sales team first.", 1, 0,
             due=at(2, 0).date(), reminder=at(2, 9, 30)),
        task("task20261201090000003", "Call the dentist", "Ask for a morning appointment.", 0,
             due=at(4, 0).date()),
        task("task20261201090000004", "Buy milk and bread", "Two litres, whole grain.", 3, 2, done=True),
        task("task20261201090000005", "Renew the passport", "Take the old one and two photos.", 0,
             reminder=now + popup_in, note=(60, 300)),
        task("task20261201090000006", "Plan the team meeting", "Room, agenda, invitations.", 1,
             due=at(7, 0).date(), repeat="FREQ=MONTHLY"),
    ]
    return ("<tasklist>\r\n" + "".join(r + "\r\n" for r in rows) + "</tasklist>\r\n").encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix", default=str(ROOT / "build" / "dev" / "e2e-install"))
    parser.add_argument("--out", default=str(ROOT / "docs" / "manual" / "screenshots"))
    options = parser.parse_args()
    out = Path(options.out)
    out.mkdir(parents=True, exist_ok=True)

    def keep(image, name):
        image.save(out / (name + ".png"))
        print(out / (name + ".png"))

    with harness.Desktop() as desktop:
        program = harness.Program(desktop, prefix=Path(options.prefix), env=US)
        try:
            now = datetime.datetime.now().replace(microsecond=0)
            program.write("category.qrn", category_file())
            program.write("task.qrn", task_file(now, datetime.timedelta(seconds=40)))
            program.start()
            main = program.wait_window(MAIN_WINDOW_TITLE)
            time.sleep(1.0)
            keep(desktop.capture(main.frame_geometry()), "main-window")

            main.key("ctrl+a")
            editor = program.wait_window("Task")
            editor.type("Pick up the parcel")
            time.sleep(0.3)
            keep(desktop.capture(editor.frame_geometry()), "task-editor-add")
            editor.key("Escape")
            editor.wait_gone()

            main.activate().click(150, 76)  # the first task of the list
            main.key("ctrl+e")
            editor = program.wait_window("Task")
            time.sleep(0.3)
            keep(desktop.capture(editor.frame_geometry()), "task-editor-edit")
            editor.key("Escape")
            editor.wait_gone()

            main.key("alt+f")
            desktop.key("s")
            settings = program.wait_window("Setting")
            time.sleep(0.3)
            keep(desktop.capture(settings.frame_geometry()), "settings-dialog")
            settings.key("alt+c")
            settings.wait_gone()

            main.key("alt+f")
            desktop.key("y")
            sync = program.wait_window("Sync")
            sync.type("https://dav.example.org/")
            time.sleep(0.3)
            keep(desktop.capture(sync.frame_geometry()), "sync-dialog")
            sync.key("alt+c")
            sync.wait_gone()

            popup = program.wait_window("Reminder", timeout=60)
            time.sleep(0.5)
            keep(desktop.capture(popup.frame_geometry()), "reminder-popup")
            main.minimize()
            time.sleep(0.5)
            keep(desktop.capture(), "desktop-notes")
        finally:
            program.kill()
            program.cleanup()


if __name__ == "__main__":
    main()
