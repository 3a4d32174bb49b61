// The tabulation against its floor: one exponential and one store per cell.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench_table.h"
#include "tabulation.h"

namespace {

// TabulateFunction over the sweep of `in` into storage that is already there (and
// already touched), so only the arithmetic and the stores are measured.
void TabulateInPlace(benchmark::State& state, const TCalcInput& in)
{
    TCalcResult run = CopyOfBenchRun(); // the shared table stays as it is
    for (auto _ : state) {
        const int32_t rows = TabulateFunction(in.An, in.Ak, in.Da, in.Xn, in.Dx, kBenchRoot, in.N, run.Y.data(),
                                              run.Flag.data(), run.X.data(), run.A.data(), run.StorageRows);
        benchmark::DoNotOptimize(rows);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CellCount(run));
}

// The default inputs: past the first dozen arguments every x is at least 1, so
// nearly every cell takes the second branch (radicand, square root, quotient).
void BM_Tabulate(benchmark::State& state)
{
    TabulateInPlace(state, BenchInput());
}
BENCHMARK(BM_Tabulate)->Unit(benchmark::kMillisecond);

// The same count of cells with every x in [-2, 0.5): every cell takes the first
// branch, with its exponential, for a comparison with the floor below.
void BM_TabulateExpBranch(benchmark::State& state)
{
    TCalcInput in = BenchInput();
    in.Dx = 2.5 / in.N;
    TabulateInPlace(state, in);
}
BENCHMARK(BM_TabulateExpBranch)->Unit(benchmark::kMillisecond);

// The same count of std::exp calls and stores, with exponents in the range the
// first branch of the function sees (a * x for x < 1).
void BM_ExpFloor(benchmark::State& state)
{
    const TCalcInput in = BenchInput();
    const int64_t rows = 4;
    const auto n = static_cast<size_t>(in.N);
    std::vector<double> arguments(n);
    for (size_t j = 0; j < n; ++j)
        arguments[j] = -2.0 + 3.0 * static_cast<double>(j) / static_cast<double>(n);
    std::vector<double> cells(static_cast<size_t>(rows) * n, 1.0);
    for (auto _ : state) {
        for (int64_t i = 0; i < rows; ++i) {
            const double a = in.An + static_cast<double>(i) * in.Da;
            double* row = cells.data() + i * n;
            for (size_t j = 0; j < n; ++j)
                row[j] = std::exp(a * arguments[j]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * rows * in.N);
}
BENCHMARK(BM_ExpFloor)->Unit(benchmark::kMillisecond);

} // namespace
