#!/usr/bin/env bash
# Builds the input fuzzer (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs it for SECONDS seconds with a fixed seed on a copy of fuzz/corpus.
# Fails when the fuzzer finds a crash, a sanitizer report, a timeout or a memory blow-up.
# Usage: scripts/fuzz.sh SECONDS [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS [libFuzzer flags...]}
shift

if ! command -v clang++ >/dev/null; then
  scripts/install_deps.sh
fi

build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFENTRA_FUZZ=ON \
  -DFENTRA_BUILD_GUI=OFF -DFENTRA_BUILD_TESTS=OFF -DFENTRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fentra_input_fuzzer

# A fresh copy every time: the run starts from the same corpus and the repository
# is never written to.
rm -rf "$build/corpus" "$build/artifacts"
mkdir -p "$build/corpus" "$build/artifacts"
cp fuzz/corpus/* "$build/corpus/"

# The fuzzer's progress goes to a log; the summary (or, on a finding, the end of
# the log with the report) is shown.
log="$build/fuzz.log"
if "$build/fuzz/fentra_input_fuzzer" "$build/corpus" \
  -seed=1 -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1 "$@" </dev/null >"$log" 2>&1; then
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || tail -5 "$log"
  echo "fuzzing: no crash, no timeout, no memory blow-up (log: $log)"
else
  tail -80 "$log"
  echo "fuzzing found a problem: see $log and $build/artifacts/" >&2
  exit 1
fi
