"""Every window of the program shown in turn, and the check that none of its texts is cut or runs
into another control.

The program writes the geometry of its windows' texts when TASKWICK_LAYOUT_REPORT names a file:
one JSON line each time a window is shown, with every visible control's rectangle, the room it
gives its text and the rectangle of the text as its font's metrics measure it (in the window's
logical pixels). `problems` reads one such line and names each text that is cut (wider or taller
than its room) and each text that runs into another control (one that shows a text or takes the
focus; a picture behind the texts is not one).

`WindowTour` opens every window of a running program by the keyboard and hands each to a callback;
`desktop_font` makes the desktop's font a given size the way the desktop's own settings do (the
GTK settings that the desktop's platform theme reads). The language comes from the environment
the caller gives the program (LANG), so the same tour runs in every language: the tour presses
only keys that do not depend on the translation (shortcuts, arrows, Return, Escape) except for
menu mnemonics, which `keys` can replace.
"""

import json
import time
from pathlib import Path

import harness
from harness import MAIN_WINDOW_TITLE, wait_until

REPORT_VARIABLE = "TASKWICK_LAYOUT_REPORT"

# The windows of the tour, in the order it opens them, by the name `WindowTour` gives them.
WINDOWS = ("reminder pop-up", "desktop note", "main window", "task editor", "settings", "category list",
           "category editor", "about", "sync settings", "deleted tasks", "import summary")

# The menu mnemonics and window titles of the English texts; a translation gives its own.
ENGLISH = {
    "file_menu": "alt+f", "settings": "s", "sync": "y", "help_menu": "alt+h", "about": "a",
    "edit_menu": "alt+e", "ok": "alt+o", "cancel": "alt+c", "add_category": "alt+a", "yes": "alt+y", "no": "alt+n",
    "titles": {"reminder pop-up": "Reminder", "desktop note": "Mark", "task editor": "Task", "settings": "Setting",
               "category list": "Category", "category editor": "Add Category", "about": "About",
               "sync settings": "Sync", "deleted tasks": "Deleted Tasks", "import": "Import Tasks"},
}

# The File menu's items from the first as the arrow keys reach them: "Import Tasks...".
IMPORT_DOWNS = 4

CALENDAR = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n"
            b"BEGIN:VTODO\r\nUID:fence@example.com\r\nDTSTAMP:20260105T080000Z\r\n"
            b"SUMMARY:Paint the fence\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")


def tour_tasks(due_date, reminder_date, reminder_time):
    """The task file of the tour: a task whose reminder is due (its pop-up shows at start), one
    with a desktop note at the screen's top-left corner, and one more, all due on `due_date` (the
    longest date of the language's short format, as the program writes it) and the first two
    reminding at `reminder_date` `reminder_time` (a moment passed, in the program's formats)."""
    def record(task_id, name, content, reminder, note):
        return ("<%s><taskname>%s</taskname><taskcategoryid>category20081124202715129</taskcategoryid>"
                "<taskpriorityid>0</taskpriorityid><taskcontent>%s</taskcontent><taskduedate>%s</taskduedate>"
                "<taskreminderstate>%s</taskreminderstate><taskremindertime>%s</taskremindertime>"
                "<taskreminderdate>%s</taskreminderdate><taskstate>false</taskstate>"
                "<markformstate>%s</markformstate><markformtop>10</markformtop><markformleft>10</markformleft>"
                "</%s>" % (task_id, name, content, due_date, "true" if reminder else "false", reminder_time,
                           reminder_date, "true" if note else "false", task_id))
    records = [record("task20260105090000001", "Call the bank about the loan", "Ask for the new rate and the papers.",
                      bool(reminder_date), False),
               record("task20260105090000002", "Water the plants", "The ones on the balcony too.", False, True),
               record("task20260105090000003", "Pay the rent", "", False, False)]
    return ("<tasklist>\r\n" + "".join(r + "\r\n" for r in records) + "</tasklist>\r\n").encode("utf-8")


def settle(seconds=0.4):
    time.sleep(seconds)


def desktop_font(program, size, family="DejaVu Sans"):
    """The environment that gives `program` a desktop font of `size` points: the GTK settings
    file of its user, read by the desktop's platform theme as under GNOME or Xfce."""
    folder = program.user / "config" / "gtk-3.0"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "settings.ini").write_text("[Settings]\ngtk-font-name=%s %s\n" % (family, size))
    return {"QT_QPA_PLATFORMTHEME": "gtk3", "XDG_CURRENT_DESKTOP": "XFCE"}


def read_reports(path):
    """Every record the program wrote to its layout report, oldest first."""
    try:
        lines = Path(path).read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        return []
    return [json.loads(line) for line in lines if line.strip()]


def _intersection(a, b):
    x, y = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x, y, right - x, bottom - y) if right > x and bottom > y else None


def _related(a, b):
    """Whether one of two controls lies inside the other (a group box and its boxes, a field and
    its spin buttons)."""
    return a["path"].startswith(b["path"] + "/") or b["path"].startswith(a["path"] + "/") or a is b


def problems(record):
    """What is wrong with one window's record: a list of sentences, empty when every text is
    whole and apart."""
    found = []
    items = record["items"]
    width, height = record["size"]
    for item in items:
        x, y, w, h = item["rect"]
        if not item.get("cell") and (x < 0 or y < 0 or x + w > width or y + h > height):
            found.append("%s %r lies outside the window (%dx%d) at %s"
                         % (item["path"], item.get("text") or "", width, height, item["rect"]))
        if item.get("text") is None:
            continue
        text, room, ink = item["text_rect"], item["room"], item["ink_rect"]
        # A glyph's edge pixel may touch its room's border (a "T", a "j", anti-aliasing).
        if ink[0] < room[0] - 1 or ink[0] + ink[2] > room[0] + room[2] + 1 or text[3] > room[3]:
            found.append("%s %r is cut: its text needs %dx%d, it has %dx%d"
                         % (item["path"], item["text"], text[2], text[3], room[2], room[3]))
        shown = _intersection(text, room)
        if not shown:
            continue
        ink = _intersection(ink, room)
        for other in items:
            if _related(item, other) or not (other.get("text") is not None or other.get("focus")):
                continue
            if other.get("cell") and item.get("cell"):
                continue  # cells of one grid meet edge to edge; a cell's cut is seen by its own room
            # Two texts meet where their letters would; a text and a control where the text
            # would run over the control.
            if other.get("text") is not None:
                overlap = ink and _intersection(ink, _intersection(other["ink_rect"], other["room"]) or (0, 0, 0, 0))
            else:
                overlap = _intersection(shown, other["rect"])
            if overlap:
                found.append("%s %r runs into %s %r at %s"
                             % (item["path"], item["text"], other["path"], other.get("text") or "", list(overlap)))
    return found


class WindowTour:
    """Opens every window of a running program in turn and gives each, with its layout record,
    to `visit(name, window, record)`. The program must have been started with `report` as its
    TASKWICK_LAYOUT_REPORT and with the tour's task file (`task_file`)."""

    def __init__(self, test, program, report, texts=ENGLISH):
        self.test, self.program, self.texts = test, program, texts
        self.report = Path(report) if report else None
        self.desktop = program.desktop

    def record(self, title, cls=None, after=0):
        """The newest record of a window of `title` (and class), written after the `after`-th."""
        found = [None]
        if self.report is None:
            return None

        def probe():
            for record in reversed(read_reports(self.report)[after:]):
                if record["title"] == title and (cls is None or record["class"] == cls):
                    found[0] = record
                    return True
            return False
        if not wait_until(probe, harness.STEP_TIMEOUT):
            raise self.desktop.timeout("the layout record of %r" % title)
        return found[0]

    def count(self):
        return len(read_reports(self.report)) if self.report else 0

    def title(self, name):
        return self.texts["titles"][name]

    def show(self, name, window, visit, cls=None, after=0, title=None):
        settle()
        visit(name, window, self.record(title or self.title(name), cls, after))

    def run(self, visit, import_file=None):
        t, program = self.texts, self.program
        popup = program.wait_window(self.title("reminder pop-up"))
        note = program.wait_window(self.title("desktop note"))
        main = program.wait_window(MAIN_WINDOW_TITLE)
        self.show("reminder pop-up", popup, visit)
        # OK puts the pop-up away; its task keeps its place in the grid.
        popup.activate()
        popup.key(t["ok"])
        popup.wait_gone()
        self.show("desktop note", note, visit)
        main.activate()
        self.show("main window", main, visit, cls="TFrmMainForm", title=MAIN_WINDOW_TITLE)

        def dialog(name, *keys, close=("Escape",), parent=None):
            before = self.count()
            (parent or main).activate()
            (parent or main).key(*keys)
            window = program.wait_window(self.title(name))
            self.show(name, window, visit, after=before)
            return window

        editor = dialog("task editor", "ctrl+a")
        editor.key("Escape")
        editor.wait_gone()
        settings = dialog("settings", t["file_menu"], t["settings"])
        settings.key(t["cancel"])
        settings.wait_gone()
        # The category selector's last entry opens the list of categories.
        main.activate()
        main.key("Tab")
        manager = dialog("category list", "alt+Down", "End", "Return")
        category = dialog("category editor", t["add_category"], parent=manager)
        category.type("Garden")
        category.key("Escape")
        category.wait_gone()
        manager.key("Escape")
        manager.wait_gone()
        about = dialog("about", t["help_menu"], t["about"])
        about.key("Escape")
        about.wait_gone()
        sync = dialog("sync settings", t["file_menu"], t["sync"])
        sync.key("Escape")
        sync.wait_gone()
        deleted = dialog("deleted tasks", t["edit_menu"], "Up", "Return")
        deleted.key("Escape")
        deleted.wait_gone()

        # The import's summary: the program's own box, titled as the main window.
        source = Path(import_file or program.home / "fence.ics")
        source.write_bytes(CALENDAR)
        main.activate()
        main.key(t["file_menu"])
        settle(0.3)
        self.desktop.key(*(["Down"] * IMPORT_DOWNS), "Return")
        chooser = program.wait_window(self.title("import"))
        settle()
        before = self.count()
        chooser.type(str(source))
        chooser.key("Return")
        boxes = wait_until(lambda: [w for w in program.windows(managed=True)
                                    if w != main and w.name() == MAIN_WINDOW_TITLE])
        if not boxes:
            raise self.desktop.timeout("the import's summary")
        self.show("import summary", boxes[0], visit, cls="QMessageBox", title=MAIN_WINDOW_TITLE, after=before)
        boxes[0].key(t["no"])
        boxes[0].wait_gone()
