#include "bench_table.h"

#include <cstdio>
#include <cstdlib>

TCalcInput BenchInput()
{
    TCalcInput input;
    input.Xn = -2;
    input.Dx = 0.25;
    input.An = 1;
    input.Ak = 4;
    input.Da = 1;
    input.C = 0;
    input.D = 8;
    input.Eps = 0.00001;
    input.N = 1'000'000;
    input.Km = 50;
    return input;
}

namespace {

TCalcResult SolveBenchRun()
{
    TCalcResult run;
    if (RunCalculation(BenchInput(), run) != coSolved || run.root != kBenchRoot || run.ParamCount != 4) {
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
    return int64_t{run.ParamCount} * run.N;
}
