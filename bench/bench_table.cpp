/*
 * Builds the shared benchmark table. BenchRun solves BenchInput once and exits the process if the
 * root or row count is not the expected one. CopyOfBenchRun gives writing benchmarks a private
 * copy whose row pointers are rebound to its own cells.
 */
#include "bench_table.h"

#include <cstdio>
#include <cstdlib>

#include "default_inputs.h"
#include "storage_limit.h"

TCalcInput BenchInput()
{
    TCalcInput input = kDefaultInput;
    input.N = 1'000'000;
    return input;
}

namespace {

TCalcResult SolveBenchRun()
{
    TCalcResult run;
    if (RunCalculation(BenchInput(), run, StorageLimitBytes()) != coSolved || run.root != kBenchRoot ||
        run.ParamCount != 4) {
        std::fprintf(stderr, "fentra_bench: the benchmark run did not give the expected table\n");
        std::exit(1);
    }
    return run;
}

} // namespace

const TCalcResult& BenchRun()
{
    static const TCalcResult run = SolveBenchRun();
    return run;
}

TCalcResult CopyOfBenchRun()
{
    TCalcResult copy = BenchRun();
    // The copied row tables still point at the shared cells: point them at the copy's.
    const auto n = static_cast<size_t>(copy.N);
    for (size_t i = 0; i < copy.Y.size(); ++i) {
        copy.Y[i] = copy.YCells.data() + i * n;
        copy.Flag[i] = copy.FlagCells.data() + i * n;
    }
    return copy;
}

int64_t CellCount(const TCalcResult& run)
{
    // Widened before multiplying so a large table cannot overflow; the bench table gives 4 × 1 000
    // 000 = 4 000 000.
    return int64_t{run.ParamCount} * run.N;
}
