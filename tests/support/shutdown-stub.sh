#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for the system's shutdown programs in tests: ctest points
# QUILLMERE_SHUTDOWN_COMMAND at this script for every test program, so that a
# test that reaches the real command runner only records. Each call appends one
# line, its arguments joined by blanks, to $QUILLMERE_SHUTDOWN_STUB_LOG.
printf '%s\n' "$*" >> "${QUILLMERE_SHUTDOWN_STUB_LOG:-/dev/null}"
