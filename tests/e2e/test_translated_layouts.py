#!/usr/bin/env python3
"""Every window whole in every language.

The window tour of layout_check.py runs once in each of the ten translations, at the desktop's
default font, with the region of the language (so the grid shows the language's own dates), and
the program's own record of each window shows no text cut and none running into another
control. The tour's menu mnemonics and window titles are read from the translation catalogues
in translations/, so a changed translation changes the keys the tour presses. The windows are
photographed in German, Japanese and Russian.
"""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
import layout_check  # noqa: E402
from harness import E2ETestCase  # noqa: E402
from layout_check import REPORT_VARIABLE, WindowTour, problems, tour_tasks  # noqa: E402

CATALOGUES = Path(__file__).resolve().parents[2] / "translations"

# Each language with the region whose dates and times it is run with.
LANGUAGES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT", "pt_BR": "pt_BR", "nl": "nl_NL",
             "pl": "pl_PL", "ru": "ru_RU", "ja": "ja_JP", "zh_CN": "zh_CN"}
PHOTOGRAPHED = ("de", "ja", "ru")

# The source texts (context, text) the tour's keys and titles come from.
KEYS = {"file_menu": ("TFrmMainForm", "&File", "alt"), "settings": ("TFrmMainForm", "&Setting", None),
        "sync": ("TFrmMainForm", "S&ync...", None), "help_menu": ("TFrmMainForm", "&Help", "alt"),
        "about": ("TFrmMainForm", "&About", None), "edit_menu": ("Taskwick", "&Edit", "alt"),
        "ok": ("TFrmShowTaskForm", "&OK", "alt"), "cancel": ("TFrmSettingForm", "&Cancel", "alt"),
        "add_category": ("TFrmCategoryForm", "&Add", "alt")}
TITLES = {"reminder pop-up": ("TFrmShowTaskForm", "Reminder"), "desktop note": ("TFrmMarkInfoForm", "Mark"),
          "task editor": ("TFrmTaskAddEditForm", "Task"), "settings": ("TFrmSettingForm", "Setting"),
          "category list": ("TFrmCategoryForm", "Category"),
          "category editor": ("TFrmCategoryAddEditForm", "Add Category"), "about": ("TFrmAboutForm", "About"),
          "sync settings": ("TFrmSyncForm", "Sync"), "deleted tasks": ("TFrmDeletedTasksForm", "Deleted Tasks"),
          "import": ("Taskwick", "Import Tasks")}


def catalogue(language):
    """The translations of a language's catalogue by (context, source text)."""
    root = ElementTree.parse(CATALOGUES / ("taskwick_%s.ts" % language)).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                found[(name, message.findtext("source"))] = translation.text
    return found


def mnemonic_key(text, modifier):
    """The key that a text's mnemonic (the letter after a single &) is pressed by, in xdotool's
    names: the letter itself, or its Unicode key name for a letter outside ASCII."""
    index = 0
    while True:
        index = text.index("&", index)
        if text[index + 1] != "&":
            break
        index += 2
    letter = text[index + 1].lower()
    key = letter if letter.isascii() else "U%04X" % ord(letter)
    return "%s+%s" % (modifier, key) if modifier else key


def tour_texts(language):
    """The keys and titles of the tour in a language, from its catalogue."""
    texts = catalogue(language)

    def lookup(context, source):
        if (context, source) not in texts:
            raise AssertionError("the %s catalogue has no translation of %r in %s" % (language, source, context))
        return texts[(context, source)]
    keys = {name: mnemonic_key(lookup(context, source), modifier)
            for name, (context, source, modifier) in KEYS.items()}
    # The import's summary asks with Qt's own Yes and No: Escape answers No in every language.
    keys["no"] = "Escape"
    keys["titles"] = {name: lookup(*source) for name, source in TITLES.items()}
    return keys


class TranslatedLayoutTest(E2ETestCase):
    """The tour in one language; a subtest per window."""

    LANGUAGE = None

    def test_every_window_is_whole(self):
        texts = tour_texts(self.LANGUAGE)
        seen = self.tour(texts)
        # The grid shows the tour's dates in the language's region, its captions translated.
        captions = {item.get("text") for item in seen["main window"]["items"]}
        for source in ("Priority", "Catetory", "Reminder", "Due Date"):
            self.assertIn(catalogue(self.LANGUAGE).get(("Taskwick", source)), captions, source)

    def give_keys(self, texts):
        """Puts each letter outside ASCII that the tour presses on a key of its own, before the
        program starts: as a keyboard with those letters has them. Without that, xdotool maps
        the letter onto a spare key only for the moment of the press, and the program, which
        reads the changed map after the fact, may find the key blank and lose the press."""
        letters = sorted({key.rpartition("+")[2] for key in texts.values()
                          if isinstance(key, str) and re.fullmatch(r"(\w+\+)?U[0-9A-F]{4}", key)})
        blank = [line.split()[1] for line in self.desktop.run(["xmodmap", "-pke"]).stdout.splitlines()
                 if re.fullmatch(r"keycode +\d+ =\s*", line)]
        # xdotool still needs a blank key for what it types otherwise.
        self.assertGreater(len(blank), len(letters), "too few blank keys for %s" % letters)
        for keycode, letter in zip(blank, letters):
            upper = "U%04X" % ord(chr(int(letter[1:], 16)).upper())
            self.desktop.run(["xmodmap", "-e", "keycode %s = %s %s" % (keycode, letter, upper)])

    def tour(self, texts):
        language = self.LANGUAGE
        region = LANGUAGES[language]
        env = {"LANGUAGE": language, "LANG": region + ".UTF-8"}
        program = self.new_program(env=env)
        report = program.user / "layout.jsonl"
        program.extra_env[REPORT_VARIABLE] = str(report)
        # ISO dates and times, read in any region and shown in the region's own forms.
        program.write("task.qrn", tour_tasks("2026-12-28", "2026-01-05", "09:00:00"))
        self.give_keys(texts)
        program.start()
        seen = {}

        def visit(name, window, record):
            if language in PHOTOGRAPHED:
                window.screenshot("%s-%s" % (language, name.replace(" ", "-")))
            seen[name] = record
            with self.subTest(language=language, window=name):
                found = problems(record)
                if found:
                    sys.stderr.write("%s %s %s\n" % (name, record["size"], [
                        item for item in record["items"] if any(item["path"] + " " in p for p in found)]))
                self.assertEqual(found, [])

        try:
            WindowTour(self, program, report, texts=texts).run(visit)
        except harness.E2EError:
            program.kill()
            raise
        self.assertEqual(sorted(seen), sorted(layout_check.WINDOWS))
        program.kill()
        return seen


for _language in LANGUAGES:
    _name = "%sLayoutTest" % _language.replace("_", "")
    globals()[_name] = type(_name, (TranslatedLayoutTest,), {"LANGUAGE": _language})
del TranslatedLayoutTest

if __name__ == "__main__":
    harness.main()
