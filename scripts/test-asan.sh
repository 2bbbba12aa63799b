#!/usr/bin/env bash
# Builds Taskwick with the address and undefined-behaviour sanitizers (preset asan) and runs the
# core and widget tests under them: any memory error, leak or undefined behaviour fails a test.
# The two tests that bound the sync's peak memory are left out here (the preset says which): the
# sanitizers' own memory is what they would measure. They run in every other build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
