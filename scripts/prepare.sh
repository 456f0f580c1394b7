# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the run and test commands: installs the Debian packages that
# are missing, then configures and builds Quillmere in build/.
# Sourced by scripts/run.sh and scripts/test.sh.
set -euo pipefail

QM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QM_BUILD=${QM_BUILD:-$QM_ROOT/build}

QM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libsystemd-dev libgtest-dev libgmock-dev dbus-daemon
  fonts-liberation xvfb xauth rsync
  dpkg-dev file lintian desktop-file-utils appstream groff-base librsvg2-bin systemd
  clang-format
  exfatprogs exfat-fuse xfsprogs
)

qm_install_missing_packages() {
  local missing=() package
  for package in "${QM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

qm_build() {
  cmake -S "$QM_ROOT" -B "$QM_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$QM_BUILD" --parallel
}

qm_install_missing_packages
