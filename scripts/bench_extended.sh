#!/usr/bin/env bash
# The software extended type against the x87 one, side by side: the tabulation
# per cell (Google Benchmark) and the whole console job (N = 10^6, P = 4, output
# to a file). The type is chosen when the core is compiled, so each has a build
# of its own: build/bench-x87 and build/bench-soft (FENTRA_SOFT_EXTENDED=ON).
# Usage: scripts/bench_extended.sh [RUNS of the console job, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
builds=(bench-x87 bench-soft)
source tests/support/default_inputs.sh
job=$(default_inputs_with n 1000000)

for b in "${builds[@]}"; do
  soft=OFF
  [[ $b == bench-soft ]] && soft=ON
  cmake -S . -B "build/$b" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENTRA_SOFT_EXTENDED=$soft \
    -DFENTRA_BUILD_GUI=OFF -DFENTRA_BUILD_TESTS=OFF -DFENTRA_BUILD_BENCH=ON >/dev/null
  cmake --build "build/$b" -j2 --target fentra_bench fentra_c_Project >/dev/null
done

echo "== Tabulation, 4 x 10^6 cells (medians of 5; ns per cell = 10^9 / items_per_second)"
for b in "${builds[@]}"; do
  echo "-- $b"
  "build/$b/bench/fentra_bench" --benchmark_filter='BM_Tabulate' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep median
done

echo "== Console job: \"$job\" to a file (median of $runs runs)"
for b in "${builds[@]}"; do
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    echo "$job" | "build/$b/console/fentra_c_Project" >"build/$b/job.txt"
    times+=($(($(date +%s%N) - start)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
  echo "$b: $((median / 1000000)) ms"
done
cmp "build/${builds[0]}/job.txt" "build/${builds[1]}/job.txt" && echo "outputs identical byte for byte"
