#!/usr/bin/env bash
# Builds Taskwick with the address and undefined-behaviour sanitizers (preset asan) and runs the
# core and widget tests under them: any memory error, leak or undefined behaviour fails a test.
# Leaks that libical makes inside itself, and only those, are suppressed (tests/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
