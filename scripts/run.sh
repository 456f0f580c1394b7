#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quillmere's program (installing what is missing) and starts it. The
# window needs a display, so that is looked for first: without one, nothing is
# installed or built, and the message says what serves instead.
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
Quillmere's window needs a display, and there is none here (neither DISPLAY nor
WAYLAND_DISPLAY is set). Nothing was built.

For back-ups without a display, use quillmere-cli, the runner for cron, systemd
timers and shells; it runs on the setup saved from the window or on a setup
file. With the packages that the README lists installed, build and ask it:
  cmake -S . -B build -G Ninja && cmake --build build --target quillmere-cli
  build/app/cli/quillmere-cli --help

To see the window anyway, give it a virtual display (package xvfb):
  xvfb-run -n 99 -f ~/.Xauthority scripts/run.sh
and, from a second terminal once the window is up, either take a screenshot
(package imagemagick)
  DISPLAY=:99 import -window root quillmere.png
or look at it and use it through a VNC viewer pointed at localhost:5900
(package x11vnc; -localhost keeps it to this computer)
  x11vnc -display :99 -localhost -forever
EOF
  exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"
# The program alone: the tests and the benchmark are scripts/test.sh's to build.
cmake -S "$QM_ROOT" -B "$QM_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$QM_BUILD" --parallel --target quillmere
exec "$QM_BUILD/app/quillmere" "$@"
