#!/usr/bin/env bash
# Builds Fentra's packages into build/packages:
#   fentra_<version>_<arch>.deb            both programs for Debian 12, with menu
#                                          entries, icon, manual pages (CPack)
#   fentra-<version>-windows-x86_64.zip    the Windows console program with its
#                                          README and licence (CPack)
#   fentra-<version>-windows-x86_64.msi    the same as an installer (wixl)
# The builds are in build/package/linux and build/package/windows.
# Usage: scripts/package.sh [deb] [windows]   (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh package >&2

jobs=$(nproc)
root=$PWD
packages=$root/build/packages
mkdir -p "$packages"

# The version a build's project names.
project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# The programs built as Debian builds its own packages: its compiler and linker
# flags, hardening included (dpkg-buildflags), no build type of CMake's, the
# programs stripped as dh_strip does, the licence in a copyright file.
build_deb() {
  local build=build/package/linux
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_STRIP="$root/packaging/linux/strip_as_debian.sh" \
    -DCMAKE_INSTALL_DOCDIR=share/doc/fentra -DFENTRA_DEBIAN_LAYOUT=ON \
    -DFENTRA_BUILD_TESTS=OFF -DFENTRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$jobs"
  local version
  version=$(project_version "$build")
  rm -f "$packages"/fentra_"$version"_*.deb
  (cd "$build" && cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX="$packages" >/dev/null)
  ls "$packages"/fentra_"$version"_*.deb
}

# The console program for Windows, as the Windows stage of the tests builds it.
build_windows() {
  local build=build/package/windows
  cmake -S . -B "$build" --toolchain cmake/toolchains/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFENTRA_BUILD_GUI=OFF -DFENTRA_BUILD_TESTS=OFF -DFENTRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$jobs"
  local version name
  version=$(project_version "$build")
  name=fentra-$version-windows-x86_64
  rm -f "$packages/$name.zip" "$packages/$name.msi"
  (cd "$build" && cpack -G ZIP -D CPACK_OUTPUT_FILE_PREFIX="$packages" >/dev/null)

  # The MSI takes the files from an installation of the build, and the icon
  # for the installed-programs list beside them.
  local stage=$build/stage
  rm -rf "$stage"
  cmake --install "$build" --prefix "$stage" --strip >/dev/null
  cp packaging/icons/fentra.ico "$stage/"
  (cd "$stage" && wixl -a x64 -o "$packages/$name.msi" ../packaging/fentra.wxs)
  ls "$packages/$name.zip" "$packages/$name.msi"
}

targets=("$@")
((${#targets[@]})) || targets=(deb windows)
for target in "${targets[@]}"; do
  case $target in
  deb) build_deb ;;
  windows) build_windows ;;
  *)
    echo "usage: scripts/package.sh [deb] [windows]" >&2
    exit 2
    ;;
  esac
done
