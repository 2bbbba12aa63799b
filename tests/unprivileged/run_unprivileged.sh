#!/usr/bin/env bash
# Runs test cases that need a user whom file permissions stop (a read-only file, an unreadable
# file, a read-only folder stop everybody but root) as such a user: as <user> when run by root,
# as the user who runs it otherwise.
#   run_unprivileged.sh <user> <GoogleTest program> <case>[:<case>...]
# Cases are named in full, without wildcards; every one must run and pass, none skipped. Run
# by root, the program is copied into a folder of <user>'s, so that the build tree need not be
# open to that user.
set -euo pipefail
user=$1 program=$2 cases=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/taskwick-unprivileged-XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
who=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  id -u "$user" >/dev/null
  who=$user
  chmod 0755 "$work"
  install -m 0755 "$program" "$work/program"
  install -d -m 0700 -o "$user" "$work/home"
  # The sanitizers' options (preset asan) go along; nothing else of the caller's environment.
  sanitizers=()
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
  done
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/home" LANG=C.UTF-8 \
    "${sanitizers[@]}" "$work/program" --gtest_filter="$cases" >"$work/output" 2>&1 || status=$?
else
  "$program" --gtest_filter="$cases" >"$work/output" 2>&1 || status=$?
fi
cat "$work/output"
[ "$status" -eq 0 ] || exit "$status"

if grep -q '^\[  SKIPPED \]' "$work/output"; then
  echo "FAIL: a case was skipped although it ran as $who" >&2
  exit 1
fi
expected=$(tr ':' '\n' <<<"$cases" | grep -c .)
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$work/output")
if [ "${ran:-0}" -ne "$expected" ]; then
  echo "FAIL: $expected cases named, ${ran:-0} ran (a case was renamed?)" >&2
  exit 1
fi
