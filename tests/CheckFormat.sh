#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ file that git tracks is formatted as .clang-format says: clang-format
# would change nothing in it. Status 77 when the folder is not a git checkout.
# Usage: CheckFormat.sh SOURCE_DIR CLANG_FORMAT
set -eu

root=$1 clang_format=$2
git -c safe.directory='*' -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
  || { echo "Not a git checkout: no list of tracked files to check."; exit 77; }
cd "$root"
git -c safe.directory='*' ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
