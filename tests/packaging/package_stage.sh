#!/usr/bin/env bash
# The packaging stage of the tests: builds the packages (scripts/package.sh),
# checks what they hold (lintian, the menu entries, the metadata, the zip, the
# Windows program's resources), installs the Debian package on this machine,
# runs both programs and purges it, and installs and uninstalls the MSI under
# Wine. The machine is left as it was found: the package purged, no package
# added, the Wine prefix inside build/.
# The console program of REFERENCE_BUILD (default build/release, built with its
# tests) is the one the installed programs must print like.
# Usage: tests/packaging/package_stage.sh [REFERENCE_BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
reference=${1:-build/release}
[[ -x "$reference/console/fentra_c_Project" && -x "$reference/tests/support/fentra_seeded_inputs" ]] || {
  echo "build $reference first, with its tests"
  exit 1
}

scripts/package.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/linux/CMakeCache.txt)
packages=build/packages
work=build/package/tests

bash tests/packaging/package_contents_check.sh "$packages" "$version"

status=0
bash tests/packaging/deb_install_test.sh "$packages"/fentra_"$version"_*.deb "$reference" "$work/deb" || status=$?
if ((status == 77)); then
  echo "(the Debian package's install test was skipped)"
elif ((status != 0)); then
  exit "$status"
fi

bash tests/packaging/msi_under_wine_test.sh "$packages/fentra-$version-windows-x86_64.msi" "$reference" \
  "$work/wine-prefix" build/package/windows/stage
