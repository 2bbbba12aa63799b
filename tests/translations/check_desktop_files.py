#!/usr/bin/env python3
"""The desktop entry and the AppStream metainfo in every language the program ships.

  check_desktop_files.py DESKTOP_IN METAINFO --languages de fr ...

Fails when a language lacks a translated Name, GenericName, Comment or Keywords of the entry,
the Name of one of its actions, the metainfo's summary or any paragraph or list item of its
description; when a translation equals the English text where it should not; or when
desktop-file-validate or appstreamcli validate reject the files.
"""
import argparse
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def entry_failures(path, languages):
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    failures = []
    groups = {"Desktop Entry": ["Name", "GenericName", "Comment", "Keywords"]}
    for action in filter(None, parser.get("Desktop Entry", "Actions").split(";")):
        groups[f"Desktop Action {action}"] = ["Name"]
    for group, keys in groups.items():
        for key in keys:
            english = parser.get(group, key)
            for language in languages:
                value = parser.get(group, f"{key}[{language}]", fallback=None)
                if not value:
                    failures.append(f"[{group}] {key}[{language}] missing")
                elif value == english and (group, key) != ("Desktop Entry", "Name"):  # the name stays
                    failures.append(f"[{group}] {key}[{language}] is the English text")
    return failures


def metainfo_failures(path, languages):
    component = ET.parse(path).getroot()
    failures = []
    summaries = {e.get(LANG): e.text for e in component.findall("summary")}
    for language in languages:
        if not summaries.get(language) or summaries[language] == summaries[None]:
            failures.append(f"summary in {language} missing")
    description = component.find("description")
    english = [e for e in description.iter() if e.tag in ("p", "li") and e.get(LANG) is None]
    for language in languages:
        translated = [e for e in description.iter() if e.tag in ("p", "li") and e.get(LANG) == language]
        if [e.tag for e in translated] != [e.tag for e in english]:
            failures.append(f"description in {language}: {len(translated)} of {len(english)} paragraphs and items")
    return failures


def validate(desktop_in, metainfo):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        entry = os.path.join(scratch, os.path.basename(desktop_in).removesuffix(".in"))
        with open(desktop_in, encoding="utf-8") as source, open(entry, "w", encoding="utf-8") as out:
            out.write(source.read().replace("@TRYEXEC@", "/usr/bin/taskwick").replace("@EXEC@", "/usr/bin/taskwick"))
        for command in (["desktop-file-validate", entry], ["appstreamcli", "validate", "--no-net", "--pedantic", metainfo]):
            if shutil.which(command[0]) is None:
                failures.append(f"{command[0]} is not installed (scripts/setup.sh)")
                continue
            run = subprocess.run(command, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"{' '.join(command[:2])} failed:\n{run.stdout}{run.stderr}")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("desktop_in")
    parser.add_argument("metainfo")
    parser.add_argument("--languages", nargs="+", required=True)
    args = parser.parse_args()
    failures = entry_failures(args.desktop_in, args.languages)
    failures += metainfo_failures(args.metainfo, args.languages)
    failures += validate(args.desktop_in, args.metainfo)
    for failure in failures:
        print(failure)
    if not failures:
        print(f"desktop entry and metainfo in {len(args.languages)} languages, both valid")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
