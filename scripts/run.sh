#!/usr/bin/env bash
# Builds Quillmere (installing what is missing) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/prepare.sh"
qm_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Quillmere under a display, for example: xvfb-run -a $0" >&2
  exit 1
fi
exec "$QM_BUILD/app/quillmere" "$@"
