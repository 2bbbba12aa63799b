#!/usr/bin/env bash
# Runs the test cases that need a user whom file permissions stop (root reads and writes any
# file: a read-only file, an unreadable file, a read-only folder stop nobody) as the
# unprivileged user that make_test_user.sh made.
#   run_unprivileged.sh <user> <test program> <case>[:<case>...] [NAME=value...]
# (NAME=value: more environment for the program, which starts with an empty one)
# Cases are named in full, without wildcards; every one must run and pass, none skipped. The
# program is copied into a folder of the user's, so that the build tree need not be open to it.
# Skipped (77) when not run by root: the cases then run unskipped with the other tests.
set -euo pipefail
user=$1 program=$2 cases=$3
shift 3
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: these cases run unskipped with the other tests of $(basename "$program")"
  exit 77
fi
id -u "$user" >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/taskwick-unprivileged-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
install -m 0755 "$program" "$work/program"
install -d -m 0700 -o "$user" "$work/home"

status=0
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/home" LANG=C.UTF-8 "$@" \
  "$work/program" --gtest_filter="$cases" >"$work/output" 2>&1 || status=$?
cat "$work/output"
[ "$status" -eq 0 ] || exit "$status"

if grep -q '^\[  SKIPPED \]' "$work/output"; then
  echo "FAIL: a case was skipped although it ran as $user" >&2
  exit 1
fi
expected=$(tr ':' '\n' <<<"$cases" | grep -c .)
ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$work/output")
if [ "${ran:-0}" -ne "$expected" ]; then
  echo "FAIL: $expected cases named, ${ran:-0} ran (a case was renamed?)" >&2
  exit 1
fi
