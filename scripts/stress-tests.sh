#!/usr/bin/env bash
# Runs the whole test suite again and again to find tests that fail by chance:
# N rounds (default 20) of ctest in random order with as many tests at once as
# the machine has processors, while a second loop of the same rounds runs beside
# it on the same build, so that every test also meets the load and the shared
# build folders of the other loop. Prints each failing test with its output,
# then one summary line with the load seen during the run.
# Usage: scripts/stress-tests.sh [N]   (builds first, as scripts/test.sh does)
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"
rounds=${1:-20}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [ROUNDS]" >&2; exit 2; }
qm_build
# The test programs' lists of tests are made once here, before two loops could
# both find them out of date and write them at the same time.
ctest --test-dir "$QM_BUILD" --show-only >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-stress.XXXXXX")
sampler=
trap '[ -z "$sampler" ] || kill "$sampler" 2>/dev/null; rm -rf "$scratch"' EXIT

# One loop: each round's ctest output in a file of its own, kept when it failed.
stress_loop() {
  local loop=$1 round
  for ((round = 1; round <= rounds; ++round)); do
    local log=$scratch/loop$loop-round$round.log
    if ctest --test-dir "$QM_BUILD" --output-on-failure --schedule-random \
      --parallel "$(nproc)" >"$log" 2>&1; then
      rm -f "$log"
    fi
  done
}

# The one-minute load average, every two seconds while the loops run.
(while sleep 2; do cut -d' ' -f1 /proc/loadavg; done) >"$scratch/load" &
sampler=$!
started=$SECONDS
stress_loop 1 &
first=$!
stress_loop 2
wait "$first"
kill "$sampler" 2>/dev/null
sampler=

# Each failed test of a kept round: its status line and its output, up to the
# next test's line.
failed=0
for log in "$scratch"/loop*-round*.log; do
  [ -e "$log" ] || continue
  failed=$((failed + 1))
  echo "=== $(basename "$log" .log): failed"
  awk '/^ *[0-9]+\/[0-9]+ Test +#/ { show = /\*\*\*|Failed|Timeout|Exception|Not Run/ }
       /^[0-9]+% tests passed/ { show = 0 }
       show' "$log"
  sed -n '/^The following tests FAILED:/,$p' "$log"
done

load=$(sort -n "$scratch/load" | awk '{ v[NR] = $1; s += $1 }
  END { if (NR) printf "load %.1f to %.1f, mean %.1f", v[1], v[NR], s / NR; else print "load unknown" }')
echo "Stress: $rounds rounds in each of 2 loops in $((SECONDS - started)) s, $(nproc) tests at" \
  "once per loop; $failed of $((2 * rounds)) suite runs failed; $load."
[ "$failed" -eq 0 ]
