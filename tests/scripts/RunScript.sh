#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh, with stand-ins for the programs it would call (cmake, the
# package tools, the program itself) that record their calls:
# - without a display it ends with status 1 and the message that names the
#   runner and the virtual displays, having called nothing: no package is looked
#   up or installed, and no build is configured or made;
# - with a display it builds the program's target alone and starts the program
#   with the command line it was given.
# Usage: RunScript.sh SOURCE_DIR
set -eu

root=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-run-script.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAILED: $1" >&2
  failed=1
}

# Each stand-in appends its name and arguments to calls.log. dpkg-query answers
# that every package is installed, so that prepare.sh installs nothing; the
# build stand-in leaves a program that records how it was started.
mkdir "$scratch/bin"
for name in cmake apt-get sudo dpkg-query; do
  cat >"$scratch/bin/$name" <<EOF
#!/bin/sh
echo "$name \$*" >>"$scratch/calls.log"
case "$name \$1" in
  "dpkg-query "*) printf 'install ok installed' ;;
  "cmake --build") mkdir -p "$scratch/build/app" && printf '#!/bin/sh\necho "quillmere \$*" >>"$scratch/calls.log"\n' >"$scratch/build/app/quillmere" && chmod +x "$scratch/build/app/quillmere" ;;
esac
EOF
  chmod +x "$scratch/bin/$name"
done
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/bin:$PATH" QM_BUILD="$scratch/build" "$@" \
    bash "$root/scripts/run.sh" shutdown now </dev/null >"$scratch/out" 2>"$scratch/err"
}

status=0 && run || status=$?
[ "$status" -eq 1 ] || fail "without a display the status is $status, not 1"
[ ! -e "$scratch/calls.log" ] || fail "without a display it called $(head -n 1 "$scratch/calls.log") ..."
[ ! -e "$scratch/build" ] || fail "without a display the build folder was made"
for words in "needs a display" "Nothing was built" "quillmere-cli" "xvfb-run" "import -window root" \
  "x11vnc -display"; do
  grep -qF -- "$words" "$scratch/err" || fail "the message without a display lacks '$words'"
done
[ ! -s "$scratch/out" ] || fail "without a display it wrote to standard output"
[ "$failed" -eq 0 ] || sed 's/^/  /' "$scratch/err" >&2

status=0 && run DISPLAY=:99 || status=$?
[ "$status" -eq 0 ] || fail "with a display the status is $status, not 0: $(cat "$scratch/err")"
grep -qxF "cmake --build $scratch/build --parallel --target quillmere" "$scratch/calls.log" \
  || fail "with a display it did not build the program's target alone"
[ "$(grep -c '^cmake --build' "$scratch/calls.log")" -eq 1 ] || fail "it built more than once"
[ "$(tail -n 1 "$scratch/calls.log")" = "quillmere shutdown now" ] \
  || fail "the program was not started last with the command line given"
[ "$failed" -eq 0 ] || sed 's/^/  /' "$scratch/calls.log" >&2
exit "$failed"
