#!/usr/bin/env bash
# Builds the Release benchmarks when needed and prints their figures in one table.
#
#   bench/run.sh                      build in build/release, 10 repetitions
#   BUILD_DIR=build/mine bench/run.sh another Release build folder
#   REPETITIONS=3 bench/run.sh        fewer repetitions
#   bench/run.sh store_section        only the sections named
#   FUZZ_SECONDS=3600 bench/run.sh fuzz_section     an hour of fuzzing
#   KILL_ROUNDS=200 bench/run.sh kill_section       fewer kills while saving
#   IDLE_SECONDS=30 bench/run.sh idle_section       a shorter idle measurement
#
# Each figure comes from one section: a function that measures and calls `figure` once per
# row. To add figures, write a section function and add its name to SECTIONS.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-build/release}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR" ;; esac
REPETITIONS="${REPETITIONS:-10}"

SECTIONS=(store_section grid_section subtask_section find_section list_section import_section idle_section quick_add_section startup_section kill_section sync_section fuzz_section)
# Only the sections named as arguments, when there are any: bench/run.sh store_section
if [ "$#" -gt 0 ]; then
    SECTIONS=("$@")
fi

ROWS=()

# figure NAME VALUE UNIT BUDGET [CPU]: one row of the table. VALUE is compared with BUDGET
# ("-" for none); CPU, when given, is the processor time of the same measurement.
figure() {
    ROWS+=("$1|$2|$3|$4|${5:--}")
}

build() {
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    local type
    type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt")"
    if [ "$type" != "Release" ]; then
        echo "warning: $BUILD_DIR is a '$type' build, not Release; figures are not comparable" >&2
    fi
    cmake --build "$BUILD_DIR" --target "$@" -j2 >/dev/null
}

# The median of a Google Benchmark's repetitions from its CSV output, in the unit it reports:
# wall-clock time, or with "cpu" as third argument processor time.
median_of() { # CSV NAME [cpu]
    awk -F, -v name="$2" -v column="$([ "${3:-}" = cpu ] && echo 4 || echo 3)" '
        { gsub(/"/, "", $1) }
        $1 ~ "^" name "(/real_time)?_median$" { printf "%.2f", $column; found = 1 }
        END { if (!found) print "n/a" }' <<<"$1"
}

run_benchmarks() { # BINARY FILTER
    local log
    log="$(mktemp)"
    if ! "$1" --benchmark_filter="$2" --benchmark_repetitions="$REPETITIONS" \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>"$log"; then
        echo "$1 failed:" >&2
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
}

# The store with 10,000 tasks in 20 categories and 1,000 reminders on.
store_section() {
    build taskwick_bench
    local csv
    csv="$(run_benchmarks "$BUILD_DIR/bench/taskwick_bench" '^BM_(CreateStore|GetTaskList|GetTaskListEntries|SetTaskState|FirstChangeAfterStart)/')"
    local name label budget
    for name in CreateStore GetTaskList GetTaskListEntries SetTaskState FirstChangeAfterStart; do
        case "$name" in
        CreateStore) label="Create the store (load 3 files)" budget=60 ;;
        GetTaskList) label="GetTaskList (10,000 tasks)" budget=15 ;;
        GetTaskListEntries) label="GetTaskListEntries (the grid's)" budget=- ;;
        SetTaskState) label="SetTaskState with its save" budget=25 ;;
        FirstChangeAfterStart) label="  the first after a start (parses anew)" budget=- ;;
        esac
        figure "$label" "$(median_of "$csv" "BM_$name")" ms "$budget" "$(median_of "$csv" "BM_$name" cpu)"
    done
}

# run_grid_bench TASKS [MODE [KIND]]: the grid bench's output for TASKS tasks made by
# make_data.py (of KIND, when given), in MODE (none, "tree" or "find"), on its own Xvfb (or
# offscreen without one), in a home and data folder of its own that are removed afterwards.
run_grid_bench() {
    local tasks="$1" mode="${2:-}" kind="${3:-}"
    local runs=$((REPETITIONS < 5 ? 5 : REPETITIONS * 2 + 1))
    local work xvfb="" display="" platform=offscreen
    work="$(mktemp -d)"
    mkdir -p "$work/data" "$work/home"
    chmod 700 "$work/home"
    python3 "$ROOT/bench/make_data.py" "$work/data" "$tasks" ${kind:+"$kind"}
    if command -v Xvfb >/dev/null; then
        Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
        xvfb=$!
        for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
        display=":$(head -n1 "$work/display")"
        platform=xcb
    fi
    (cd "$work/home" && DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/home" \
        XDG_CONFIG_HOME="$work/home" LANG=en_US.UTF-8 QT_QPA_PLATFORM="$platform" \
        timeout 900 "$BUILD_DIR/bench/taskwick_grid_bench" "$work/data" "$runs" ${mode:+"$mode"} 2>"$work/log") || {
        echo "taskwick_grid_bench failed:" >&2
        cat "$work/log" >&2
    }
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$work"
}

# The task grid of the real main window with 10,000 tasks in 20 categories, 1,000 reminders on
# (bench/GridBench.cpp, on its own Xvfb, or offscreen without one): RefreshTaskList, and each
# command from its last input event (the click, the key, the dialog's Ok or Yes) to the grid
# painted again, its save and fsync included. Medians of wall-clock and processor time.
grid_section() {
    build taskwick_grid_bench
    local out
    out="$(run_grid_bench 10000)"
    local name label budget wall cpu
    for name in RefreshTaskList RefreshTaskList-reread tick add edit delete filter sort snooze find-first find-key; do
        case "$name" in
        RefreshTaskList) label="RefreshTaskList (10,000 tasks)" budget=10 ;;
        RefreshTaskList-reread) label="  the same, every task read again" budget=- ;;
        tick) label="Tick done, and back" budget=16 ;;
        add) label="Add a task (editor's Ok)" budget=16 ;;
        edit) label="Edit and save (editor's Ok)" budget=16 ;;
        delete) label="Delete a task (Yes)" budget=16 ;;
        filter) label="Switch the category filter" budget=16 ;;
        sort) label="Sort order in the settings (Ok)" budget=16 ;;
        snooze) label="Snooze from the pop-up (OK)" budget=16 ;;
        find-first) label="Find bar, first key (every task read)" budget=- ;;
        find-key) label="Find bar, each further key" budget=16 ;;
        esac
        read -r _ wall cpu _ < <(grep "^$name " <<<"$out" || echo "$name n/a n/a")
        figure "$label" "${wall:-n/a}" ms "$budget" "${cpu:-n/a}"
    done
}

# The same grid with 10,000 tasks of which 2,000 have subtasks (the first 500 of them, 1,999
# three each): every command of grid_section, and a click on the mark of the parent of 500
# (collapse, expand), a subtask added under it (Add Subtask, Ok), one made independent (the
# grid's menu) and dropped back onto it. The labels start "Tree:" for the commands of grid_section.
subtask_section() {
    build taskwick_grid_bench
    local out
    out="$(run_grid_bench 10000 tree subtasks)"
    local name label budget wall cpu
    for name in RefreshTaskList tick add edit delete filter sort snooze find-key collapse-500 expand-500 \
        add-subtask make-independent drop-under; do
        case "$name" in
        RefreshTaskList) label="Tree: RefreshTaskList" budget=10 ;;
        tick) label="Tree: tick done, and back" budget=16 ;;
        add) label="Tree: add a task" budget=16 ;;
        edit) label="Tree: edit and save" budget=16 ;;
        delete) label="Tree: delete a task (Yes)" budget=16 ;;
        filter) label="Tree: category filter" budget=16 ;;
        sort) label="Tree: sort order (settings)" budget=16 ;;
        snooze) label="Tree: snooze (pop-up)" budget=16 ;;
        find-key) label="Tree: find bar, further key" budget=16 ;;
        collapse-500) label="Collapse a parent of 500" budget=16 ;;
        expand-500) label="Expand a parent of 500" budget=16 ;;
        add-subtask) label="Add Subtask (editor's Ok)" budget=16 ;;
        make-independent) label="Make Independent" budget=16 ;;
        drop-under) label="A row dropped onto a parent" budget=16 ;;
        esac
        read -r _ wall cpu _ < <(grep "^$name " <<<"$out" || echo "$name n/a n/a")
        figure "$label" "${wall:-n/a}" ms "$budget" "${cpu:-n/a}"
    done
}

# Each key press in the find bar of the real main window with 50,000 tasks (10,000 are in
# grid_section): from the key to the grid painted again, as there.
find_section() {
    build taskwick_grid_bench
    local out
    out="$(run_grid_bench 50000 find)"
    local wall cpu
    read -r _ wall cpu _ < <(grep "^find-first " <<<"$out" || echo "find-first n/a n/a")
    figure "Find bar, first key (50,000 tasks)" "${wall:-n/a}" ms - "${cpu:-n/a}"
    read -r _ wall cpu _ < <(grep "^find-key " <<<"$out" || echo "find-key n/a n/a")
    figure "Find bar, each further key (50,000)" "${wall:-n/a}" ms 50 "${cpu:-n/a}"
}

# `taskwick --list QUERY` with 10,000 tasks in the folder, the whole process from start to exit
# (median of REPETITIONS, wall-clock and processor time), with no program running. The folder
# was started in once, as a person's is (its formats recorded).
list_section() {
    build taskwick
    local work out
    work="$(mktemp -d)"
    cp -r "$BUILD_DIR/stage/bin/"* "$work/"
    python3 "$ROOT/bench/make_data.py" "$work" 10000
    mkdir -p "$work/home"
    out="$(cd "$work/home" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" XDG_CONFIG_HOME="$work/home" \
        LANG=en_US.UTF-8 python3 - "$work/taskwick" "$REPETITIONS" <<'PY'
import resource, statistics, subprocess, sys, time
exe, runs = sys.argv[1], int(sys.argv[2])
subprocess.run([exe, "--add", "First start"], check=True, capture_output=True)
for query in ("due:overdue cat:Work", "task 1"):
    walls, cpus = [], []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.monotonic()
        subprocess.run([exe, "--list", query], check=True, stdout=subprocess.DEVNULL)
        walls.append((time.monotonic() - start) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpus.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
    print("%.1f %.1f" % (statistics.median(walls), statistics.median(cpus)))
PY
    )" || out=""
    rm -rf "$work"
    local wall cpu
    read -r wall cpu < <(sed -n 1p <<<"$out") || true
    figure "--list due:overdue cat:Work (10,000)" "${wall:-n/a}" ms 100 "${cpu:-n/a}"
    read -r wall cpu < <(sed -n 2p <<<"$out") || true
    figure "--list with words (10,000)" "${wall:-n/a}" ms 100 "${cpu:-n/a}"
}

# Processor use of the running program while idle, with 10,000 tasks of which 1,000 have a
# reminder waiting (due in 30 days, none within a day), measured over IDLE_SECONDS (default
# 180, from IDLE_SETTLE seconds after the start, default 40) on Xvfb from the threads' run
# times; and how often the main thread wakes meanwhile.
idle_section() {
    build taskwick
    local label="Idle CPU, 1,000 reminders waiting"
    if ! command -v Xvfb >/dev/null; then
        figure "$label" n/a "%core" 1
        return
    fi
    local work display xvfb program percent wakeups
    work="$(mktemp -d)"
    cp -r "$BUILD_DIR/stage/bin/"* "$work/"
    python3 "$ROOT/bench/make_data.py" "$work" 10000
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n1 "$work/display")"
    mkdir -p "$work/home"
    (cd "$work/home" && DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/home" \
        XDG_CONFIG_HOME="$work/home" LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb exec "$work/taskwick") \
        >/dev/null 2>&1 &
    program=$!
    # Start-up and its one-off follow-ups (the window placed once framed, the tray looked for),
    # then the program waits.
    sleep "${IDLE_SETTLE:-40}"
    read -r percent wakeups < <(python3 - "$program" "${IDLE_SECONDS:-180}" <<'PY'
import os, sys, time
pid = int(sys.argv[1])
seconds = float(sys.argv[2])
def run_ns():
    return sum(int(open("/proc/%d/task/%s/schedstat" % (pid, t)).read().split()[0])
               for t in os.listdir("/proc/%d/task" % pid))
def wakes():
    for line in open("/proc/%d/status" % pid):
        if line.startswith("voluntary_ctxt_switches"):
            return int(line.split()[1])
c0, w0, t0 = run_ns(), wakes(), time.monotonic()
time.sleep(seconds)
c1, w1, t1 = run_ns(), wakes(), time.monotonic()
print("%.3f %.2f" % ((c1 - c0) / 1e9 / (t1 - t0) * 100, (w1 - w0) / (t1 - t0) * 60))
PY
    ) || percent=n/a
    kill "$program" "$xvfb" 2>/dev/null || true
    wait "$program" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    figure "$label" "${percent:-n/a}" "%core" 1
    figure "Idle main-thread wake-ups" "${wakeups:-n/a}" "/min" 1
}

# `taskwick --add` with 10,000 tasks in the folder: handed to the running program, and added
# by itself when none runs; the whole process from start to exit, median of REPETITIONS.
quick_add_section() {
    build taskwick
    local label_running="Quick add, program running" label_alone="Quick add, no program running"
    if ! command -v Xvfb >/dev/null; then
        figure "$label_running" n/a ms 1000
        return
    fi
    local work display xvfb program running alone
    work="$(mktemp -d)"
    cp -r "$BUILD_DIR/stage/bin/"* "$work/"
    python3 "$ROOT/bench/make_data.py" "$work" 10000
    mkdir -p "$work/home"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/home" XDG_CONFIG_HOME="$work/home" LANG=en_US.UTF-8
    time_adds() {
        python3 - "$work/taskwick" "$REPETITIONS" <<'PY'
import statistics, subprocess, sys, time
times = []
for i in range(int(sys.argv[2])):
    start = time.monotonic()
    subprocess.run([sys.argv[1], "--add", "Quick task %d tomorrow 9am" % i], check=True, capture_output=True)
    times.append((time.monotonic() - start) * 1000)
print("%.1f" % statistics.median(times))
PY
    }
    alone="$(time_adds)" || alone=n/a
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(head -n1 "$work/display")"
    (cd "$work/home" && DISPLAY="$display" QT_QPA_PLATFORM=xcb exec "$work/taskwick") >/dev/null 2>&1 &
    program=$!
    for _ in $(seq 100); do [ -s "$work/.taskwick.address" ] && break; sleep 0.1; done
    sleep 2
    running="$(time_adds)" || running=n/a
    kill "$program" "$xvfb" 2>/dev/null || true
    wait "$program" "$xvfb" 2>/dev/null || true
    rm -rf "$work"
    figure "$label_running" "${running:-n/a}" ms 1000
    figure "$label_alone" "${alone:-n/a}" ms 1000
}

# Start-up to the main window shown and memory after start-up, beside a bare Qt Widgets
# window with the same widgets (bench/BareWindow.cpp): whole processes on their own Xvfb.
# 10,000 and 50,000 tasks are measured at the second start in their folder, as a person starts
# the program every day; the first start of 10,000, which rewrites the older date texts once, has
# its own row. The ratios compare figures of the same run. Beside them, the instructions the bare
# window and the empty folder's start run up to the event loop, in millions (callgrind).
startup_section() {
    build taskwick taskwick_bare_window taskwick_sound
    if ! command -v Xvfb >/dev/null; then
        figure "Start-up (Xvfb missing)" n/a ms -
        return
    fi
    local runs=$((REPETITIONS < 5 ? 5 : REPETITIONS))
    local out bare_ms bare_cpu bare_mb empty_ms empty_cpu empty_mb big_ms big_cpu big_mb first_ms first_cpu
    local huge_ms huge_cpu huge_mb empty_tasks big_tasks huge_tasks
    out="$(python3 "$ROOT/bench/startup.py" "$runs" "bare=$BUILD_DIR/bench/taskwick_bare_window" \
        "empty=$BUILD_DIR/stage/bin" "tasks=$BUILD_DIR/stage/bin:10000" "huge=$BUILD_DIR/stage/bin:50000")"
    read -r _ bare_ms _ _ bare_cpu bare_mb _ < <(grep '^bare ' <<<"$out")
    read -r _ empty_ms _ _ empty_cpu empty_mb empty_tasks < <(grep '^empty ' <<<"$out")
    read -r _ big_ms _ _ big_cpu big_mb big_tasks < <(grep '^tasks ' <<<"$out")
    read -r _ first_ms _ _ first_cpu _ < <(grep '^tasks-first ' <<<"$out")
    read -r _ huge_ms _ _ huge_cpu huge_mb huge_tasks < <(grep '^huge ' <<<"$out")
    startup_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
    figure "Start-up, bare Qt window" "$bare_ms" ms - "$bare_cpu"
    figure "Start-up, empty folder" "$empty_ms" ms - "$empty_cpu"
    figure "  ratio to the bare window" "$(startup_ratio "$empty_ms" "$bare_ms")" x 1.15 "$(startup_ratio "$empty_cpu" "$bare_cpu")"
    figure "Start-up, 10,000 tasks" "$big_ms" ms 500 "$big_cpu"
    figure "  ratio to the empty folder" "$(startup_ratio "$big_ms" "$empty_ms")" x 1.3 "$(startup_ratio "$big_cpu" "$empty_cpu")"
    figure "  first start (dates rewritten once)" "$first_ms" ms - "$first_cpu"
    figure "Start-up, 50,000 tasks" "$huge_ms" ms - "$huge_cpu"
    figure "  ratio to the empty folder" "$(startup_ratio "$huge_ms" "$empty_ms")" x 2 "$(startup_ratio "$huge_cpu" "$empty_cpu")"
    # The window is mapped before the stored tasks are in it (they go in as the event loop
    # begins, or once their file is read): the moment the grid was painted with them, beside.
    figure "Tasks painted, empty folder" "$empty_tasks" ms -
    figure "Tasks painted, 10,000 tasks" "$big_tasks" ms -
    figure "Tasks painted, 50,000 tasks" "$huge_tasks" ms -
    figure "Memory after start-up, bare window" "$bare_mb" MB -
    figure "Memory after start-up, empty" "$empty_mb" MB -
    figure "  ratio to the bare window" "$(startup_ratio "$empty_mb" "$bare_mb")" x -
    figure "Memory after start-up, 10,000" "$big_mb" MB 50
    figure "Memory after start-up, 50,000" "$huge_mb" MB 150
    # Beside the times, which move with the machine's load, a count that does not: the
    # instructions run up to the event loop (bench/start_instructions.py).
    if command -v valgrind >/dev/null; then
        local bare_mi empty_mi
        out="$(python3 "$ROOT/bench/start_instructions.py" "bare=$BUILD_DIR/bench/taskwick_bare_window" \
            "empty=$BUILD_DIR/stage/bin")"
        read -r _ bare_mi < <(grep '^bare ' <<<"$out")
        read -r _ empty_mi < <(grep '^empty ' <<<"$out")
        figure "Instructions to event loop, bare" "$bare_mi" M -
        figure "Instructions to event loop, empty" "$empty_mi" M -
        figure "  ratio to the bare window" "$(startup_ratio "$empty_mi" "$bare_mi")" x -
    else
        figure "Instructions (valgrind missing)" n/a M -
    fi
}

# A process killed in the middle of saving the three data files, KILL_ROUNDS times (default
# 1,000), each kill followed by the next start (tests/core/store/StoreDocumentTest.cpp; the test
# suite runs fewer): saves that had returned and were lost, files that did not load, and the
# temporary files of interrupted saves that the next start removed.
kill_section() {
    build core_tests store_writer kill_at_rename
    local rounds="${KILL_ROUNDS:-1000}" out figures
    if ! out="$(TASKWICK_KILL_ROUNDS="$rounds" "$BUILD_DIR/tests/core/core_tests" \
        --gtest_filter='KilledWhileSaving.*' 2>&1)"; then
        echo "the kill test failed:" >&2
        echo "$out" >&2
    fi
    # "kill figures: kills K, saves returned S, kills that lost a returned save L, unreadable
    # files U, saves finished but not reported F, temporary files removed at the next start T,
    # seconds X"
    figures="$(grep '^kill figures:' <<<"$out" | grep -oE '[0-9]+(\.[0-9]+)?' | tr '\n' ' ')"
    local kills saves lost unreadable unreported leftovers seconds
    read -r kills saves lost unreadable unreported leftovers seconds <<<"${figures:-}" || true
    figure "Kills in the middle of saving" "${kills:-n/a}" kills -
    figure "  saves returned before the kills" "${saves:-n/a}" saves -
    figure "  kills that lost a returned save" "${lost:-n/a}" kills 0
    figure "  data files that did not load" "${unreadable:-n/a}" files 0
    figure "  temp files removed at next start" "${leftovers:-n/a}" files -
    figure "  time for the kills and starts" "${seconds:-n/a}" s -
}

# A large iCalendar file (10,000 and 50,000 VTODOs, as another program writes them) imported
# through the real main window into the 10,000 tasks of the grid bench: the longest time the
# window went without a paint while the file was read, and from Yes on (the tasks added, saved
# and shown, their reminders started), Yes to the last row shown, peak memory.
import_section() {
    build taskwick_import_bench
    local count work xvfb="" display="" out platform
    for count in 10000 50000; do
        work="$(mktemp -d)"
        mkdir -p "$work/data" "$work/home"
        chmod 700 "$work/home"
        python3 "$ROOT/bench/make_data.py" "$work/data" 10000
        python3 - "$work/in.ics" "$count" <<'PY'
import sys
path, count = sys.argv[1], int(sys.argv[2])
with open(path, "w", newline="") as f:
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Program//EN\r\n")
    for i in range(count):
        f.write("BEGIN:VTODO\r\nUID:bench-%d@example.com\r\nDTSTAMP:20260201T120000Z\r\n"
                "SUMMARY:Imported task number %d\r\nDESCRIPTION:What another program wrote\\, "
                "with its own lines\r\nCATEGORIES:Imported %d\r\nPRIORITY:%d\r\n"
                "DUE;VALUE=DATE:2030%02d%02d\r\nSTATUS:NEEDS-ACTION\r\nX-OTHER-PROGRAM:kept\r\n"
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\n"
                "END:VALARM\r\nEND:VTODO\r\n" % (i, i, i % 20, i % 10, i % 12 + 1, i % 28 + 1))
    f.write("END:VCALENDAR\r\n")
PY
        platform=offscreen
        if command -v Xvfb >/dev/null; then
            Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>/dev/null &
            xvfb=$!
            for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
            display=":$(head -n1 "$work/display")"
            platform=xcb
        fi
        out="$(cd "$work/home" && DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/home" \
            XDG_CONFIG_HOME="$work/home" LANG=en_US.UTF-8 QT_QPA_PLATFORM="$platform" \
            timeout 900 "$BUILD_DIR/bench/taskwick_import_bench" "$work/data" "$work/in.ics" 2>"$work/log")" || {
            echo "taskwick_import_bench failed:" >&2
            cat "$work/log" >&2
        }
        [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }
        xvfb=""
        rm -rf "$work"
        local value
        value="$(sed -n 's/^read //p' <<<"$out")"
        figure "Import $count VTODOs: reading the file" "${value:-n/a}" ms -
        value="$(sed -n 's/^longest-paint-gap //p' <<<"$out")"
        figure "  longest time without a paint meanwhile" "${value:-n/a}" ms 100
        value="$(sed -n 's/^yes-to-last-row //p' <<<"$out")"
        figure "  Yes to the last row shown" "${value:-n/a}" ms "$([ "$count" = 50000 ] && echo 10000 || echo -)"
        value="$(sed -n 's/^yes-paint-gap //p' <<<"$out")"
        figure "  longest time without a paint from Yes on" "${value:-n/a}" ms 100
        value="$(sed -n 's/^peak-mb //p' <<<"$out")"
        figure "  peak memory" "${value:-n/a}" MB "$([ "$count" = 50000 ] && echo 300 || echo -)"
        value="$(sed -n 's/^start-mb //p' <<<"$out")"
        figure "  memory before, with the 10,000 tasks shown" "${value:-n/a}" MB -
        value="$(sed -n 's/^after-mb //p' <<<"$out")"
        figure "  memory after, the tasks shown" "${value:-n/a}" MB -
        value="$(sed -n 's/^undo //p' <<<"$out")"
        figure "  Undo of the import (Edit menu) to the grid shown" "${value:-n/a}" ms -
        value="$(sed -n 's/^redo //p' <<<"$out")"
        figure "  Redo of the import to the grid shown" "${value:-n/a}" ms -
        value="$(sed -n 's/^undo-redo-peak-mb //p' <<<"$out")"
        figure "  peak memory with the Undo and Redo" "${value:-n/a}" MB -
    done
}

# A CalDAV server on 127.0.0.1 with a free port, its storage in WORK: radicale (user alice,
# password s3cret, a calendar "tasks" made) or xandikos (no password; the calendar its defaults
# make). Sets SERVER_PID, SERVER_BASE (the address the program is given, calendars found from
# there) and SERVER_HOME (where more calendars are made). Stop it with: kill "$SERVER_PID".
start_caldav() { # NAME WORK
    local port
    port="$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
    SERVER_BASE="http://127.0.0.1:$port/"
    if [ "$1" = radicale ]; then
        /usr/bin/python3 -c 'from passlib.hash import apr_md5_crypt; print("alice:" + apr_md5_crypt.hash("s3cret"))' >"$2/users"
        radicale --config "" --server-hosts "127.0.0.1:$port" --storage-filesystem-folder "$2/store" \
            --auth-type htpasswd --auth-htpasswd-filename "$2/users" --auth-htpasswd-encryption md5 \
            --auth-delay 0 --rights-type owner_only >"$2/server.log" 2>&1 &
        SERVER_HOME="${SERVER_BASE}alice/"
    else
        xandikos --defaults -d "$2/data" -l 127.0.0.1 -p "$port" >"$2/server.log" 2>&1 &
        SERVER_HOME="${SERVER_BASE}user/calendars/"
    fi
    SERVER_PID=$!
    until curl -s -o /dev/null "$SERVER_BASE"; do sleep 0.05; done
    [ "$1" = radicale ] && make_calendar "${SERVER_HOME}tasks/"
    return 0
}

make_calendar() { # URL
    curl -sf -u alice:s3cret -X MKCALENDAR "$1" -H 'Content-Type: application/xml' \
        --data-binary '<?xml version="1.0"?><C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><D:set><D:prop><C:supported-calendar-component-set><C:comp name="VTODO"/></C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>' >/dev/null
}

# python3-caldav, as another client, uploads the .ics files of FOLDER into the empty calendar
# CALENDAR, one PUT each. Prints "<items> <milliseconds>".
CALDAV_UPLOAD='
import caldav, pathlib, sys, time
target = caldav.DAVClient(url=sys.argv[2], username="alice", password="s3cret").calendar(url=sys.argv[2])
items = [p.read_text() for p in sorted(pathlib.Path(sys.argv[1]).glob("*.ics"))]
start = time.monotonic()
for item in items:
    target.save_todo(item)
print(len(items), round((time.monotonic() - start) * 1000))
'

# python3-caldav uploading the items into a new calendar NAME of the server; prints its time in
# ms, or nothing when it did not upload them all.
python_upload() { # ITEMS NAME WORK TASKS
    local uploaded ms
    make_calendar "${SERVER_HOME}$2/"
    read -r uploaded ms <<<"$(/usr/bin/python3 -c "$CALDAV_UPLOAD" "$1" "${SERVER_HOME}$2/" 2>>"$3/python.log")" || true
    if [ "${uploaded:-0}" = "$4" ]; then
        echo "$ms"
    else
        echo "python3-caldav uploaded ${uploaded:-no} items: $(tail -n 3 "$3/python.log")" >&2
    fi
}

# The sync against real CalDAV servers, Radicale and Xandikos, each on 127.0.0.1 with a free port
# and a temporary storage folder, stopped by its process id. SYNC_TASKS tasks (default 1000) are
# synced into an empty calendar, then synced again with nothing changed, REPETITIONS times.
# python3-caldav uploads the same items into an empty calendar of the same server just before and
# just after the first sync; the first sync is compared with the mean of the two, so that the
# load of the machine weighs on both sides alike.
sync_section() {
    build taskwick_sync_bench
    local tasks="${SYNC_TASKS:-1000}" server name work out first median worst calendar before after python ratio
    for server in radicale xandikos; do
        name="$(tr '[:lower:]' '[:upper:]' <<<"${server:0:1}")${server:1}"
        if ! command -v "$server" >/dev/null; then
            figure "Sync ($server missing)" n/a ms -
            continue
        fi
        work="$(mktemp -d)"
        mkdir "$work/items"
        "$BUILD_DIR/bench/taskwick_sync_bench" --items "$work/items" "$tasks"
        start_caldav "$server" "$work"
        before="$(python_upload "$work/items" before "$work" "$tasks")"
        # Out of the way of the discovery, which takes the first calendar it finds.
        curl -s -o /dev/null -u alice:s3cret -X DELETE "${SERVER_HOME}before/"
        if ! out="$("$BUILD_DIR/bench/taskwick_sync_bench" "$SERVER_BASE" alice s3cret "$tasks" "$REPETITIONS" 2>&1)"; then
            echo "the sync benchmark failed against $name: $out" >&2
        fi
        # "sync figures: tasks N first F ms nochange-median M ms nochange-max X ms calendar URL"
        first="" median="" worst="" calendar="" python="" ratio=""
        read -r first median worst calendar <<<"$(sed -n 's/^sync figures: tasks [0-9]* first \([0-9]*\) ms nochange-median \([0-9]*\) ms nochange-max \([0-9]*\) ms calendar \(.*\)$/\1 \2 \3 \4/p' <<<"$out")" || true
        after="$(python_upload "$work/items" after "$work" "$tasks")"
        [ -n "$before" ] && [ -n "$after" ] && python="$(((before + after) / 2))"
        [ -n "$first" ] && [ -n "$python" ] && ratio="$(awk -v a="$first" -v b="$python" 'BEGIN { printf "%.2f", a / b }')"
        kill "$SERVER_PID"
        wait "$SERVER_PID" 2>/dev/null || true
        rm -rf "$work"
        figure "First sync of $tasks tasks ($name)" "${first:-n/a}" ms -
        figure "  python3-caldav before / after" "${before:-n/a}/${after:-n/a}" ms -
        figure "  python3-caldav, their mean" "${python:-n/a}" ms -
        figure "  first sync / python3-caldav" "${ratio:-n/a}" x 1.2
        figure "Sync with nothing changed ($name)" "${median:-n/a}" ms 100
        figure "  slowest of $REPETITIONS" "${worst:-n/a}" ms -
    done
}

# Fuzzing the loading of the three data files for FUZZ_SECONDS (default 60; an hour:
# FUZZ_SECONDS=3600 bench/run.sh fuzz_section), seeded with the default files and the test
# fixtures. One worker process at a time; it goes on after a crash, a hang or running out of
# memory, so a long run counts everything it finds, and each finding is kept in the findings
# folder. Undefined behaviour counts as a crash. Needs clang. FUZZ_BUILD_DIR is the build of the
# "fuzz" preset (default build/fuzz); FUZZ_CORPUS a folder that keeps the corpus from one run to
# the next (default a temporary one).
fuzz_section() {
    local seconds="${FUZZ_SECONDS:-60}"
    if ! command -v clang++ >/dev/null; then
        figure "Fuzzing (clang missing)" n/a runs -
        return
    fi
    local fuzz_dir="${FUZZ_BUILD_DIR:-build/fuzz}"
    case "$fuzz_dir" in /*) ;; *) fuzz_dir="$ROOT/$fuzz_dir" ;; esac
    [ -f "$fuzz_dir/CMakeCache.txt" ] || cmake --preset fuzz -S "$ROOT" -B "$fuzz_dir" >/dev/null
    cmake --build "$fuzz_dir" --target taskwick_store_fuzz -j2 >/dev/null
    local corpus="${FUZZ_CORPUS:-}" own_corpus=0
    if [ -z "$corpus" ]; then
        corpus="$(mktemp -d)"
        own_corpus=1
    fi
    mkdir -p "$corpus"
    local findings="$fuzz_dir/findings" log
    mkdir -p "$findings"
    log="$(mktemp)"
    printf '<tasklist>\r\n</tasklist>\r\n' >"$corpus/default-task"
    find "$ROOT/tests/data" -type f -name '*.qrn' -exec cp --backup=numbered -t "$corpus" {} + 2>/dev/null || true
    local before
    before="$(find "$findings" -type f | wc -l)"
    echo "fuzzing for $seconds s: the fuzzer's log is $log, findings go to $findings/" >&2
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
        "$fuzz_dir/fuzz/taskwick_store_fuzz" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
        "$corpus" >"$log" 2>&1 || true
    # The last status line: "#<executions>: cov: ... oom/timeout/crash: <o>/<t>/<c> time: ..."
    local status runs ooms timeouts crashes found
    status="$(grep -E '^#[0-9]+: cov:' "$log" | tail -n1 || true)"
    runs="$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$status")"
    read -r ooms timeouts crashes < <(sed -nE 's|.*oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+).*|\1 \2 \3|p' \
        <<<"$status") || true
    found=$(($(find "$findings" -type f | wc -l) - before))
    if ! grep -q '^INFO: exiting: ' "$log"; then
        echo "the fuzzer did not finish its run; the end of its log:" >&2
        tail -n 20 "$log" >&2
        crashes="${crashes:-n/a}"
    fi
    figure "Fuzz executions in ${seconds} s" "${runs:-n/a}" runs -
    figure "  crashes (sanitizer reports)" "${crashes:-n/a}" found 0
    figure "  hangs (over 10 s)" "${timeouts:-n/a}" found 0
    figure "  out of memory (over 2 GB)" "${ooms:-n/a}" found 0
    figure "  inputs kept in findings/" "$found" files 0
    [ "$own_corpus" = 1 ] && rm -rf "$corpus"
    rm -f "$log"
}

print_table() {
    local format='%-34s %10s %-5s %8s %8s  %s\n'
    printf "$format" "Figure (median of $REPETITIONS)" Value Unit Budget "CPU" ""
    printf "$format" "----------------------------------" "----------" "-----" "--------" "--------" ""
    local row name value unit budget cpu verdict
    for row in "${ROWS[@]}"; do
        IFS='|' read -r name value unit budget cpu <<<"$row"
        verdict=""
        if [ "$budget" != "-" ] && [ "$value" != "n/a" ]; then
            verdict="$(awk -v v="$value" -v b="$budget" 'BEGIN { print (v <= b) ? "ok" : "OVER" }')"
        fi
        printf "$format" "$name" "$value" "$unit" "$budget" "$cpu" "$verdict"
    done
    # Times are wall-clock: other work on the machine slows them down.
    printf '\nLoad average before and after measuring: %s / %s\n' "$LOAD_BEFORE" "$(cut -d' ' -f1-3 /proc/loadavg)"
}

LOAD_BEFORE="$(cut -d' ' -f1-3 /proc/loadavg)"
for section in "${SECTIONS[@]}"; do
    "$section"
done
print_table
