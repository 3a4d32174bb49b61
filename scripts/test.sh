#!/usr/bin/env bash
# Builds Fentra and runs every test: a normal build, the same tests with the
# software extended type forced, a build whose long double is plain double, the
# core and console built for Windows (run under Wine) and for 64-bit ARM (run
# under qemu-user), each with its console output compared with the native one,
# the packages built, installed and removed, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then short fuzzing sessions.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh

# Each build of the matrix is a workflow preset of CMakePresets.json (configure,
# build, test), run on all of the machine's cores.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# Each stage says how long it took.
stage_name=""
stage_start=$SECONDS
stage() {
  if [[ -n $stage_name ]]; then
    echo "-- $stage_name: $((SECONDS - stage_start)) s"
  fi
  stage_name=$1
  stage_start=$SECONDS
  if [[ -n $stage_name ]]; then
    echo "== $stage_name"
  fi
}
trap '[[ -n $stage_name ]] && echo "-- $stage_name: stopped after $((SECONDS - stage_start)) s"' ERR

stage "Build and test (release)"
cmake --workflow --preset release

stage "Build and test with the software extended type forced (the arithmetic of machines without x87)"
cmake --workflow --preset soft

stage "Build and test with long double as plain double (-mlong-double-64, as MSVC and Apple silicon have it)"
cmake --workflow --preset ld64

stage "Build and test for Windows (MinGW-w64, tests under Wine)"
cmake --workflow --preset mingw

stage "Build and test for Linux on 64-bit ARM (aarch64, tests under qemu-user)"
cmake --workflow --preset arm64

stage "Packages: built, checked (lintian, menu entries, metadata, resources), the .deb installed here and purged, the MSI under Wine"
tests/packaging/package_stage.sh build/release

stage "Build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake --workflow --preset sanitize

stage "Fuzzing the console's input (60 s)"
scripts/fuzz.sh input 60

stage "Fuzzing the window's conversions (30 s)"
scripts/fuzz.sh conversions 30

stage ""
