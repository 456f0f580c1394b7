#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a built tree and checks it without installing it:
# lintian's report on it, its file list, its dependencies, its copyright and
# changelog, the desktop entry, the metainfo, the icons, the man pages and the
# systemd user units, that the program unpacked from it
# starts (offscreen, with throw-away per-user folders) and finds its catalogue in
# share/quillmere/, and that the runner unpacked from it runs without a display.
# Usage: scripts/check-package.sh [BUILD_FOLDER]   (default: build/, already built)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
app_id=local.quillmere.Quillmere
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-package.XXXXXX")
program=
trap 'if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
      rm -rf "$scratch"' EXIT

fail() {
  echo "Package check FAILED: $1" >&2
  [ $# -lt 2 ] || sed 's/^/  /' "$2" | tail -n 30 >&2
  exit 1
}

# The package, made afresh so that no older version lingers beside it.
rm -f "$build"/quillmere_*.deb
(cd "$build" && cpack -G DEB) >"$scratch/cpack.log" 2>&1 || fail "cpack -G DEB" "$scratch/cpack.log"
packages=("$build"/quillmere_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no quillmere_*.deb"
package=${packages[0]}

# Its file list.
dpkg-deb -c "$package" | awk '{ print $6 }' >"$scratch/contents"
for path in \
  usr/bin/quillmere \
  usr/bin/quillmere-cli \
  usr/share/quillmere/qmb.dat \
  usr/share/quillmere/qmb_help.txt \
  usr/share/applications/$app_id.desktop \
  usr/share/icons/hicolor/scalable/apps/$app_id.svg \
  usr/share/icons/hicolor/48x48/apps/$app_id.png \
  usr/share/icons/hicolor/256x256/apps/$app_id.png \
  usr/share/metainfo/$app_id.metainfo.xml \
  usr/share/man/man1/quillmere.1.gz \
  usr/share/man/man1/quillmere-cli.1.gz \
  usr/share/systemd/user/quillmere-backup.service \
  usr/share/systemd/user/quillmere-backup.timer \
  usr/share/doc/quillmere/copyright \
  usr/share/doc/quillmere/changelog.gz; do
  grep -qxF "./$path" "$scratch/contents" || fail "the package lacks /$path" "$scratch/contents"
done
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' \
  || fail "the package's dependencies lack Qt: $(dpkg-deb -f "$package" Depends)"
# The notifications and the sleep inhibitor: sd-bus for the runner, Qt D-Bus for the window.
for library in libsystemd0 libqt6dbus6; do
  dpkg-deb -f "$package" Depends | grep -q "$library" \
    || fail "the package's dependencies lack $library: $(dpkg-deb -f "$package" Depends)"
done

tree=$scratch/tree
dpkg-deb -x "$package" "$tree"
version=$(dpkg-deb -f "$package" Version)

# Lintian, Debian's package checker: its whole report goes to the log, the info
# tags included. An error fails the check, and so does a warning that is not
# named in allowed_warnings with its reason; none is named today. The info tags
# that stay, and why:
#   binary-has-unneeded-section .comment: cpack strips the programs with a plain
#     strip, which keeps the compiler's .comment note;
#   package-contains-documentation-outside-usr-share-doc qmb_help.txt: the help
#     text is the program's data, which its Help window reads from there.
allowed_warnings=()
lintian --display-info --fail-on none "$package" >"$scratch/lintian.log" 2>&1 \
  || fail "lintian did not run" "$scratch/lintian.log"
echo "lintian on $(basename "$package"):"
grep -v 'running with root privileges' "$scratch/lintian.log" | sed 's/^/  /' || echo "  (no tags)"
while read -r severity _ tag _; do
  case $severity in
    E:) fail "lintian reports the error $tag" "$scratch/lintian.log" ;;
    W:) [[ " ${allowed_warnings[*]} " == *" $tag "* ]] \
      || fail "lintian reports the warning $tag, which check-package.sh does not name" \
        "$scratch/lintian.log" ;;
  esac
done <"$scratch/lintian.log"

# The changelog is in Debian's format and its newest entry is this version, and
# the metainfo's newest release is this version too: both come from CHANGELOG.md,
# which must have an entry for the version the package carries.
zcat "$tree/usr/share/doc/quillmere/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>"$scratch/dpkg-parsechangelog.log") \
  || fail "dpkg-parsechangelog on the package's changelog" "$scratch/dpkg-parsechangelog.log"
[ "$changelog_version" = "$version" ] \
  || fail "the changelog's newest entry is $changelog_version, the package's version $version" \
    "$scratch/changelog"
metainfo=$tree/usr/share/metainfo/$app_id.metainfo.xml
release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2) || true
[ "$release" = "$version" ] \
  || fail "the metainfo's newest release is '$release', the package's version $version" "$metainfo"

# The desktop entry: valid, starting the program without arguments (any argument
# would start an unattended back-up), and naming the icon the package holds.
desktop=$tree/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 \
  || fail "desktop-file-validate" "$scratch/desktop.log"
grep -qx 'Exec=quillmere' "$desktop" || fail "the desktop entry's Exec is not plain 'quillmere'"
! grep -q '^MimeType=' "$desktop" || fail "the desktop entry claims file types"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's Icon is not $app_id"

# The metainfo, valid in the pedantic reading (its few remarks go to the log),
# and the desktop entry it launches found in the same tree.
appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 \
  || fail "appstreamcli validate --pedantic --no-net" "$scratch/appstream.log"
echo "appstreamcli validate --pedantic on the metainfo:"
sed 's/^/  /' "$scratch/appstream.log"
appstreamcli validate-tree --no-net "$tree" >"$scratch/appstream-tree.log" 2>&1 \
  || fail "appstreamcli validate-tree --no-net" "$scratch/appstream-tree.log"

# The PNG icons have the sizes their folders claim (width and height from IHDR).
for size in 48 256; do
  read -r -a bytes < <(od -An -tu1 -j16 -N8 "$tree/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  width=$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))
  height=$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] \
    || fail "the ${size}x${size} icon is ${width}x${height}"
done

# The man pages format without a warning.
for page in quillmere quillmere-cli; do
  zcat "$tree/usr/share/man/man1/$page.1.gz" | groff -man -ww -z 2>"$scratch/man.log" \
    && [ ! -s "$scratch/man.log" ] || fail "groff on $page.1" "$scratch/man.log"
done

# The systemd user units pass systemd-analyze without a word, with the runner's
# command pointed at the unpacked one (the manager finds the installed one on
# its own search path).
units=$scratch/units
mkdir -p "$units" && mkdir -m 700 "$scratch/units-runtime"
cp "$tree"/usr/share/systemd/user/quillmere-backup.* "$units/"
grep -qx 'ExecStart=quillmere-cli --summary-only' "$units/quillmere-backup.service" \
  || fail "the service does not run 'quillmere-cli --summary-only'"
sed -i "s|^ExecStart=quillmere-cli|ExecStart=$tree/usr/bin/quillmere-cli|" "$units/quillmere-backup.service"
XDG_RUNTIME_DIR=$scratch/units-runtime systemd-analyze --user verify --man=no \
  "$units/quillmere-backup.timer" "$units/quillmere-backup.service" >"$scratch/units.log" 2>&1 \
  && [ ! -s "$scratch/units.log" ] || fail "systemd-analyze verify on the user units" "$scratch/units.log"

# The unpacked runner lists a small source folder with no display and no Qt
# platform, finding its catalogue in share/quillmere/, and links no Qt at all.
! ldd "$tree/usr/bin/quillmere-cli" | grep -qi 'libQt' || fail "the runner links Qt"
runner_home=$scratch/runner
mkdir -p "$runner_home/config" "$runner_home/state" "$runner_home/source" "$runner_home/target"
mkdir -m 700 "$runner_home/runtime"
echo listed >"$runner_home/source/file.txt"
printf '%s/source/\r\n%s/target/\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n\r\n 0 \r\n\r\n' \
  "$runner_home" "$runner_home" >"$runner_home/setup.qmb"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$runner_home" \
  XDG_CONFIG_HOME="$runner_home/config" XDG_STATE_HOME="$runner_home/state" \
  XDG_RUNTIME_DIR="$runner_home/runtime" \
  "$tree/usr/bin/quillmere-cli" --setup "$runner_home/setup.qmb" list \
  </dev/null >"$scratch/runner.log" 2>&1 || fail "the unpacked runner's listing failed" "$scratch/runner.log"
grep -q '^file.txt (7 bytes)$' "$scratch/runner.log" \
  || fail "the unpacked runner did not list the source folder's file" "$scratch/runner.log"

# The unpacked program starts with no command line (any would start a back-up)
# on the offscreen platform, with its own home and per-user folders. Its record
# of this start is keyed by catalogue texts and written only once the catalogue
# has loaded: its appearance shows that the program found share/quillmere/qmb.dat
# (nothing lies beside the unpacked executable). Without the catalogue the
# program would sit in its error message until stopped.
home=$scratch/home
mkdir -p "$home/config" && mkdir -m 700 "$home/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
  QT_QPA_PLATFORM=offscreen QUILLMERE_SHUTDOWN_COMMAND=/bin/true \
  "$tree/usr/bin/quillmere" </dev/null >"$scratch/program.log" 2>&1 &
program=$!
for ((tenths = 0; ; ++tenths)); do
  [ -s "$home/config/quillmere.ini" ] && break
  if ! kill -0 "$program" 2>/dev/null; then
    status=0 && wait "$program" || status=$?
    program=
    fail "the unpacked program ended at once with status $status" "$scratch/program.log"
  fi
  [ "$tenths" -lt 200 ] \
    || fail "the unpacked program did not start within 20 s (no catalogue in share/quillmere/?)" \
      "$scratch/program.log"
  sleep 0.1
done
kill "$program" && wait "$program" 2>/dev/null || true
program=

echo "Package $(basename "$package"): lintian, contents, copyright and changelog, desktop entry," \
  "metainfo, icons, man pages, user units, an offscreen start and a runner's listing from the" \
  "unpacked files checked."
