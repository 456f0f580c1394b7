#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started with the command line "shutdown": it backs up new and
# modified files with the last-run setup by itself, announces the shutdown
# through the program QUILLMERE_SHUTDOWN_COMMAND names (here a stub that only
# records), and stays open. The script ends it once it has seen all of that.
#
#   UnattendedStart.sh <quillmere> <shutdown stub>
set -u
program=$1
stub=$2
work=$(mktemp -d) || exit 2
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/config/Quillmere" "$work/runtime" "$work/src/sub" "$work/tgt"
chmod 700 "$work/runtime"
printf 'alpha' >"$work/src/a.txt"
printf 'bravo' >"$work/src/sub/b.txt"
# The last-run setup: source, target, no subfolder included, no filter.
printf '%s\r\n' "$work/src/" "$work/tgt/" ' 0 ' ' 0 ' ' 0 ' ' 0 ' ' 0 ' ' 0 ' '' ' 0 ' '' \
  >"$work/config/Quillmere/qmb.usr"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" \
  XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" QUILLMERE_SHUTDOWN_COMMAND="$stub" \
  QUILLMERE_SHUTDOWN_STUB_LOG="$work/shutdown.log" "$program" shutdown >"$work/output" 2>&1 &
pid=$!

announced() {
  grep -q '^announce Quillmere will power off this computer at ' "$work/shutdown.log" 2>/dev/null
}
# Waits for the back-up and the announcement however long a busy machine takes,
# as long as the program lives (ctest's time-out ends a program that hangs).
until [ -f "$work/tgt/a.txt" ] && announced; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "no back-up and announcement; the program said:"
    cat "$work/output"
    exit 1
  fi
  sleep 0.05
done

status=0
[ "$(cat "$work/tgt/a.txt")" = alpha ] || { echo "a.txt not copied whole"; status=1; }
# The subfolder is not included: the last-run setup decides, not the command line.
[ ! -e "$work/tgt/sub" ] || { echo "sub/ copied"; status=1; }
# The back-up's report is in its run log.
grep -qs 'Number of files copied: 1' "$work"/state/quillmere/reports/*_backup-modified.log ||
  { echo "no run log of the back-up"; status=1; }
kill -0 "$pid" 2>/dev/null || { echo "the program did not stay open"; status=1; }
# The power-off comes 30 seconds after the announcement, not before.
if grep -qv -e '^announce ' -e "^To stop it, click the notice in Quillmere's window before then.$" "$work/shutdown.log"; then
  echo "more than the announcement:"
  cat "$work/shutdown.log"
  status=1
fi
exit $status
