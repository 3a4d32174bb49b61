#!/usr/bin/env bash
# Builds a fuzzer (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs it for SECONDS seconds with a fixed seed on a copy of its seed corpus.
# Fails when the fuzzer finds a crash, a sanitizer report, a timeout or a memory blow-up.
#
# Usage: scripts/fuzz.sh [input|conversions] SECONDS [extra libFuzzer flags...]
#   input        the console's reading, the run and the report (the default; seeds in fuzz/corpus)
#   conversions  the window's text/number conversions (seeds in fuzz/corpus_conversions)
set -euo pipefail
cd "$(dirname "$0")/.."

target=input
if [[ "${1:-}" == input || "${1:-}" == conversions ]]; then
  target=$1
  shift
fi
seconds=${1:?usage: scripts/fuzz.sh [input|conversions] SECONDS [libFuzzer flags...]}
shift

case $target in
  input) fuzzer=fentra_input_fuzzer corpus=fuzz/corpus ;;
  conversions) fuzzer=fentra_conversions_fuzzer corpus=fuzz/corpus_conversions ;;
esac

if ! command -v clang++ >/dev/null; then
  scripts/install_deps.sh
fi

# The fuzz preset of CMakePresets.json; only the one fuzzer is built.
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "$fuzzer"

# A fresh copy every time: the run starts from the same corpus and the repository
# is never written to.
work="$build/$target"
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$corpus"/* "$work/corpus/"

# The fuzzer's progress goes to a log; the summary (or, on a finding, the end of
# the log with the report) is shown.
log="$work/fuzz.log"
if "$build/fuzz/$fuzzer" "$work/corpus" \
  -seed=1 -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" </dev/null >"$log" 2>&1; then
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || tail -5 "$log"
  echo "fuzzing $target: no crash, no timeout, no memory blow-up (log: $log)"
else
  tail -80 "$log"
  echo "fuzzing $target found a problem: see $log and $work/artifacts/" >&2
  exit 1
fi
