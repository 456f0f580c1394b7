#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The folder is the layer. Fails, naming each offending include, when
#  - a file outside gui/ and platform/qt/ includes a Qt Widgets header
#    (tests/ and bench/ drive the windows and may);
#  - a file outside gui/, app/, tests/ and bench/ includes a gui/ header;
#  - gui/report/, gui/select/, gui/help/ or gui/widgets/ includes anything of
#    gui/main/;
#  - gui/widgets/ includes any other window folder.
#
#   CheckLayers.sh <source folder> <folder of the QtWidgets headers>
set -u
root=$1
widgets=$2
[ -d "$widgets" ] || { echo "no Qt Widgets headers in '$widgets'"; exit 2; }
cd "$root" || exit 2

# Every include line of the program's sources, as "file:line:text".
includes() {
  find "$@" \( -name '*.h' -o -name '*.cpp' \) -type f 2>/dev/null |
    xargs -r grep -Hn '^[[:space:]]*#[[:space:]]*include'
}

status=0
# Names each offending include read from standard input under the rule broken.
complain() {
  hits=$(cat)
  [ -z "$hits" ] && return
  printf '%s\n' "$hits" | sed "s|^|$1: |"
  status=1
}

# The names of the Qt Widgets headers, as includes write them.
widget_headers=$(ls "$widgets" | grep '^Q[A-Za-z]*$')
[ -n "$widget_headers" ] || { echo "no Qt Widgets headers in '$widgets'"; exit 2; }
pattern=$(printf '%s\n' $widget_headers | sed 's/.*/<(QtWidgets\/)?&>/' | paste -sd'|')

complain "Qt Widgets outside gui/ and platform/qt/" <<EOT
$(includes app common engine folders platform setup | grep -v '^platform/qt/' | grep -E "$pattern")
EOT
complain "a window header below the windows" <<EOT
$(includes common engine folders platform setup | grep '"gui/')
EOT
complain "the main window's header below it" <<EOT
$(includes gui/report gui/select gui/help gui/widgets | grep '"gui/main/')
EOT
complain "a window's header in the shared widgets" <<EOT
$(includes gui/widgets | grep -E '"gui/(report|select|help)/')
EOT
exit $status
