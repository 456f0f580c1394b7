#!/usr/bin/env bash
# Times Quillmere's back-up engine against cp and rsync on the same synthetic
# trees and prints each side's median time, the ratio, the peak memory and
# whether each goal is met.
#
#   bench/run.sh [--scratch DIR] [--build DIR] [--repeat N] [--keep]
#
# --scratch  where the trees go (default $TMPDIR or /var/tmp, /quillmere-bench);
#            it must be a real disk, not tmpfs. About 4 GiB are needed.
# --build    the build folder (default build-bench/ in the repository)
# --repeat   measurements per side and run, the median is reported (default 3)
# --keep     keep the trees afterwards, so the next run need not make them again
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/prepare.sh"

SCRATCH=${TMPDIR:-/var/tmp}/quillmere-bench
BUILD=$QM_ROOT/build-bench
REPEAT=3
KEEP=0
while [ $# -gt 0 ]; do
  case "$1" in
    --scratch) SCRATCH=$2; shift 2 ;;
    --build) BUILD=$2; shift 2 ;;
    --repeat) REPEAT=$2; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
done
[[ $REPEAT =~ ^[1-9][0-9]*$ ]] || { echo "--repeat takes a positive count" >&2; exit 2; }

readonly SEED=20240601
readonly LARGE_FILE_BYTES=$((1024 * 1024 * 1024))

build_tools() {
  cmake -S "$QM_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target qm_bench_tree qm_bench_timed quillmere_bench >/dev/null
  TREE_TOOL=$BUILD/bench/qm_bench_tree
  TIMED=$BUILD/bench/qm_bench_timed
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

# compare TITLE GOAL TOOL-LABEL SETUP-FUNCTION SETUP-ARGS -- TOOL-COMMAND -- ENGINE-ARGS
# Runs both sides REPEAT times, alternating, each after the same setup, and
# prints one row of the table.
compare() {
  local title=$1 goal=$2 label=$3 setup=$4 setup_args=() tool=() engine=()
  shift 4
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool+=("$1"); shift; done
  shift
  engine=("$@")
  local tool_results="$SCRATCH/tool.results" engine_results="$SCRATCH/engine.results" i
  : >"$tool_results"
  : >"$engine_results"
  for ((i = 1; i <= REPEAT; i++)); do
    "$setup" "${setup_args[@]}"
    timed "$tool_results" "${tool[@]}"
    "$setup" "${setup_args[@]}"
    timed "$engine_results" "$ENGINE" "${engine[@]}"
    [ "$i" -eq 1 ] && ENGINE_SAYS=$(grep '^engine:' "$SCRATCH/last-run.log" || true)
  done
  local tool_s engine_s tool_kib engine_kib
  tool_s=$(cut -d' ' -f1 "$tool_results" | median)
  engine_s=$(cut -d' ' -f1 "$engine_results" | median)
  tool_kib=$(cut -d' ' -f2 "$tool_results" | largest)
  engine_kib=$(cut -d' ' -f2 "$engine_results" | largest)
  awk -v title="$title" -v label="$label" -v goal="$goal" -v ts="$tool_s" -v es="$engine_s" \
      -v tk="$tool_kib" -v ek="$engine_kib" 'BEGIN {
    ratio = ts > 0 ? es / ts : 0
    printf "%-50s %-20s %8.3f %8.3f %6.2f  <= %-4.2f %-4s %9.1f %9.1f\n", title, label, ts, es,
           ratio, goal, (ratio <= goal ? "yes" : "NO"), tk / 1024, ek / 1024
  }'
  echo "${title%% (*}|$engine_kib" >>"$SCRATCH/peaks"
  [ -n "$ENGINE_SAYS" ] && printf '  %s\n' "$ENGINE_SAYS"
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

# syscalls_per_file LABEL FILES SETUP-FUNCTION SETUP-ARGS -- COMMAND...: the
# system calls one run makes (strace -c, children included) per file copied.
syscalls_per_file() {
  local label=$1 files=$2 setup=$3 setup_args=()
  shift 3
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  "$setup" "${setup_args[@]}"
  strace -f -c -o "$SCRATCH/strace.txt" "$@" >/dev/null 2>&1 || true
  awk -v label="$label" -v files="$files" '$NF == "total" { calls = $(NF - 2) } END {
    printf "  %-24s %8.1f system calls per file\n", label, calls / files }' "$SCRATCH/strace.txt"
}

check_copy() {
  if diff -rq "$1" "$2" >/dev/null; then
    echo "  check: the engine's copy of $(basename "$1") equals its source"
  else
    echo "  FAULT: the engine's copy of $(basename "$1") differs from its source:" >&2
    diff -rq "$1" "$2" | head -5 >&2
  fi
}

print_header() {
  echo "Quillmere back-up engine against cp and rsync (median of $REPEAT runs each; peak = max RSS)"
  echo "scratch: $SCRATCH ($FSTYPE), $(nproc) CPUs, $(uname -sr), $(cp --version | head -1), $(rsync --version | awk 'NR == 1 { print $1, $3 }')"
  echo
  printf "%-50s %-20s %8s %8s %6s  %-7s %-4s %9s %9s\n" run "compared with" "tool s" "engine s" \
         ratio goal met "tool MiB" "eng. MiB"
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
# the runner against the tool and its goal, and the runner's peak memory. The
# runner's logs and its record of the target it holds go to the scratch folder,
# not to the user's.
compare_runner() {
  local title=$1 goal=$2 label=$3 setup=$4 setup_args=() tool=()
  shift 4
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool+=("$1"); shift; done
  shift
  local operation=$1 source=$2 target=$3 i
  runner_setup "$source" "$target"
  mkdir -p -m 700 "$SCRATCH/runner-runtime"
  local runner=(env XDG_STATE_HOME="$SCRATCH/runner-state" XDG_RUNTIME_DIR="$SCRATCH/runner-runtime"
                "$RUNNER" --setup "$SCRATCH/runner.qmb" --summary-only "$operation")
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
    [ "$i" -eq 1 ] && RUNNER_SAYS=$(grep -E '^Number of (files|non-empty|modified)' "$SCRATCH/last-run.log" | paste -sd ';' || true)
  done
  local tool_s engine_s runner_s runner_kib
  tool_s=$(cut -d' ' -f1 "$tool_results" | median)
  engine_s=$(cut -d' ' -f1 "$engine_results" | median)
  runner_s=$(cut -d' ' -f1 "$runner_results" | median)
  runner_kib=$(cut -d' ' -f2 "$runner_results" | largest)
  awk -v title="$title" -v label="$label" -v goal="$goal" -v ts="$tool_s" -v es="$engine_s" \
      -v rs="$runner_s" -v rk="$runner_kib" 'BEGIN {
    ratio = ts > 0 ? rs / ts : 0
    printf "%-50s %-12s %8.3f %8.3f %8.3f %6.2f  <= %-4.2f %-4s %9.1f\n", title, label, ts, es, rs,
           ratio, goal, (ratio <= goal ? "yes" : "NO"), rk / 1024
  }'
  [ -n "$RUNNER_SAYS" ] && printf '  runner: %s\n' "$RUNNER_SAYS"
  return 0
}

print_runner_header() {
  echo
  echo "quillmere-cli beside the window-driven engine, same trees and tools (median of $REPEAT runs each)"
  printf "%-50s %-12s %8s %8s %8s %6s  %-7s %-4s %9s\n" run "compared with" "tool s" "engine s" \
         "runner s" ratio goal met "run. MiB"
}

runner_rows() {
  local src=$SCRATCH/tree target=$SCRATCH/target
  build_runner
  print_runner_header
  compare_runner "back up all files into an empty target (10,000)" 1.1 "cp -a" fresh_target \
    "$SCRATCH/small" "$target" -- cp -a "$SCRATCH/small/." "$target" -- \
    backup-all "$SCRATCH/small" "$target"
  compare_runner "back up all files into an empty target (100,000)" 1.1 "cp -a" fresh_target \
    "$src" "$target" -- cp -a "$src/." "$target" -- backup-all "$src" "$target"
  if diff -rq "$src" "$target" >/dev/null; then
    echo "  check: the runner's copy of $(basename "$src") equals its source"
  else
    echo "  FAULT: the runner's copy of $(basename "$src") differs from its source" >&2
  fi
  compare_runner "back up new and modified, nothing changed" 1.0 "rsync -a" up_to_date_target \
    "$src" "$SCRATCH/mirror" -- rsync -a "$src/" "$SCRATCH/mirror/" -- \
    backup-modified "$src" "$SCRATCH/mirror"
  rm -rf "$SCRATCH/runner-state" "$SCRATCH/runner-runtime" "$SCRATCH/runner.qmb" \
    "$SCRATCH"/runner.results
}

main() {
  build_tools
  prepare_scratch
  make_tree small 10000 500
  make_tree tree 100000 5000
  make_large_file
  make_mirror "$SCRATCH/tree" "$SCRATCH/mirror"
  local src=$SCRATCH/tree target=$SCRATCH/target
  : >"$SCRATCH/peaks"
  print_header
  compare "back up all files into an empty target (10,000)" 1.1 "cp -a" fresh_target \
    "$SCRATCH/small" "$target" -- cp -a "$SCRATCH/small/." "$target" -- \
    backup-all "$SCRATCH/small" "$target"
  compare "back up all files into an empty target (100,000)" 1.1 "cp -a" fresh_target "$src" "$target" \
    -- cp -a "$src/." "$target" -- backup-all "$src" "$target"
  check_copy "$src" "$target"
  # The engine ends every copying run with a flush of the target disk (syncfs),
  # which its times above include: against cp, the same work is cp and a sync.
  compare "back up all files, flushed (10,000)" 1.1 "cp -a && sync" fresh_target \
    "$SCRATCH/small" "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$SCRATCH/small" "$target" \
    -- backup-all "$SCRATCH/small" "$target"
  compare "back up all files, flushed (100,000)" 1.1 "cp -a && sync" fresh_target "$src" \
    "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$src" "$target" -- backup-all "$src" "$target"
  compare "back up new and modified, nothing changed" 1.0 "rsync -a" up_to_date_target \
    "$src" "$SCRATCH/mirror" -- rsync -a "$src/" "$SCRATCH/mirror/" -- \
    backup-modified "$src" "$SCRATCH/mirror"
  compare "check backup state, nothing changed" 1.0 "rsync -a --dry-run" up_to_date_target \
    "$src" "$SCRATCH/mirror" -- rsync -a --dry-run "$src/" "$SCRATCH/mirror/" -- \
    check-state "$src" "$SCRATCH/mirror"
  compare "back up one 1 GiB file" 1.1 "cp" fresh_target "$SCRATCH/large" "$target" \
    -- cp "$SCRATCH/large/large.bin" "$target/" -- backup-all "$SCRATCH/large" "$target"
  check_copy "$SCRATCH/large" "$target"
  compare "back up one 1 GiB file, flushed" 1.1 "cp && sync" fresh_target "$SCRATCH/large" \
    "$target" -- sh -c 'cp "$1" "$2/" && sync' sh "$SCRATCH/large/large.bin" "$target" \
    -- backup-all "$SCRATCH/large" "$target"
  if command -v strace >/dev/null; then
    echo
    echo "back up all files into an empty target (10,000), system calls:"
    syscalls_per_file "engine" 10000 fresh_target "$SCRATCH/small" "$target" \
      -- "$ENGINE" backup-all "$SCRATCH/small" "$target"
    syscalls_per_file "cp -a" 10000 fresh_target "$SCRATCH/small" "$target" \
      -- cp -a "$SCRATCH/small/." "$target"
  fi
  runner_rows
  echo
  awk -F'|' 'NR == 1 { small = $2 } NR == 2 { large = $2 } END {
    printf "engine peak memory: %.1f MiB at 10,000 files, %.1f MiB at 100,000 files (%+.1f MiB)\n",
           small / 1024, large / 1024, (large - small) / 1024 }' "$SCRATCH/peaks"
  rm -rf "$target" "$SCRATCH"/*.results "$SCRATCH"/last-run.* "$SCRATCH/peaks" "$SCRATCH/strace.txt"
  if [ "$KEEP" -eq 0 ]; then
    rm -rf "$SCRATCH/small" "$SCRATCH/tree" "$SCRATCH/mirror" "$SCRATCH/large" "$SCRATCH"/*.made
    rmdir "$SCRATCH" 2>/dev/null || true
  fi
}

main
