// The console report of the default table at scale, against the same text made
// the plain way: a formatted-output call per cell and a flush per line.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_table.h"
#include "cell_flag.h"
#include "output_writer.h"
#include "report.h"

namespace {

void BM_Report(benchmark::State& state)
{
    const TCalcResult& run = BenchRun();
    TNullSink sink;
    for (auto _ : state) {
        TOutputWriter out(sink, false);
        PrintReport(out, run.root, run.residual, run.X.data(), run.A.data(), run.Y.data(), run.Flag.data(),
                    run.ParamCount, run.N);
    }
    benchmark::DoNotOptimize(sink.written);
    state.SetItemsProcessed(state.iterations() * CellCount(run));
    state.SetBytesProcessed(static_cast<int64_t>(sink.written));
}
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond);

// An end of line as the standard output stream makes it: a newline and a flush.
void EndLine(std::FILE* file)
{
    std::fputc('\n', file);
    std::fflush(file);
}

void PrintfReport(std::FILE* f, const TCalcResult& r)
{
    std::fprintf(f, "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: %g; Невязка: %g", r.root, r.residual);
    EndLine(f);
    std::fputs("\nТаблица значений функции:\n", f);
    EndLine(f);
    std::fprintf(f, "%-15s", "X/A");
    for (int32_t i = 0; i < r.ParamCount; ++i)
        std::fprintf(f, "%2s%i%2s%-10.3lf", "A[", i, "]=", r.A[i]);
    EndLine(f);
    for (int32_t j = 0; j < r.N; ++j) {
        std::fprintf(f, "%2s%02i%2s%-9.2lf", "X[", j, "]=", r.X[j]);
        for (int32_t i = 0; i < r.ParamCount; ++i) {
            if (CellHasValue(r.Flag[i][j]))
                std::fprintf(f, "%-15.6lf", r.Y[i][j]);
            else
                std::fprintf(f, "%-15s", "Err");
        }
        EndLine(f);
    }
}

void BM_ReportPrintf(benchmark::State& state)
{
    const TCalcResult& run = BenchRun();
    std::FILE* devNull = std::fopen("/dev/null", "w");
    if (devNull == nullptr) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    for (auto _ : state)
        PrintfReport(devNull, run);
    std::fclose(devNull);
    state.SetItemsProcessed(state.iterations() * CellCount(run));
}
BENCHMARK(BM_ReportPrintf)->Unit(benchmark::kMillisecond);

} // namespace
