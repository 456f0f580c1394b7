#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Quillmere's back-up engine against cp, rsync and the floor of a walk on
# the same synthetic trees. Each row runs both sides in turn, each after the
# same set-up, and prints both medians, the ratio, the goal, whether it is met,
# the load during the row and the peak memory. Every copy the engine made is
# checked against its source (bytes, mode, modification time).
#
#   bench/run.sh [--scratch DIR] [--build DIR] [--repeat N] [--rows LIST] [--keep] [--baseline DIR]
#
# --scratch  where the trees go (default $TMPDIR or /var/tmp, /quillmere-bench);
#            it must be a real disk, not tmpfs. About 8 GiB are needed.
# --build    the build folder (default build-bench/ in the repository)
# --repeat   runs per side and row, alternating; the median is reported
#            (default 5; fewer give no measurement worth quoting)
# --rows     the rows to run, separated by commas (default all): start-up, back-up-all,
#            nothing-changed, changed, large-file, scaling, included, system-calls, runner
# --keep     keep the trees afterwards, so the next run need not make them again
# --baseline the build folder of another version (one without the totals
#            reading, say); only the runner's no-op and back-up-all rows run,
#            with this build's runner beside that one's
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/prepare.sh"

SCRATCH=${TMPDIR:-/var/tmp}/quillmere-bench
BUILD=$QM_ROOT/build-bench
REPEAT=5
KEEP=0
ROWS=all
BASELINE=
while [ $# -gt 0 ]; do
  case "$1" in
    --scratch) SCRATCH=$2; shift 2 ;;
    --build) BUILD=$2; shift 2 ;;
    --repeat) REPEAT=$2; shift 2 ;;
    --rows) ROWS=$2; shift 2 ;;
    --keep) KEEP=1; shift ;;
    --baseline) BASELINE=$(cd "$2" && pwd); shift 2 ;;
    *) sed -n '2,21p' "$0" >&2; exit 2 ;;
  esac
done
[[ $REPEAT =~ ^[1-9][0-9]*$ ]] || { echo "--repeat takes a positive count" >&2; exit 2; }

readonly SEED=20240601
readonly LARGE_FILE_BYTES=$((1024 * 1024 * 1024))
readonly CHANGED_FILES=1000
STARTUP_S=0  # the engine's start-up and shutdown, from the one-file run

build_tools() {
  cmake -S "$QM_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target qm_bench_tree qm_bench_timed qm_bench_floor quillmere_bench \
    >/dev/null
  TREE_TOOL=$BUILD/bench/qm_bench_tree
  TIMED=$BUILD/bench/qm_bench_timed
  FLOOR=$BUILD/bench/qm_bench_floor
  ENGINE=$BUILD/bench/quillmere_bench
}

prepare_scratch() {
  mkdir -p "$SCRATCH"
  SCRATCH=$(cd "$SCRATCH" && pwd)
  case "$SCRATCH/" in
    "$QM_ROOT"/*) echo "The scratch folder must lie outside the repository: $SCRATCH" >&2; exit 2 ;;
  esac
  local fstype
  fstype=$(findmnt -n -o FSTYPE -T "$SCRATCH" 2>/dev/null || stat -f -c %T "$SCRATCH")
  if [ "$fstype" = tmpfs ] || [ "$fstype" = ramfs ]; then
    echo "$SCRATCH is on $fstype, which would time memory, not a disk: pick another with --scratch" >&2
    exit 2
  fi
  FSTYPE=$fstype
  # Every run logs its report and records the target it holds: into the scratch
  # folder, never into the user's own state and runtime folders.
  mkdir -p "$SCRATCH/state" && mkdir -p -m 700 "$SCRATCH/runtime"
  export XDG_STATE_HOME=$SCRATCH/state XDG_RUNTIME_DIR=$SCRATCH/runtime
}

# make_tree NAME FILES FOLDERS: the tree $SCRATCH/NAME, made again only when its
# parameters changed.
make_tree() {
  local name=$1 files=$2 folders=$3 stamp="$SCRATCH/$1.made"
  local want="tree $files $folders $SEED"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    rm -rf "${SCRATCH:?}/$name" "$stamp"
    "$TREE_TOOL" tree "$SCRATCH/$name" "$files" "$folders" "$SEED" >/dev/null
    echo "$want" >"$stamp"
  fi
}

make_large_file() {
  local stamp="$SCRATCH/large.made" want="file $LARGE_FILE_BYTES $SEED"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    rm -rf "$SCRATCH/large" "$stamp"
    mkdir -p "$SCRATCH/large"
    "$TREE_TOOL" file "$SCRATCH/large/large.bin" "$LARGE_FILE_BYTES" "$SEED" >/dev/null
    echo "$want" >"$stamp"
  fi
}

# A folder with one file, for the engine's start-up and shutdown.
make_one_file_tree() {
  rm -rf "$SCRATCH/one"
  mkdir -p "$SCRATCH/one/d0000"
  cp -p "$SCRATCH/small/d0000/f000000.dat" "$SCRATCH/one/d0000/"
}

# A copy that rsync and the engine both see as up to date: cp -a keeps the
# times of files and folders, so rsync finds nothing to do.
make_mirror() {
  local source=$1 mirror=$2
  if [ ! -d "$mirror" ] || [ -n "$(rsync -ai --dry-run "$source/" "$mirror/" | head -1)" ]; then
    rm -rf "$mirror"
    cp -a "$source" "$mirror"
  fi
}

empty_target() {
  rm -rf "$1"
  mkdir "$1"
}

# Both sides start alike: the data they read in the page cache, earlier writes
# on the disk.
settle() {
  "$TREE_TOOL" warm "$@"
  sync
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { sort -g | tail -1; }
# A results file holds a line a run: its seconds, its peak memory in KiB, its exit status.
median_seconds() { cut -d' ' -f1 "$1" | median; }
peak_kib() { cut -d' ' -f2 "$1" | largest; }
load() { cut -d' ' -f1 /proc/loadavg; }

# timed RESULTS COMMAND...: one measurement appended to RESULTS; a failed
# command ends the benchmark with its output.
timed() {
  local results=$1 log="$SCRATCH/last-run.log"
  shift
  if ! "$TIMED" "$SCRATCH/last-run.time" "$@" >"$log" 2>&1; then
    echo "Failed: $*" >&2
    cat "$log" >&2
    exit 1
  fi
  cat "$SCRATCH/last-run.time" >>"$results"
}

# check_same SOURCE COPY: the engine's copy holds every file with its bytes,
# mode and time; a difference ends the benchmark.
check_same() {
  local said
  if said=$("$TREE_TOOL" same "$1" "$2"); then
    echo "  check: $said"
  else
    echo "  FAULT: the engine's copy differs from its source:" >&2
    echo "$said" >&2
    exit 1
  fi
}

# compare [--inner] TITLE GOAL TOOL-LABEL SETUP-FUNCTION SETUP-ARGS -- TOOL-COMMAND -- ENGINE-ARGS
# Runs both sides REPEAT times, alternating, each after the same setup, and
# prints one row of the table. The "inner" ratio takes the engine's start-up
# and shutdown (the one-file run) off its time; --inner judges the goal by it,
# for a tool that has no start-up to speak of.
compare() {
  local judge=whole
  [ "$1" = --inner ] && { judge=inner; shift; }
  local title=$1 goal=$2 label=$3 setup=$4 setup_args=() tool=() engine=()
  shift 4
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool+=("$1"); shift; done
  shift
  engine=("$@")
  local tool_results="$SCRATCH/tool.results" engine_results="$SCRATCH/engine.results" i
  local load_before load_after engine_says=""
  : >"$tool_results"
  : >"$engine_results"
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    "$setup" "${setup_args[@]}"
    timed "$tool_results" "${tool[@]}"
    "$setup" "${setup_args[@]}"
    timed "$engine_results" "$ENGINE" "${engine[@]}"
    [ "$i" -eq 1 ] && engine_says=$(grep '^engine:' "$SCRATCH/last-run.log" || true)
  done
  load_after=$(load)
  local tool_s engine_s tool_kib engine_kib
  tool_s=$(median_seconds "$tool_results")
  engine_s=$(median_seconds "$engine_results")
  tool_kib=$(peak_kib "$tool_results")
  engine_kib=$(peak_kib "$engine_results")
  awk -v title="$title" -v label="$label" -v goal="$goal" -v ts="$tool_s" -v es="$engine_s" \
      -v up="$STARTUP_S" -v judge="$judge" -v tk="$tool_kib" -v ek="$engine_kib" \
      -v load="$load_before-$load_after" 'BEGIN {
    ratio = ts > 0 ? es / ts : 0
    inner = ts > 0 ? (es - up) / ts : 0
    judged = judge == "inner" ? inner : ratio
    met = goal == "-" ? "" : (judged <= goal + 0 ? "met" : "missed")
    printf "%-46s %-17s %7.3f %7.3f %5.2f %5.2f%s %-6s %-6s %-9s %6.1f %6.1f\n", title, label, ts,
           es, ratio, inner, (judge == "inner" ? "*" : " "), (goal == "-" ? "" : "<= " goal), met,
           load, tk / 1024, ek / 1024
  }'
  [ -n "$engine_says" ] && printf '  %s\n' "$engine_says"
  return 0
}

# The back-up into an empty target: the target goes between runs, nothing else.
fresh_target() {
  empty_target "$2"
  settle "$1"
}

up_to_date_target() {
  settle "$1" "$2"
}

# Some files of an up-to-date target made out of date before each run.
changed_target() {
  "$TREE_TOOL" stale "$2" "$CHANGED_FILES" >/dev/null
  settle "$1" "$2"
}

print_header() {
  echo "Quillmere back-up engine against cp, rsync and the floor of a walk"
  echo "(median of $REPEAT alternating runs per side; ratio = engine / tool; inner = the engine"
  echo " without its start-up and shutdown, the one-file run; * = goal judged on inner; load ="
  echo " 1-minute load average before-after the row; MiB = peak resident memory)"
  echo "scratch: $SCRATCH ($FSTYPE), $(nproc) CPUs, $(uname -sr), $(cp --version | head -1), $(rsync --version | awk 'NR == 1 { print $1, $3 }')"
  [ "$REPEAT" -lt 5 ] && echo "(fewer than 5 runs per side: a quick look, not a measurement)"
  echo
  printf "%-46s %-17s %7s %7s %5s %5s  %-6s %-6s %-9s %6s %6s\n" run "compared with" "tool s" \
         "eng. s" ratio inner goal met load "tool" "engine"
}

# The engine's fixed cost: start-up, one file looked at, the flush, shutdown.
row_start_up() {
  local results="$SCRATCH/startup.results" i load_before
  make_one_file_tree
  make_mirror "$SCRATCH/one" "$SCRATCH/one-mirror"
  : >"$results"
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    up_to_date_target "$SCRATCH/one" "$SCRATCH/one-mirror"
    timed "$results" "$ENGINE" backup-modified "$SCRATCH/one" "$SCRATCH/one-mirror"
  done
  STARTUP_S=$(median_seconds "$results")
  printf "%-46s %-17s %7s %7.3f %5s %5s  %-6s %-6s %-9s %6s %6.1f\n" \
    "start-up and shutdown: one file, nothing to do" "" "" "$STARTUP_S" "" "" "" "" \
    "$load_before-$(load)" "" "$(peak_kib "$results" | awk '{ print $1 / 1024 }')"
}

rows_back_up_all() {
  local small=$SCRATCH/small src=$SCRATCH/tree target=$SCRATCH/target
  # The engine ends every copying run with a flush of the target disk (syncfs),
  # which its times include: against cp, the same work is cp and a sync.
  compare "back up all, empty target (10,000)" 0.95 "cp -a && sync" fresh_target "$small" \
    "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$small" "$target" \
    -- backup-all "$small" "$target"
  check_same "$small" "$target"
  compare "back up all, empty target (100,000)" 0.95 "cp -a && sync" fresh_target "$src" \
    "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$src" "$target" \
    -- backup-all "$src" "$target"
  check_same "$src" "$target"
  compare "back up all, empty target (100,000)" - "cp -a (no flush)" fresh_target "$src" \
    "$target" -- cp -a "$src/." "$target" -- backup-all "$src" "$target"
}

rows_nothing_to_do() {
  local src=$SCRATCH/tree mirror=$SCRATCH/tree-mirror
  compare "back up new and modified, nothing changed" 0.65 "rsync -a" up_to_date_target \
    "$src" "$mirror" -- rsync -a "$src/" "$mirror/" -- backup-modified "$src" "$mirror"
  compare --inner "back up new and modified, nothing changed" 1.0 "floor" up_to_date_target \
    "$src" "$mirror" -- "$FLOOR" "$src" "$mirror" -- backup-modified "$src" "$mirror"
  compare "check backup state, nothing changed" 1.0 "rsync -a --dry-run" up_to_date_target \
    "$src" "$mirror" -- rsync -a --dry-run "$src/" "$mirror/" -- check-state "$src" "$mirror"
  check_same "$src" "$mirror"
}

rows_changed() {
  local src=$SCRATCH/tree mirror=$SCRATCH/tree-mirror
  compare "back up new and modified, 1,000 changed" 0.7 "rsync -a" changed_target "$src" \
    "$mirror" -- rsync -a "$src/" "$mirror/" -- backup-modified "$src" "$mirror"
  check_same "$src" "$mirror"
}

rows_large_file() {
  local large=$SCRATCH/large target=$SCRATCH/target
  # The engine's time includes the flush of the whole gigabyte: the goal is
  # judged against cp and a sync, the same work; cp alone is shown beside it.
  compare "back up one 1 GiB file" - "cp (no flush)" fresh_target "$large" "$target" \
    -- cp "$large/large.bin" "$target/" -- backup-all "$large" "$target"
  check_same "$large" "$target"
  compare "back up one 1 GiB file" 1.05 "cp && sync" fresh_target "$large" "$target" \
    -- sh -c 'cp "$1" "$2/" && sync' sh "$large/large.bin" "$target" \
    -- backup-all "$large" "$target"
  check_same "$large" "$target"
}

# The run with nothing to do at three sizes: the time per file (start-up taken
# off) should not grow with the tree, nor the peak memory.
rows_scaling() {
  local names=(small tree big) files=(10000 100000 300000) i k load_before
  load_before=$(load)
  for k in 0 1 2; do : >"$SCRATCH/scale-$k.results"; done
  for ((i = 1; i <= REPEAT; i++)); do
    for k in 0 1 2; do
      up_to_date_target "$SCRATCH/${names[k]}" "$SCRATCH/${names[k]}-mirror"
      timed "$SCRATCH/scale-$k.results" "$ENGINE" backup-modified "$SCRATCH/${names[k]}" \
        "$SCRATCH/${names[k]}-mirror"
    done
  done
  local summary="" seconds kib
  for k in 0 1 2; do
    seconds=$(median_seconds "$SCRATCH/scale-$k.results")
    kib=$(peak_kib "$SCRATCH/scale-$k.results")
    summary+="${files[k]} $seconds $kib "
  done
  awk -v s="$summary" -v up="$STARTUP_S" -v load="$load_before-$(load)" 'BEGIN {
    n = split(s, v, " ")
    for (k = 0; k < 3; k++) {
      files[k] = v[3 * k + 1]; secs[k] = v[3 * k + 2]; mib[k] = v[3 * k + 3] / 1024
      us[k] = (secs[k] - up) / files[k] * 1e6
      printf "%-46s %-17s %7s %7.3f %5s %5s  %-6s %-6s %-9s %6s %6.1f\n",
             sprintf("nothing to do, %d files: %.2f us per file", files[k], us[k]), "", "", secs[k],
             "", "", "", "", load, "", mib[k]
    }
    # Linear: the time per file at 300,000 within a fifth of that at 100,000
    # (at 10,000 the start-up weighs too much to tell). Flat: the peak memory
    # grows by less than 2 MiB from 10,000 to 300,000 files.
    linear = us[2] <= us[1] * 1.2
    flat = mib[2] - mib[0] < 2
    printf "%-46s %-17s %7s %7s %5s %5s  %-6s %-6s\n", "nothing to do, 10k to 300k: linear", "",
           "", "", "", "", "", linear ? "met" : "missed"
    printf "%-46s %-17s %7s %7s %5s %5s  %-6s %-6s   (%+.1f MiB)\n",
           "nothing to do, 10k to 300k: memory flat", "", "", "", "", "", "", flat ? "met" : "missed",
           mib[2] - mib[0]
  }'
}

# make_flat_tree NAME FOLDERS: FOLDERS folders side by side, one small file in
# each, and its mirror; the bench includes every top-level folder, so the walk
# asks the rule of included folders once per folder against FOLDERS of them.
make_flat_tree() {
  local name=$1 folders=$2 stamp="$SCRATCH/$1.made" want="flat $2"
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    rm -rf "${SCRATCH:?}/$name" "${SCRATCH:?}/$name-mirror" "$stamp"
    mkdir -p "$SCRATCH/$name"
    (cd "$SCRATCH/$name" && seq -f 'd%06g' 1 "$folders" | xargs mkdir &&
      seq -f 'd%06g/f.dat' 1 "$folders" | xargs touch)
    make_mirror "$SCRATCH/$name" "$SCRATCH/$name-mirror"
    echo "$want" >"$stamp"
  fi
}

# Check backup state over 10,000 and 20,000 included folders, alternating:
# linear in folders means about twice the time for twice the folders.
rows_included() {
  local counts=(10000 20000) k i load_before
  for k in 0 1; do
    make_flat_tree "flat-${counts[k]}" "${counts[k]}"
    : >"$SCRATCH/included-$k.results"
  done
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    for k in 0 1; do
      up_to_date_target "$SCRATCH/flat-${counts[k]}" "$SCRATCH/flat-${counts[k]}-mirror"
      timed "$SCRATCH/included-$k.results" "$ENGINE" check-state "$SCRATCH/flat-${counts[k]}" \
        "$SCRATCH/flat-${counts[k]}-mirror"
    done
  done
  local small large
  small=$(median_seconds "$SCRATCH/included-0.results")
  large=$(median_seconds "$SCRATCH/included-1.results")
  awk -v a="$small" -v b="$large" -v load="$load_before-$(load)" 'BEGIN {
    printf "%-46s %-17s %7.3f %7.3f %5.2f %5s  %-6s %-6s %-9s\n",
           "check backup state, 20,000 included folders", "10,000 folders", a, b, b / a, "",
           "2.3", b / a <= 2.3 ? "met" : "missed", load
  }'
}

# syscalls_per_file LABEL FILES SETUP-FUNCTION SETUP-ARGS -- COMMAND...: the
# system calls of one run (strace -c, threads and children included) per file,
# each call that comes at least once per 100 files, then the total.
syscalls_per_file() {
  local label=$1 files=$2 setup=$3 setup_args=()
  shift 3
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  "$setup" "${setup_args[@]}"
  strace -f -c -o "$SCRATCH/strace.txt" "$@" >/dev/null 2>&1 || true
  awk -v label="$label" -v files="$files" '
    $1 ~ /^[0-9.]+$/ && $NF != "total" { calls[$NF] = $4; order[++count] = $NF }
    $NF == "total" { total = $4 }
    END {
      line = sprintf("  %-22s %6.2f per file:", label, total / files)
      for (i = 1; i <= count; i++)
        if (calls[order[i]] / files >= 0.01)
          line = line sprintf(" %s %.2f", order[i], calls[order[i]] / files)
      print line
    }' "$SCRATCH/strace.txt"
}

rows_system_calls() {
  command -v strace >/dev/null || { echo "(strace is not installed: no system-call counts)"; return 0; }
  local small=$SCRATCH/small target=$SCRATCH/target mirror=$SCRATCH/small-mirror
  echo
  echo "system calls per file (strace -c, 10,000 files; futex, poll and sched_yield are the other threads waiting):"
  syscalls_per_file "engine, back up all" 10000 fresh_target "$small" "$target" \
    -- "$ENGINE" backup-all "$small" "$target"
  syscalls_per_file "cp -a" 10000 fresh_target "$small" "$target" -- cp -a "$small/." "$target"
  syscalls_per_file "engine, nothing to do" 10000 up_to_date_target "$small" "$mirror" \
    -- "$ENGINE" backup-modified "$small" "$mirror"
  syscalls_per_file "rsync -a, nothing" 10000 up_to_date_target "$small" "$mirror" \
    -- rsync -a "$small/" "$mirror/"
  syscalls_per_file "floor" 10000 up_to_date_target "$small" "$mirror" -- "$FLOOR" "$small" "$mirror"
}

# --- The runner, quillmere-cli, beside the window-driven engine ---------------

build_runner() {
  cmake --build "$BUILD" --target quillmere-cli >/dev/null
  RUNNER=$BUILD/app/cli/quillmere-cli
}

# runner_setup SOURCE TARGET: a setup file like the one the window-driven engine
# runs on (every subfolder of the source included with all its levels, detailed
# reports suppressed), at $SCRATCH/runner.qmb.
runner_setup() {
  local source=$1 target=$2 names=()
  mapfile -t names < <(find "$source" -mindepth 1 -maxdepth 1 -type d -printf '%f\n')
  {
    printf '%s/\r\n%s/\r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n\r\n %d \r\n' \
      "$source" "$target" "${#names[@]}"
    [ ${#names[@]} -eq 0 ] || printf '%s\r\n' "${names[@]}"
    printf '\r\n'
  } >"$SCRATCH/runner.qmb"
}

# compare_runner TITLE GOAL TOOL-LABEL SETUP-FUNCTION SETUP-ARGS -- TOOL-COMMAND -- OPERATION SOURCE TARGET
# Runs the tool, the window-driven engine and the runner REPEAT times each,
# alternating, after the same setup, and prints one row: the three median times,
# the runner against the tool and its goal, and the runner's peak memory.
compare_runner() {
  local title=$1 goal=$2 label=$3 setup=$4 setup_args=() tool=()
  shift 4
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool+=("$1"); shift; done
  shift
  local operation=$1 source=$2 target=$3 i runner_says=""
  runner_setup "$source" "$target"
  local runner=("$RUNNER" --setup "$SCRATCH/runner.qmb" --summary-only "$operation")
  local tool_results="$SCRATCH/tool.results" engine_results="$SCRATCH/engine.results"
  local runner_results="$SCRATCH/runner.results"
  : >"$tool_results"
  : >"$engine_results"
  : >"$runner_results"
  for ((i = 1; i <= REPEAT; i++)); do
    "$setup" "${setup_args[@]}"
    timed "$tool_results" "${tool[@]}"
    "$setup" "${setup_args[@]}"
    timed "$engine_results" "$ENGINE" "$operation" "$source" "$target"
    "$setup" "${setup_args[@]}"
    timed "$runner_results" "${runner[@]}"
    [ "$i" -eq 1 ] && runner_says=$(grep -E '^Number of (files|non-empty|modified)' "$SCRATCH/last-run.log" | paste -sd ';' || true)
  done
  local tool_s engine_s runner_s runner_kib
  tool_s=$(median_seconds "$tool_results")
  engine_s=$(median_seconds "$engine_results")
  runner_s=$(median_seconds "$runner_results")
  runner_kib=$(peak_kib "$runner_results")
  awk -v title="$title" -v label="$label" -v goal="$goal" -v ts="$tool_s" -v es="$engine_s" \
      -v rs="$runner_s" -v rk="$runner_kib" 'BEGIN {
    ratio = ts > 0 ? rs / ts : 0
    printf "%-50s %-14s %8.3f %8.3f %8.3f %6.2f  <= %-4.2f %-4s %9.1f\n", title, label, ts, es, rs,
           ratio, goal, (ratio <= goal ? "yes" : "NO"), rk / 1024
  }'
  [ -n "$runner_says" ] && printf '  runner: %s\n' "$runner_says"
  return 0
}

print_runner_header() {
  echo
  echo "quillmere-cli beside the window-driven engine, same trees and tools (median of $REPEAT runs each)"
  printf "%-50s %-14s %8s %8s %8s %6s  %-7s %-4s %9s\n" run "compared with" "tool s" "engine s" \
         "runner s" ratio goal met "run. MiB"
}

runner_rows() {
  local src=$SCRATCH/tree target=$SCRATCH/target
  build_runner
  print_runner_header
  # The runner ends a copying run with the flush, as the engine does: against cp, a sync too.
  compare_runner "back up all files into an empty target (10,000)" 1.1 "cp -a && sync" \
    fresh_target "$SCRATCH/small" "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh \
    "$SCRATCH/small" "$target" -- backup-all "$SCRATCH/small" "$target"
  compare_runner "back up all files into an empty target (100,000)" 1.1 "cp -a && sync" \
    fresh_target "$src" "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$src" "$target" -- \
    backup-all "$src" "$target"
  check_same "$src" "$target"
  compare_runner "back up new and modified, nothing changed" 1.0 "rsync -a" up_to_date_target \
    "$src" "$SCRATCH/tree-mirror" -- rsync -a "$src/" "$SCRATCH/tree-mirror/" -- \
    backup-modified "$src" "$SCRATCH/tree-mirror"
  rm -f "$SCRATCH/runner.qmb" "$SCRATCH/runner.results"
}

# wanted ROW...: whether --rows asks for one of the rows.
wanted() {
  local row
  [ "$ROWS" = all ] && return 0
  for row in "$@"; do
    case ",$ROWS," in *",$row,"*) return 0 ;; esac
  done
  return 1
}

# --- This build's runner beside another build's (--baseline) ---------------

# compare_builds TITLE SETUP-FUNCTION SETUP-ARGS -- OPERATION SOURCE TARGET
# Runs the baseline's runner and this build's REPEAT times each, alternating,
# after the same setup, and prints their medians and this build's against the
# baseline's.
compare_builds() {
  local title=$1 setup=$2 setup_args=()
  shift 2
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  local operation=$1 source=$2 target=$3 i
  runner_setup "$source" "$target"
  local base_results="$SCRATCH/base.results" runner_results="$SCRATCH/runner.results"
  : >"$base_results"
  : >"$runner_results"
  for ((i = 1; i <= REPEAT; i++)); do
    "$setup" "${setup_args[@]}"
    timed "$base_results" "$BASELINE/app/cli/quillmere-cli" --setup "$SCRATCH/runner.qmb" \
      --summary-only "$operation"
    "$setup" "${setup_args[@]}"
    timed "$runner_results" "$RUNNER" --setup "$SCRATCH/runner.qmb" --summary-only "$operation"
  done
  awk -v title="$title" -v bs="$(median_seconds "$base_results")" \
      -v rs="$(median_seconds "$runner_results")" -v load="$(load)" 'BEGIN {
    ratio = bs > 0 ? rs / bs : 0
    printf "%-52s %9.3f %9.3f %6.2f %6s\n", title, bs, rs, ratio, load
  }'
}

baseline_rows() {
  local target=$SCRATCH/target
  build_runner
  echo
  echo "quillmere-cli of this build beside that of $BASELINE (median of $REPEAT runs each)"
  printf "%-52s %9s %9s %6s %6s\n" run "base s" "this s" ratio load
  compare_builds "back up all files into an empty target (10,000)" fresh_target \
    "$SCRATCH/small" "$target" -- backup-all "$SCRATCH/small" "$target"
  compare_builds "back up all files into an empty target (100,000)" fresh_target \
    "$SCRATCH/tree" "$target" -- backup-all "$SCRATCH/tree" "$target"
  compare_builds "back up all files: one file of 1 GiB" fresh_target \
    "$SCRATCH/large" "$target" -- backup-all "$SCRATCH/large" "$target"
  compare_builds "back up new and modified, nothing changed (100,000)" up_to_date_target \
    "$SCRATCH/tree" "$SCRATCH/tree-mirror" -- backup-modified "$SCRATCH/tree" "$SCRATCH/tree-mirror"
  rm -rf "$target" "$SCRATCH/runner.qmb" "$SCRATCH"/*.results "$SCRATCH"/last-run.* \
    "$SCRATCH/state" "$SCRATCH/runtime"
}

main() {
  build_tools
  if [ -n "$BASELINE" ]; then
    prepare_scratch
    make_tree small 10000 500
    make_tree tree 100000 5000
    make_large_file
    make_mirror "$SCRATCH/tree" "$SCRATCH/tree-mirror"
    baseline_rows
    return
  fi
  prepare_scratch
  make_tree small 10000 500
  wanted back-up-all nothing-changed changed scaling system-calls runner &&
    make_tree tree 100000 5000
  wanted scaling && make_tree big 300000 15000
  wanted large-file && make_large_file
  make_mirror "$SCRATCH/small" "$SCRATCH/small-mirror"
  wanted nothing-changed changed scaling system-calls runner &&
    make_mirror "$SCRATCH/tree" "$SCRATCH/tree-mirror"
  wanted scaling && make_mirror "$SCRATCH/big" "$SCRATCH/big-mirror"
  print_header
  # Every row's inner ratio takes the start-up off: it is always measured.
  row_start_up
  wanted back-up-all && rows_back_up_all
  wanted nothing-changed && rows_nothing_to_do
  wanted changed && rows_changed
  wanted large-file && rows_large_file
  wanted scaling && rows_scaling
  wanted included && rows_included
  wanted system-calls && rows_system_calls
  wanted runner && runner_rows
  rm -rf "$SCRATCH/target" "$SCRATCH"/*.results "$SCRATCH"/last-run.* "$SCRATCH/strace.txt" \
    "$SCRATCH/state" "$SCRATCH/runtime"
  if [ "$KEEP" -eq 0 ]; then
    rm -rf "$SCRATCH"/{small,tree,big,large,one,flat-10000,flat-20000}{,-mirror} "$SCRATCH"/*.made
    rmdir "$SCRATCH" 2>/dev/null || true
  fi
}

main
