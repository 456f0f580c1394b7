#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line, "SPDX-License-Identifier: GPL-3.0-or-later", at the top of
# every file that git tracks, in the comment form of the file's kind: first, or
# right after a "#!" line or an XML declaration. A kind of file this script has
# no rule for is an error, so that each new kind is a decision: a comment form
# below, or an exemption with its reason.
# Usage: scripts/licence-lines.sh [--check | --add]
#   --check  (the default) list the files that lack their line; status 1 if any
#   --add    put the line into every file that lacks it; run again after a merge
# Status 77 when the folder is not a git checkout: there is no list of files.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:---check}
case $mode in --check | --add) ;; *) echo "Usage: $0 [--check | --add]" >&2; exit 2 ;; esac
licence=GPL-3.0-or-later

# Prints the comment style of a file and the licence its line names, or
# "exempt" and the reason, or "unknown".
rule_for() {
  case $1 in
    LICENSE) echo "exempt the licence's own text" ;;
    *.md) echo "exempt documentation, not a source, script or build file" ;;
    dist/copyright) echo "exempt states the licence itself, in Debian's copyright format" ;;
    common/qmb_help.txt) echo "exempt the help text, shown to the user word for word" ;;
    fuzz/corpus/*) echo "exempt an input fed byte for byte to a reader: a line would change it" ;;
    *.png) echo "exempt an image: no room for a comment" ;;
    # The metainfo is under the permissive licence that its metadata_license names.
    *.metainfo.xml.in) echo "xml CC0-1.0" ;;
    *.svg | *.xml | *.xml.in) echo "xml $licence" ;;
    *.cpp | *.h) echo "slashes $licence" ;;
    *.1.in) echo "roff $licence" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | .ci/run | .clang-format | .clang-tidy | \
      .gitignore | *.desktop | *.service | *.timer | common/qmb.dat)
      echo "hash $licence" ;;
    *) echo unknown ;;
  esac
}

comment() {
  case $1 in
    xml) echo "<!-- SPDX-License-Identifier: $2 -->" ;;
    slashes) echo "// SPDX-License-Identifier: $2" ;;
    roff) echo ".\\\" SPDX-License-Identifier: $2" ;;
    hash) echo "# SPDX-License-Identifier: $2" ;;
  esac
}

# The line goes after a first line that must stay first. The file is replaced,
# not written over, so that this script can add its own line while it runs.
insert_line() {
  local file=$1 line=$2 keep=0 scratch
  case $(head -n 1 "$file") in '#!'* | '<?xml'*) keep=1 ;; esac
  scratch=$(mktemp "$file.XXXXXX")
  { head -n "$keep" "$file"; printf '%s\n' "$line"; tail -n "+$((keep + 1))" "$file"; } >"$scratch"
  chmod --reference="$file" "$scratch" && mv "$scratch" "$file"
}

command -v git >/dev/null && git -c safe.directory='*' -C "$root" rev-parse --is-inside-work-tree \
  >/dev/null 2>&1 || { echo "Not a git checkout: no list of tracked files to check."; exit 77; }

missing=() unknown=() carrying=0 added=0 exempt=0
while IFS= read -r -d '' file; do
  [ -f "$root/$file" ] || continue  # deleted in the work tree
  read -r style identifier <<<"$(rule_for "$file")"
  case $style in
    exempt) exempt=$((exempt + 1)) && continue ;;
    unknown) unknown+=("$file") && continue ;;
  esac
  line=$(comment "$style" "$identifier")
  if head -n 2 "$root/$file" | grep -qxF -- "$line"; then
    carrying=$((carrying + 1))
  elif [ "$mode" = --add ]; then
    insert_line "$root/$file" "$line"
    echo "added: $file"
    added=$((added + 1))
  else
    missing+=("$file")
  fi
done < <(git -c safe.directory='*' -C "$root" ls-files -z)

status=0
if [ ${#unknown[@]} -gt 0 ]; then
  echo "No rule for these kinds of file (add a comment form or an exemption to $0):"
  printf '  %s\n' "${unknown[@]}"
  status=1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "These files lack their licence line, a comment of its own in their first two lines" \
    "(scripts/licence-lines.sh --add puts it in):"
  printf '  %s\n' "${missing[@]}"
  status=1
fi
[ "$status" -ne 0 ] || echo "$((carrying + added)) files carry their licence line ($added added now);" \
  "$exempt are exempt."
exit "$status"
