#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Quillmere's back-up engine against cp, rsync, a bare copy with eight
# threads and the floor of a walk on the same synthetic trees. Each row runs
# both sides in turn, each after the same set-up, and prints both medians, the
# ratio, the goal, whether it is met, the load during the row and the peak
# memory. After every run of either side that leaves a copy, the copy is
# checked against its source (bytes, mode, modification time).
#
#   bench/run.sh [--scratch DIR] [--build DIR] [--repeat N] [--rows LIST] [--keep] [--baseline DIR]
#
# --scratch  where the trees go (default $TMPDIR or /var/tmp, /quillmere-bench);
#            it must be a real disk, not tmpfs. About 10 GiB are needed.
# --build    the build folder (default build-bench/ in the repository)
# --repeat   runs per side and row, alternating; the median is reported
#            (default 7; fewer than 5 give no measurement worth quoting)
# --rows     the rows to run, separated by commas (default all): start-up, back-up-all,
#            back-up-small (its 10,000-file row alone), nothing-changed, busy-disk, changed,
#            large-file, scaling, included, sshfs, system-calls, runner, runner-small (its rows
#            without the 100,000-file back-up-all)
# --keep     keep the trees afterwards, so the next run need not make them again
# --baseline the build folder of another version (one without the totals
#            reading, say); only the runner's no-op and back-up-all rows run,
#            with this build's runner beside that one's
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/prepare.sh"

SCRATCH=${TMPDIR:-/var/tmp}/quillmere-bench
BUILD=$QM_ROOT/build-bench
REPEAT=7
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
    *) sed -n '2,24p' "$0" >&2; exit 2 ;;
  esac
done
[[ $REPEAT =~ ^[1-9][0-9]*$ ]] || { echo "--repeat takes a positive count" >&2; exit 2; }

readonly SEED=20240601
readonly LARGE_FILE_BYTES=$((1024 * 1024 * 1024))
readonly CHANGED_FILES=1000
readonly UNWRITTEN_MIB=1536  # what another program leaves unwritten on the disk in the busy-disk row
# Eight copies at once, folders made first: the parallel copy a user would script.
readonly XARGS_COPY='cd "$1" && find . -mindepth 1 -type d -print0 | (cd "$2" && xargs -0 mkdir -p) &&
  find . -type f -print0 | xargs -0 -P8 -n 256 cp -a --parents -t "$2"'
# The same, then every copy flushed to its disk on its own, eight at a time: what
# durable copies cost where a flush of the whole file system does not reach the
# disk (FUSE and network shares).
readonly XARGS_FLUSHED="$XARGS_COPY"' && cd "$2" && find . -type f -print0 | xargs -0 -P8 -n 256 sync -d'
STARTUP_S=0  # the engine's start-up and shutdown, from the one-file run

build_tools() {
  cmake -S "$QM_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" --target qm_bench_tree qm_bench_timed qm_bench_floor qm_bench_copy \
    quillmere_bench >/dev/null
  TREE_TOOL=$BUILD/bench/qm_bench_tree
  TIMED=$BUILD/bench/qm_bench_timed
  FLOOR=$BUILD/bench/qm_bench_floor
  BARE_COPY=$BUILD/bench/qm_bench_copy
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
  # The settings are the defaults (versions kept, copying threads chosen by the disk),
  # not the user's own; the versions-off row has a settings file of its own.
  mkdir -p "$SCRATCH/config" "$SCRATCH/versions-off"
  printf '[Versions]\nKeepDays=0\n' >"$SCRATCH/versions-off/quillmere.ini"
  export XDG_CONFIG_HOME=$SCRATCH/config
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

# checked_run RESULTS COMMAND...: timed, then the copy it left checked when
# CHECK (SOURCE COPY) is set; a difference ends the benchmark.
CHECK=()
checked_run() {
  timed "$@"
  [ ${#CHECK[@]} -eq 0 ] && return 0
  if ! CHECKED=$("$TREE_TOOL" same "${CHECK[@]}"); then
    echo "  FAULT: the copy $2 made differs from its source:" >&2
    echo "$CHECKED" >&2
    exit 1
  fi
}

# A line under a row for the check that every run's copy was alike.
print_checked() {
  [ ${#CHECK[@]} -gt 0 ] && echo "  check after each of the $1 runs: $CHECKED"
  return 0
}

# compare [--check SOURCE COPY] TITLE SETUP-FUNCTION SETUP-ARGS -- ENGINE-ARGS
#         -- GOAL TOOL-LABEL TOOL-COMMAND [-- GOAL TOOL-LABEL TOOL-COMMAND]...
# Runs the engine and each tool REPEAT times, in turn, each after the same
# setup, and prints one row of the table per tool, the engine's median beside
# the tool's (GOAL - for a row shown for information). The "inner" ratio takes
# the engine's start-up and shutdown (the one-file run) off its time, for the
# tools that have no start-up to speak of; the goal is judged on the whole
# ratio. --check checks the copy after every run of every side.
compare() {
  CHECK=()
  [ "$1" = --check ] && { CHECK=("$2" "$3"); shift 3; }
  local title=$1 setup=$2 setup_args=() engine=() goals=() labels=() words=() starts=() lengths=()
  shift 2
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do engine+=("$1"); shift; done
  while [ $# -gt 0 ]; do
    goals+=("$2")
    labels+=("$3")
    shift 3
    starts+=("${#words[@]}")
    while [ $# -gt 0 ] && [ "$1" != -- ]; do words+=("$1"); shift; done
    lengths+=("$((${#words[@]} - ${starts[-1]}))")
  done
  local engine_results="$SCRATCH/engine.results" i k load_before load_after engine_says=""
  : >"$engine_results"
  for k in "${!labels[@]}"; do : >"$SCRATCH/tool-$k.results"; done
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    for k in "${!labels[@]}"; do
      "$setup" "${setup_args[@]}"
      checked_run "$SCRATCH/tool-$k.results" "${words[@]:${starts[k]}:${lengths[k]}}"
    done
    "$setup" "${setup_args[@]}"
    checked_run "$engine_results" "$ENGINE" "${engine[@]}"
    [ "$i" -eq 1 ] && engine_says=$(grep '^engine:' "$SCRATCH/last-run.log" || true)
  done
  load_after=$(load)
  local engine_s engine_kib
  engine_s=$(median_seconds "$engine_results")
  engine_kib=$(peak_kib "$engine_results")
  for k in "${!labels[@]}"; do
    awk -v title="$title" -v label="${labels[k]}" -v goal="${goals[k]}" -v es="$engine_s" \
        -v ts="$(median_seconds "$SCRATCH/tool-$k.results")" -v up="$STARTUP_S" \
        -v tk="$(peak_kib "$SCRATCH/tool-$k.results")" -v ek="$engine_kib" \
        -v load="$load_before-$load_after" 'BEGIN {
      ratio = ts > 0 ? es / ts : 0
      inner = ts > 0 ? (es - up) / ts : 0
      met = goal == "-" ? "" : (ratio <= goal + 0 ? "met" : "missed")
      printf "%-50s %-22s %7.3f %7.3f %5.2f %5.2f  %-7s %-6s %-11s %6.1f %6.1f\n", title, label, ts,
             es, ratio, inner, (goal == "-" ? "" : "<= " goal), met, load, tk / 1024, ek / 1024
    }'
  done
  [ -n "$engine_says" ] && printf '  %s\n' "$engine_says"
  print_checked "$(((${#labels[@]} + 1) * REPEAT))"
  rm -f "$SCRATCH"/tool-*.results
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

# Some files of an up-to-date target made out of date before each run. The
# previous copies the last run kept go first, so that every run meets the
# same target.
changed_target() {
  rm -rf "$2/.quillmere-versions"
  "$TREE_TOOL" stale "$2" "$CHANGED_FILES" >/dev/null
  settle "$1" "$2"
}

print_header() {
  echo "Quillmere back-up engine against cp, rsync, a bare copy and the floor of a walk"
  echo "(median of $REPEAT alternating runs per side; ratio = engine / tool, which the goal judges;"
  echo " inner = the engine without its start-up and shutdown, the one-file run; load = 1-minute"
  echo " load average before-after the row; MiB = peak resident memory)"
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git -C "$QM_ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown), load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "scratch: $SCRATCH ($FSTYPE), $(nproc) CPUs, $(uname -sr), $(cp --version | head -1), $(rsync --version | awk 'NR == 1 { print $1, $3 }')"
  [ "$REPEAT" -lt 5 ] && echo "(fewer than 5 runs per side: a quick look, not a measurement)"
  echo
  printf "%-50s %-22s %7s %7s %5s %5s  %-7s %-6s %-11s %6s %6s\n" run "compared with" "tool s" \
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
  printf "%-50s %-22s %7s %7.3f %5s %5s  %-7s %-6s %-11s %6s %6.1f\n" \
    "start-up and shutdown: one file, nothing to do" "" "" "$STARTUP_S" "" "" "" "" \
    "$load_before-$(load)" "" "$(peak_kib "$results" | awk '{ print $1 / 1024 }')"
}

# back_up_all_row TITLE SOURCE [-- MORE PEERS...]: back up all of SOURCE into an
# empty target, against cp, the eight-way xargs copy and the bare eight-thread
# copy, each with a sync. The engine ends every copying run with a flush of the
# target disk (syncfs), which its times include: the peers do the same work.
back_up_all_row() {
  local title=$1 src=$2 target=$SCRATCH/target
  shift 2
  compare --check "$src" "$target" "$title" fresh_target "$src" "$target" \
    -- backup-all "$src" "$target" \
    -- 0.55 "cp -a && sync" sh -c 'cp -a "$1/." "$2" && sync' sh "$src" "$target" \
    -- 1.0 "xargs -P8 cp -a && sync" sh -c "$XARGS_COPY && sync" sh "$src" "$target" \
    -- - "8 threads && sync" "$BARE_COPY" "$src" "$target" 8 "$@"
}

rows_back_up_small() {
  back_up_all_row "back up all, empty target (10,000)" "$SCRATCH/small"
}

rows_back_up_large() {
  back_up_all_row "back up all, empty target (100,000)" "$SCRATCH/tree" \
    -- - "cp -a (no flush)" cp -a "$SCRATCH/tree/." "$SCRATCH/target"
}

rows_nothing_to_do() {
  local src=$SCRATCH/tree mirror=$SCRATCH/tree-mirror
  # The floor walks the source and the target each on a thread of its own.
  compare --check "$src" "$mirror" "back up new and modified, nothing changed" up_to_date_target \
    "$src" "$mirror" -- backup-modified "$src" "$mirror" \
    -- 0.45 "rsync -a" rsync -a "$src/" "$mirror/" \
    -- 1.0 "floor (2 threads)" "$FLOOR" "$src" "$mirror"
  compare "check backup state, nothing changed" up_to_date_target "$src" "$mirror" \
    -- check-state "$src" "$mirror" -- 1.0 "rsync -a --dry-run" rsync -a --dry-run "$src/" "$mirror/"
}

# An up-to-date target on a disk where another program has just written
# UNWRITTEN_MIB that the kernel has not yet written out (no sync after it; the
# machine's vm.dirty settings as they are). What the system still had
# unwritten when the run began (dirty or under writeback) is noted in dirty.kib.
busy_up_to_date_target() {
  rm -f "$SCRATCH/unwritten"  # the last run's, before the sync, which would write it out
  settle "$1" "$2"
  dd if=/dev/zero of="$SCRATCH/unwritten" bs=1M count="$UNWRITTEN_MIB" status=none
  awk '/^(Dirty|Writeback):/ { kib += $2 } END { print kib }' /proc/meminfo >>"$SCRATCH/dirty.kib"
}

# The least and the most that was unwritten before a run, and in how many runs
# the machine's limits had already written much of it out.
print_unwritten() {
  sort -n "$SCRATCH/dirty.kib" | awk -v want="$UNWRITTEN_MIB" \
      -v limits="$(sysctl -n vm.dirty_background_ratio vm.dirty_ratio vm.dirty_background_bytes \
        vm.dirty_bytes 2>/dev/null | paste -sd/)" '
    NR == 1 { least = $1 } { most = $1; if ($1 / 1024 >= want * 3 / 4) ++held }
    END {
      printf "  unwritten on the system before each run: %.0f to %.0f MiB (%d MiB written; vm.dirty background/ratio/background bytes/bytes %s); %d of %d runs began with at least 3/4 of it unwritten%s\n",
             least / 1024, most / 1024, want, limits, held, NR,
             held == 0 ? ": the machine flushed it at once, the row does not show a busy disk" : ""
    }'
}

rows_busy_disk() {
  local src=$SCRATCH/tree mirror=$SCRATCH/tree-mirror
  : >"$SCRATCH/dirty.kib"
  compare --check "$src" "$mirror" "nothing changed, 1.5 GiB unwritten on the disk" \
    busy_up_to_date_target "$src" "$mirror" -- backup-modified "$src" "$mirror" \
    -- 1.3 "check backup state" "$ENGINE" check-state "$src" "$mirror" \
    -- - "rsync -a" rsync -a "$src/" "$mirror/"
  print_unwritten
  rm -f "$SCRATCH/unwritten" "$SCRATCH/dirty.kib"
}

rows_changed() {
  local src=$SCRATCH/tree mirror=$SCRATCH/tree-mirror
  compare --check "$src" "$mirror" "back up new and modified, 1,000 changed" changed_target \
    "$src" "$mirror" -- backup-modified "$src" "$mirror" \
    -- 0.6 "rsync -a && sync" sh -c 'rsync -a "$1/" "$2/" && sync' sh "$src" "$mirror"
  rm -rf "$mirror/.quillmere-versions"  # the later rows' target holds no kept copies
  # The same with no versions kept: each previous copy is replaced.
  XDG_CONFIG_HOME=$SCRATCH/versions-off compare --check "$src" "$mirror" \
    "1,000 changed, versions off" changed_target "$src" "$mirror" \
    -- backup-modified "$src" "$mirror" \
    -- 0.6 "rsync -a && sync" sh -c 'rsync -a "$1/" "$2/" && sync' sh "$src" "$mirror"
}

rows_large_file() {
  local large=$SCRATCH/large target=$SCRATCH/target
  # The engine's time includes the flush of the whole gigabyte: the goal is
  # judged against cp and a sync, the same work; cp alone is shown beside it.
  compare --check "$large" "$target" "back up one 1 GiB file" fresh_target "$large" "$target" \
    -- backup-all "$large" "$target" \
    -- - "cp -p (no flush)" cp -p "$large/large.bin" "$target/" \
    -- 1.05 "cp -p && sync" sh -c 'cp -p "$1" "$2/" && sync' sh "$large/large.bin" "$target"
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
      printf "%-50s %-22s %7s %7.3f %5s %5s  %-7s %-6s %-11s %6s %6.1f\n",
             sprintf("nothing to do, %d files: %.2f us per file", files[k], us[k]), "", "", secs[k],
             "", "", "", "", load, "", mib[k]
    }
    # Linear: the time per file at 300,000 within a fifth of that at 100,000
    # (at 10,000 the start-up weighs too much to tell). Flat: the peak memory
    # grows by less than 2 MiB from 10,000 to 300,000 files.
    linear = us[2] <= us[1] * 1.2
    flat = mib[2] - mib[0] < 2
    printf "%-50s %-22s %7s %7s %5s %5s  %-7s %-6s\n", "nothing to do, 10k to 300k: linear", "",
           "", "", "", "", "", linear ? "met" : "missed"
    printf "%-50s %-22s %7s %7s %5s %5s  %-7s %-6s   (%+.1f MiB)\n",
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

# Check backup state over 10,000 and 20,000 included folders, and the floor
# over the same trees, alternating: linear in folders means about twice the
# time for twice the folders. The floor's ratio shows what the trees allow.
rows_included() {
  local counts=(10000 20000) k i load_before tree
  for k in 0 1; do
    make_flat_tree "flat-${counts[k]}" "${counts[k]}"
    : >"$SCRATCH/included-$k.results"
    : >"$SCRATCH/included-floor-$k.results"
  done
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    for k in 0 1; do
      tree=$SCRATCH/flat-${counts[k]}
      up_to_date_target "$tree" "$tree-mirror"
      timed "$SCRATCH/included-$k.results" "$ENGINE" check-state "$tree" "$tree-mirror"
      up_to_date_target "$tree" "$tree-mirror"
      timed "$SCRATCH/included-floor-$k.results" "$FLOOR" "$tree" "$tree-mirror"
    done
  done
  awk -v a="$(median_seconds "$SCRATCH/included-0.results")" \
      -v b="$(median_seconds "$SCRATCH/included-1.results")" \
      -v fa="$(median_seconds "$SCRATCH/included-floor-0.results")" \
      -v fb="$(median_seconds "$SCRATCH/included-floor-1.results")" \
      -v load="$load_before-$(load)" 'BEGIN {
    printf "%-50s %-22s %7.3f %7.3f %5.2f %5s  %-7s %-6s %-11s\n",
           "check backup state, 20,000 included folders", "itself at 10,000", a, b, b / a, "",
           "<= 2.3", b / a <= 2.3 ? "met" : "missed", load
    printf "%-50s %-22s %7.3f %7.3f %5.2f\n", "  the floor, 20,000 folders", "itself at 10,000", fa, fb,
           fb / fa
  }'
}

# --- A network share: sshfs over 127.0.0.1 -----------------------------------
#
# An sshd of the bench's own on a free high port, with its own configuration,
# host key and client key in $SCRATCH/ssh; the machine's ssh setup and ~/.ssh
# are not read or changed. sshd needs its privilege-separation folder when it
# runs as root: made for the row when missing, and removed again.

SSH_DIR='' SSHD_PID='' SSH_PORT='' MADE_PRIVSEP=0 SHARE_MOUNT=''

# Why the share cannot be set up here, or nothing when it can.
sshfs_missing() {
  command -v sshfs >/dev/null || { echo "sshfs is not installed"; return; }
  [ -x /usr/sbin/sshd ] || { echo "sshd (openssh-server) is not installed"; return; }
  command -v ssh-keygen >/dev/null || { echo "ssh-keygen is not installed"; return; }
  command -v fusermount3 >/dev/null || command -v fusermount >/dev/null ||
    { echo "fusermount is not installed"; return; }
  { [ -r /dev/fuse ] && [ -w /dev/fuse ]; } || echo "/dev/fuse cannot be opened by this user"
}

ssh_options() {
  printf '%s\n' -F /dev/null -p "$SSH_PORT" -o "IdentityFile=$SSH_DIR/client_key" \
    -o IdentitiesOnly=yes -o BatchMode=yes -o StrictHostKeyChecking=no \
    -o "UserKnownHostsFile=$SSH_DIR/known_hosts"
}

write_sshd_config() {
  printf '%s\n' "Port $SSH_PORT" "ListenAddress 127.0.0.1" "HostKey $SSH_DIR/host_key" \
    "PidFile $SSH_DIR/sshd.pid" "AuthorizedKeysFile $SSH_DIR/authorized_keys" "StrictModes no" \
    "PasswordAuthentication no" "KbdInteractiveAuthentication no" "UsePAM no" \
    "PermitRootLogin prohibit-password" "Subsystem sftp internal-sftp" >"$SSH_DIR/sshd_config"
}

# Starts sshd on a free port and waits until a login works; false when it never does.
start_sshd() {
  SSH_DIR=$SCRATCH/ssh
  rm -rf "$SSH_DIR" && mkdir -m 700 "$SSH_DIR"
  ssh-keygen -q -t ed25519 -N '' -f "$SSH_DIR/host_key"
  ssh-keygen -q -t ed25519 -N '' -f "$SSH_DIR/client_key"
  cp "$SSH_DIR/client_key.pub" "$SSH_DIR/authorized_keys"
  if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then
    mkdir -m 755 /run/sshd && MADE_PRIVSEP=1
  fi
  local wait options=()
  for _ in 1 2 3 4 5; do
    SSH_PORT=$((20000 + RANDOM % 40000))
    ss -Hltn "sport = :$SSH_PORT" 2>/dev/null | grep -q . && continue
    write_sshd_config
    /usr/sbin/sshd -D -f "$SSH_DIR/sshd_config" -E "$SSH_DIR/sshd.log" &
    SSHD_PID=$!
    mapfile -t options < <(ssh_options)
    # Polled, not slept on: sshd listens once it has read its keys.
    for ((wait = 0; wait < 200; wait++)); do
      kill -0 "$SSHD_PID" 2>/dev/null || break
      ssh "${options[@]}" "$(id -un)@127.0.0.1" true 2>/dev/null && return 0
      sleep 0.05
    done
    stop_sshd
  done
  return 1
}

stop_sshd() {
  if [ -n "$SSHD_PID" ]; then
    kill "$SSHD_PID" 2>/dev/null
    wait "$SSHD_PID" 2>/dev/null
    SSHD_PID=
  fi
}

unmount_share() {
  if [ -n "$SHARE_MOUNT" ] && mountpoint -q "$SHARE_MOUNT"; then
    fusermount3 -u "$SHARE_MOUNT" 2>/dev/null || fusermount -u "$SHARE_MOUNT"
  fi
}

# A fresh mount over an empty target, so that no run finds the listings of
# the one before it in sshfs's caches.
share_fresh_target() {
  local options=()
  unmount_share
  empty_target "$SCRATCH/share-remote/target"
  mapfile -t options < <(ssh_options)
  sshfs "${options[@]}" "$(id -un)@127.0.0.1:$SCRATCH/share-remote" "$SHARE_MOUNT"
  settle "$1"
}

end_share() {
  unmount_share
  stop_sshd
  if [ "$MADE_PRIVSEP" -eq 1 ]; then
    rmdir /run/sshd
    MADE_PRIVSEP=0
  fi
  rm -rf "$SSH_DIR" "$SCRATCH/share-remote" "$SCRATCH/share-mount"
}

rows_share() {
  local small=$SCRATCH/small title="10,000 small files onto sshfs (127.0.0.1)" missing
  missing=$(sshfs_missing)
  if [ -z "$missing" ]; then
    trap end_share EXIT
    start_sshd || missing="no login to a local sshd (see $SCRATCH/ssh/sshd.log)"
  fi
  if [ -n "$missing" ]; then
    printf "%-50s skipped: %s\n" "$title" "$missing"
    return 0
  fi
  SHARE_MOUNT=$SCRATCH/share-mount
  mkdir -p "$SCRATCH/share-remote" "$SHARE_MOUNT"
  local target=$SHARE_MOUNT/target landed=$SCRATCH/share-remote/target
  # The copies are checked on the serving side, where they landed.
  compare --check "$small" "$landed" "$title" share_fresh_target "$small" \
    -- backup-all "$small" "$target" \
    -- 1.0 "xargs -P8 cp -a" sh -c "$XARGS_COPY" sh "$small" "$target" \
    -- - "xargs -P8 cp -a, each flushed" sh -c "$XARGS_FLUSHED" sh "$small" "$target" \
    -- - "cp -a" cp -a "$small/." "$target"
  end_share
  trap - EXIT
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

# compare_runner [--check SOURCE COPY] TITLE GOAL TOOL-LABEL SETUP-FUNCTION SETUP-ARGS -- TOOL-COMMAND -- OPERATION SOURCE TARGET
# Runs the tool, the window-driven engine and the runner REPEAT times each,
# alternating, after the same setup, and prints one row: the three median times,
# the runner against the tool and its goal GOAL, the window program against the
# runner and its goal (WINDOW_SHARE_GOAL), the load and the runner's peak memory.
readonly WINDOW_SHARE_GOAL=1.05
compare_runner() {
  CHECK=()
  [ "$1" = --check ] && { CHECK=("$2" "$3"); shift 3; }
  local title=$1 goal=$2 label=$3 setup=$4 setup_args=() tool=()
  shift 4
  while [ "$1" != -- ]; do setup_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool+=("$1"); shift; done
  shift
  local operation=$1 source=$2 target=$3 i runner_says="" load_before
  runner_setup "$source" "$target"
  local runner=("$RUNNER" --setup "$SCRATCH/runner.qmb" --summary-only "$operation")
  local tool_results="$SCRATCH/tool.results" engine_results="$SCRATCH/engine.results"
  local runner_results="$SCRATCH/runner.results"
  : >"$tool_results"
  : >"$engine_results"
  : >"$runner_results"
  load_before=$(load)
  for ((i = 1; i <= REPEAT; i++)); do
    "$setup" "${setup_args[@]}"
    checked_run "$tool_results" "${tool[@]}"
    "$setup" "${setup_args[@]}"
    checked_run "$engine_results" "$ENGINE" "$operation" "$source" "$target"
    "$setup" "${setup_args[@]}"
    checked_run "$runner_results" "${runner[@]}"
    [ "$i" -eq 1 ] && runner_says=$(grep -E '^Number of (files|non-empty|modified)' "$SCRATCH/last-run.log" | paste -sd ';' || true)
  done
  local tool_s engine_s runner_s runner_kib
  tool_s=$(median_seconds "$tool_results")
  engine_s=$(median_seconds "$engine_results")
  runner_s=$(median_seconds "$runner_results")
  runner_kib=$(peak_kib "$runner_results")
  awk -v title="$title" -v label="$label" -v goal="$goal" -v ts="$tool_s" -v es="$engine_s" \
      -v rs="$runner_s" -v rk="$runner_kib" -v wgoal="$WINDOW_SHARE_GOAL" \
      -v load="$load_before-$(load)" 'BEGIN {
    ratio = ts > 0 ? rs / ts : 0
    share = rs > 0 ? es / rs : 0
    printf "%-50s %-14s %8.3f %8.3f %8.3f %6.2f <= %-4.2f %-6s %6.2f <= %-4.2f %-6s %-11s %6.1f\n",
           title, label, ts, es, rs, ratio, goal, (ratio <= goal ? "met" : "missed"), share, wgoal,
           (share <= wgoal ? "met" : "missed"), load, rk / 1024
  }'
  [ -n "$runner_says" ] && printf '  runner: %s\n' "$runner_says"
  print_checked "$((3 * REPEAT))"
  return 0
}

print_runner_header() {
  echo
  echo "quillmere-cli beside the window program (the window-driven engine, offscreen), same trees"
  echo "and tools (median of $REPEAT runs each; window = window s / runner s)"
  printf "%-50s %-14s %8s %8s %8s %6s %-14s %6s %-14s %-11s %6s\n" run "compared with" "tool s" \
         "window s" "runner s" "r/tool" "goal met" window "goal met" load "r. MiB"
}

runner_rows() {
  local src=$SCRATCH/tree target=$SCRATCH/target
  build_runner
  print_runner_header
  # The runner ends a copying run with the flush, as the engine does: against cp, a sync too.
  compare_runner --check "$SCRATCH/small" "$target" \
    "back up all files into an empty target (10,000)" 1.1 "cp -a && sync" fresh_target \
    "$SCRATCH/small" "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh "$SCRATCH/small" \
    "$target" -- backup-all "$SCRATCH/small" "$target"
  if wanted runner; then
    compare_runner --check "$src" "$target" "back up all files into an empty target (100,000)" \
      1.1 "cp -a && sync" fresh_target "$src" "$target" -- sh -c 'cp -a "$1/." "$2" && sync' sh \
      "$src" "$target" -- backup-all "$src" "$target"
  fi
  compare_runner --check "$src" "$SCRATCH/tree-mirror" "back up new and modified, nothing changed" \
    1.0 "rsync -a" up_to_date_target "$src" "$SCRATCH/tree-mirror" \
    -- rsync -a "$src/" "$SCRATCH/tree-mirror/" -- backup-modified "$src" "$SCRATCH/tree-mirror"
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
  wanted back-up-all nothing-changed busy-disk changed scaling system-calls runner runner-small &&
    make_tree tree 100000 5000
  wanted scaling && make_tree big 300000 15000
  wanted large-file && make_large_file
  make_mirror "$SCRATCH/small" "$SCRATCH/small-mirror"
  wanted nothing-changed busy-disk changed scaling system-calls runner runner-small &&
    make_mirror "$SCRATCH/tree" "$SCRATCH/tree-mirror"
  wanted scaling && make_mirror "$SCRATCH/big" "$SCRATCH/big-mirror"
  print_header
  # Every row's inner ratio takes the start-up off: it is always measured.
  row_start_up
  wanted back-up-all back-up-small && rows_back_up_small
  wanted back-up-all && rows_back_up_large
  wanted nothing-changed && rows_nothing_to_do
  wanted busy-disk && rows_busy_disk
  wanted changed && rows_changed
  wanted large-file && rows_large_file
  wanted scaling && rows_scaling
  wanted included && rows_included
  wanted sshfs && rows_share
  wanted system-calls && rows_system_calls
  wanted runner runner-small && runner_rows
  rm -rf "$SCRATCH/target" "$SCRATCH"/*.results "$SCRATCH"/last-run.* "$SCRATCH/strace.txt" \
    "$SCRATCH/state" "$SCRATCH/runtime"
  if [ "$KEEP" -eq 0 ]; then
    rm -rf "$SCRATCH"/{small,tree,big,large,one,flat-10000,flat-20000}{,-mirror} "$SCRATCH"/*.made
    rmdir "$SCRATCH" 2>/dev/null || true
  fi
}

main
