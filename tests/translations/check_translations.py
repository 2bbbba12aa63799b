#!/usr/bin/env python3
"""The catalogues against the code: every text of the program translated in every complete
language.

  check_translations.py LUPDATE SRC_DIR TS_DIR --languages de fr ... --complete de fr ...

Reads the texts of SRC_DIR with lupdate (into a scratch file) and fails when, in a complete
language, a text of the code is missing from taskwick_<language>.ts, is marked unfinished or
empty, misses a plural form, or lost a placeholder (%1, %n, %Ln) or its mnemonic (&), or when two
items of one menu or dialog share a mnemonic (MNEMONIC_GROUPS; in English too). For the other
languages it prints how far they are. Every language listed must have its file.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# How many plural forms a language has (what lrelease expects in a numerus message).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "nl": 2, "pl": 3, "ru": 3, "ja": 1, "zh_CN": 1}
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def messages(path):
    """{(context, source, comment): message element} of a .ts file, vanished ones left out."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def mnemonic(text):
    """The letter after a single & ("&&" is an ampersand), or None."""
    at = re.search(r"(?<!&)&(?!&)(.)", text.replace("&&", ""))
    return at.group(1) if at else None


def problems(language, source_keys, catalogue):
    for key in sorted(source_keys):
        context, source, _ = key
        where = f"{language}: [{context}] {source!r}"
        message = catalogue.get(key)
        if message is None:
            yield key, f"{where}: not in the file (refresh it: update_translations)"
            continue
        translation = message.find("translation")
        if translation.get("type") == "unfinished":
            yield key, f"{where}: unfinished"
            continue
        if message.get("numerus") == "yes":
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if len(forms) != PLURAL_FORMS[language] or any(not f.strip() for f in forms):
                yield key, f"{where}: {len(forms)} plural forms, {PLURAL_FORMS[language]} wanted, none empty"
                continue
        else:
            forms = [translation.text or ""]
            if not forms[0].strip():
                yield key, f"{where}: empty"
                continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            have = sorted(set(PLACEHOLDER.findall(form)))
            if have != wanted:
                yield key, f"{where}: placeholders {have} in {form!r}, {wanted} wanted"
            if (mnemonic(source) is None) != (mnemonic(form) is None):
                yield key, f"{where}: mnemonic of {source!r} not kept in {form!r}"


# The items that one menu or one dialog shows together: no two may share a mnemonic letter in
# any language. A new menu item or dialog with mnemonics joins its group here.
MAIN = "TFrmMainForm"
MNEMONIC_GROUPS = {
    "menu bar": [(MAIN, "&File"), ("Taskwick", "&Edit"), (MAIN, "&Help")],
    "File menu": [(MAIN, "&Setting"), (MAIN, "S&ync..."), (MAIN, "E&xit")],
    "Edit menu": [("Taskwick", "&Undo"), ("Taskwick", "&Redo")],
    "Help menu": [(MAIN, "&Email"), (MAIN, "&Help"), (MAIN, "&About")],
    "tray menu": [(MAIN, "&Open"), (MAIN, "&Setting"), (MAIN, "S&ync..."), (MAIN, "Home&Page"), (MAIN, "&Email"),
                  (MAIN, "&Help"), (MAIN, "&About"), (MAIN, "E&xit")],
    "category manager": [("TFrmCategoryForm", t) for t in ("&Add", "&Edit", "&Delete", "&Close")],
    "category editor": [("TFrmCategoryAddEditForm", t) for t in ("&Ok", "&Cancel")],
    "deleted tasks": [("TFrmDeletedTasksForm", t) for t in ("&Restore", "&Empty")],
    "settings": [("TFrmSettingForm", t) for t in ("&Ok", "&Cancel")],
    "task editor": [("TFrmTaskAddEditForm", t) for t in ("&Ok", "&Cancel")],
    "sync dialog": [("TFrmSyncForm", t) for t in (
        "&Find Calendars", "&New Calendar...", "&Sync the tasks with this calendar", "Sync No&w", "&Ok", "&Cancel",
        "Ser&ver:", "&User name:", "&Password:", "C&alendar:")],
}


def mnemonic_clashes(language, catalogue):
    """Two items of one group with the same mnemonic letter."""
    by_source = {(context, source): message for (context, source, _), message in catalogue.items()}
    for group, items in MNEMONIC_GROUPS.items():
        letters = {}
        for key in items:
            message = by_source.get(key)
            if message is None:
                yield f"{language}: {group}: {key[1]!r} is no text of the code any more (MNEMONIC_GROUPS)"
                continue
            text = message.findtext("translation") or key[1]
            letter = mnemonic(text)
            if letter is None:
                continue
            letter = letter.lower()
            if letter in letters:
                yield f"{language}: {group}: {text!r} and {letters[letter]!r} share the mnemonic {letter!r}"
            letters[letter] = text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lupdate")
    parser.add_argument("src")
    parser.add_argument("ts_dir")
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--complete", nargs="*", default=[])
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "taskwick_en.ts")
        subprocess.run(
            [args.lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", "-I", args.src, args.src, "-ts", out],
            check=True,
        )
        english = messages(out)
        source_keys = set(english)
    if len(source_keys) < 100:
        print(f"lupdate found only {len(source_keys)} texts in {args.src}")
        return 1

    failures = list(mnemonic_clashes("en", english))
    for language in args.languages:
        path = os.path.join(args.ts_dir, f"taskwick_{language}.ts")
        if not os.path.exists(path):
            failures.append(f"{language}: {path} missing")
            continue
        found = list(problems(language, source_keys, messages(path)))
        faulty = len({key for key, _ in found})
        state = "complete" if language in args.complete else "in progress"
        print(f"{language}: {len(source_keys) - faulty} of {len(source_keys)} texts translated ({state})")
        if language in args.complete:
            failures += [fault for _, fault in found]
            failures += list(mnemonic_clashes(language, messages(path)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
