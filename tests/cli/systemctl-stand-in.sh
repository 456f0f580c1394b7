#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for systemctl in tests: a link to it named systemctl comes first in
# PATH, so that no test reaches a service manager. Each call appends its
# arguments, joined by blanks, to systemctl.log beside the link; enable and
# disable keep the enabled units in the file "enabled" there, start and stop
# the active ones in "active", and is-enabled and is-active answer from them.
# A file "fail-VERB" beside the link makes that verb fail.
# The tests' PATH holds nothing but the link, so that the real systemctl is
# never found instead: the tools this script uses come from the system's folders.
PATH=/usr/sbin:/usr/bin:/sbin:/bin
here=$(dirname "$0")
printf '%s\n' "$*" >>"$here/systemctl.log"
[ "$1" = --user ] || exit 64
shift
[ "$1" = --quiet ] && shift
verb=$1
unit=$2
[ -e "$here/fail-$verb" ] && exit 1
touch "$here/enabled" "$here/active"
# Takes the unit out of a list file.
drop() {
  grep -vxF -- "$unit" "$here/$1" >"$here/$1.new"
  mv "$here/$1.new" "$here/$1"
}
case $verb in
  enable) printf '%s\n' "$unit" >>"$here/enabled" ;;
  disable) drop enabled ;;
  start) printf '%s\n' "$unit" >>"$here/active" ;;
  stop) drop active ;;
  is-enabled) grep -qxF -- "$unit" "$here/enabled" ;;
  is-active) grep -qxF -- "$unit" "$here/active" ;;
  *) exit 64 ;;
esac
