#!/usr/bin/env bash
# Installs the Debian 12 packages Fentra needs, when missing: for building and
# running the two programs (run), for making its packages (package), and for
# everything the tests use (test).
# Usage: scripts/install_deps.sh [run] [package] [test]   (all three when none is named)
set -euo pipefail

run=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-dejavu-core
)
package=(
  file # CPack finds the programs' library dependencies with it
  g++-mingw-w64-x86-64-posix wixl
)
test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  dbus at-spi2-core python3-pyatspi # the window read as a screen reader reads it
  clang libclang-rt-14-dev
  tmux
  g++-mingw-w64-x86-64-posix wine64
  g++-aarch64-linux-gnu qemu-user
  lintian desktop-file-utils appstream icoutils
)

groups=("$@")
((${#groups[@]})) || groups=(run package test)
packages=()
for group in "${groups[@]}"; do
  case $group in
  run) packages+=("${run[@]}") ;;
  package) packages+=("${run[@]}" "${package[@]}") ;;
  test) packages+=("${run[@]}" "${package[@]}" "${test[@]}") ;;
  *)
    echo "usage: scripts/install_deps.sh [run] [package] [test]" >&2
    exit 2
    ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
