#!/usr/bin/env bash
# Builds Fentra and runs every test: a normal build, the same tests with the
# software extended type forced, a build whose long double is plain double, the
# core and console built for Windows (run under Wine) and for 64-bit ARM (run
# under qemu-user), the console output of every build compared with the native
# one, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then short fuzzing sessions.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_deps.sh

jobs=$(nproc)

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
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

stage "Build and test with the software extended type forced (the arithmetic of machines without x87)"
cmake -S . -B build/soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENTRA_SOFT_EXTENDED=ON -DFENTRA_BUILD_BENCH=OFF >/dev/null
cmake --build build/soft -j"$jobs"
ctest --test-dir build/soft --output-on-failure -j"$jobs"

stage "Build and test with long double as plain double (-mlong-double-64, as MSVC and Apple silicon have it)"
# The flag changes the calling convention of every long double function, so
# nothing built here hands a long double to the system's libraries, and
# GoogleTest is built from its source with the same flag. Only plain C++ forms
# of the wide integer steps are used, so they are tested too.
cmake -S . -B build/ld64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-mlong-double-64 \
  -DFENTRA_GTEST_FROM_SOURCE=ON -DFENTRA_PORTABLE_ONLY=ON -DFENTRA_BUILD_GUI=OFF -DFENTRA_BUILD_BENCH=OFF >/dev/null
cmake --build build/ld64 -j"$jobs"
ctest --test-dir build/ld64 --output-on-failure -j"$jobs"

stage "Build and test for Windows (MinGW-w64, tests under Wine)"
cmake -S . -B build/mingw --toolchain cmake/toolchains/mingw-w64-x86_64.cmake -DFENTRA_BUILD_GUI=OFF >/dev/null
cmake --build build/mingw -j"$jobs"
# A test that fails under the emulator runs once more: Wine's server now and then
# drops a program as it starts ("recvmsg: Connection reset by peer"), which is no
# fault of the program; a real failure fails twice.
ctest --test-dir build/mingw --output-on-failure -j"$jobs" --repeat until-pass:2

stage "Build and test for Linux on 64-bit ARM (aarch64, tests under qemu-user)"
cmake -S . -B build/arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake -DFENTRA_BUILD_GUI=OFF >/dev/null
cmake --build build/arm64 -j"$jobs"
ctest --test-dir build/arm64 --output-on-failure -j"$jobs" --repeat until-pass:2

stage "The console program of every build against the native one, byte for byte"
scripts/compare_builds.sh build/release build/soft build/ld64 build/mingw build/arm64

stage "Build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFENTRA_SANITIZE=ON -DFENTRA_BUILD_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

stage "Fuzzing the console's input (60 s)"
scripts/fuzz.sh input 60

stage "Fuzzing the window's conversions (30 s)"
scripts/fuzz.sh conversions 30

stage ""
