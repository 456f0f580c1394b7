#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian changelog of the package from CHANGELOG.md, to standard
# output. The package's version has no Debian revision, so Debian's tools read
# usr/share/doc/quillmere/changelog.gz as the package's own changelog, in
# Debian's format: one entry per released version, newest first, its notes
# wrapped to 78 columns, signed by the maintainer on the release's date. The
# "Unreleased" section is left out: it belongs to no package.
# Usage: dist/debian-changelog.sh CHANGELOG.md PACKAGE "MAINTAINER <ADDRESS>"
set -eu

[ $# -eq 3 ] || { echo "Usage: $0 CHANGELOG.md PACKAGE MAINTAINER" >&2; exit 2; }
changelog=$1 package=$2 maintainer=$3

# The release dates in RFC 5322 form, one "DATE<TAB>RFC-DATE" a line, for awk.
dates=$(sed -n 's/^## \[[^]]*\] - \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\)$/\1/p' "$changelog" |
  while read -r day; do printf '%s\t%s\n' "$day" "$(LC_ALL=C date -u -R -d "$day")"; done)

printf '%s\n' "$dates" | awk -v package="$package" -v maintainer="$maintainer" \
  -v changelog="$changelog" '
  BEGIN { FS = "\t" }
  # First the dates, then the changelog itself.
  FILENAME == "-" { rfc[$1] = $2; next }

  function wrap(text, first, rest,    words, count, i, line, used) {
    count = split(text, words, " ")
    line = first; used = 0
    for (i = 1; i <= count; ++i) {
      if (used && length(line) + 1 + length(words[i]) > 78) {
        print line
        line = rest; used = 0
      }
      line = line (used ? " " : "") words[i]; used = 1
    }
    if (used) print line
  }
  function flush() {
    if (note != "") wrap(note, noteFirst, noteRest)
    note = ""
  }
  function close_entry() {
    flush()
    if (open) printf "\n -- %s  %s\n", maintainer, signed
    open = 0
  }
  function add(text, first, rest) {
    flush()
    note = text; noteFirst = first; noteRest = rest
  }

  /^## / {
    close_entry()
    inside = 0
    if (match($0, /^## \[[^]]*\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/)) {
      version = $0; sub(/^## \[/, "", version); sub(/\].*$/, "", version)
      day = $0; sub(/^.* - /, "", day)
      if (printed) print ""
      printf "%s (%s) unstable; urgency=medium\n\n", package, version
      signed = rfc[day]; open = 1; inside = 1; printed = 1; section = 0
    }
    next
  }
  !inside { next }
  /^### / { heading = $0; sub(/^### +/, "", heading); add(heading ":", "  * ", "    "); section = 1; next }
  /^[-*] / { text = $0; sub(/^[-*] +/, "", text)
             if (section) add(text, "    - ", "      "); else add(text, "  * ", "    "); next }
  /^[ \t]*$/ { flush(); next }
  /^[ \t]/ { text = $0; sub(/^[ \t]+/, "", text); note = note " " text; next }
  { if (note != "") note = note " " $0; else add($0, "  * ", "    ") }
  END { close_entry() }
' - "$changelog"
