#!/usr/bin/env bash
# Checks the desktop integration of an installed tree: a valid desktop entry whose Exec and
# TryExec name the installed program, whose Exec takes the one file opened with it and which
# opens iCalendar files, with a "New Task" action, the icon in the hicolor theme
# sizes, valid AppStream metainfo with its screenshots, and the program's files where the build
# put them.
#   check_install.sh <prefix> [<folder of Res.dll and alarm.wav> <folder of the sound module>
#                     <folder of the manual>]
# The folders are relative to the prefix; bin (beside the executable) and bin/help by default.
set -euo pipefail
prefix=$1
resources=${2:-bin}
modules=${3:-bin}
manual=${4:-bin/help}
id=example.corvalen.Taskwick
entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$entry" ] || fail "no desktop entry at $entry"
desktop-file-validate "$entry" || fail "desktop entry does not validate"
# The value of key $2 in group $1 of the entry.
key() { awk -v group="[$1]" -v key="$2" '/^\[/ { in_group = ($0 == group) } in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$entry"; }
exec_line=$(key "Desktop Entry" Exec)
[ "$exec_line" = "\"$prefix/bin/taskwick\" %f" ] || fail "Exec is $exec_line, not the installed program with the file opened"
[ "$(key "Desktop Entry" MimeType)" = "text/calendar;" ] || fail "the entry does not open iCalendar files"
try_exec=$(key "Desktop Entry" TryExec)
[ "$try_exec" = "$prefix/bin/taskwick" ] || fail "TryExec is $try_exec, not the installed program"
[ "$(key "Desktop Entry" Actions)" = "new-task;" ] || fail "no New Task action"
[ "$(key "Desktop Action new-task" Name)" = "New Task" ] || fail "the action is not named New Task"
[ "$(key "Desktop Action new-task" Exec)" = "\"$prefix/bin/taskwick\" --new" ] || fail "the action does not run --new"
grep -qx "Icon=$id" "$entry" || fail "Icon key does not name $id"

for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "no ${size}x${size} icon"
  dims=$(identify -format '%wx%h' "$png")
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "metainfo does not validate"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo shows no screenshot"
[ -x "$prefix/bin/taskwick" ] || fail "bin/taskwick is missing"
for f in "$resources/Res.dll" "$resources/alarm.wav" "$modules/taskwick-sound.so" "$modules/taskwick-keyring.so" "$manual/index.html"; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
echo "desktop integration of $prefix is complete"
