// The grid's table leaving the program at scale: copying every cell and saving
// them as CSV, for tables of 10^4 to 10^6 rows and eight columns (seven
// parameter values). The time per cell should stay flat as the rows grow.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "offscreen_application.h"
#include "toolkit/string_grid.h"

namespace {

constexpr int32_t kColumns = 8;

// A grid filled as the result display fills it: texts in the fixed row and
// column, numbers elsewhere.
std::unique_ptr<TStringGrid> FilledGrid(int32_t rows)
{
    OffscreenApplication();
    auto grid = std::make_unique<TStringGrid>();
    grid->SetOptions("goRangeSelect");
    grid->SetRowCount(rows + 1);
    grid->SetColCount(kColumns);
    grid->Cells(0, 0) = "X/A";
    for (int32_t col = 1; col < kColumns; ++col)
        grid->Cells(col, 0) = "A[" + IntToStr(col - 1) + "]=" + FloatToStr(col);
    for (int32_t row = 1; row <= rows; ++row) {
        const double x = -2 + 0.25 * (row - 1);
        grid->Cells(0, row) = "X[" + IntToStr(row - 1) + "]=" + FloatToStr(x);
        for (int32_t col = 1; col < kColumns; ++col)
            grid->Cells(col, row).SetFloat(4 * x - col / 3.0, ffGeneral, 6, 5);
    }
    QCoreApplication::processEvents();
    return grid;
}

void BM_CopyWholeTable(benchmark::State& state)
{
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto grid = FilledGrid(rows);
    grid->selectAll();
    if (grid->SelectedText().isEmpty())
        state.SkipWithError("nothing selected");
    for (auto _ : state) {
        const QString text = grid->SelectedText();
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * int64_t{rows + 1} * kColumns);
}
BENCHMARK(BM_CopyWholeTable)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_SaveAsCsv(benchmark::State& state)
{
    const auto rows = static_cast<int32_t>(state.range(0));
    const auto grid = FilledGrid(rows);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("table.csv");
    for (auto _ : state) {
        const bool saved = grid->SaveAsCsvTo(fileName);
        benchmark::DoNotOptimize(saved);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{rows + 1} * kColumns);
}
BENCHMARK(BM_SaveAsCsv)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
