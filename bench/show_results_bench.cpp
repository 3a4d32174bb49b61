// The window's result display at scale: ShowResults for N arguments and seven
// parameter values on the offscreen platform, until the grid and the chart are
// painted, and a repaint after the window is resized.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineSeries>
#include <QPixmap>
#include <QScrollBar>
#include <QValueAxis>

#include <sys/resource.h>

#include "calculation.h"
#include "default_inputs.h"
#include "offscreen_application.h"
#include "result_display.h"
#include "storage_limit.h"
#include "toolkit/conversions.h"
#include "unitfentra.h"

namespace {

// The stored inputs with N arguments and the parameter values 1 … 7.
TCalcResult SevenLines(int32_t N)
{
    TCalcInput input = kDefaultInput;
    input.Ak = 7;
    input.N = N;
    TCalcResult run;
    RunCalculation(input, run, StorageLimitBytes());
    return run;
}

void Show(const TCalcResult& r)
{
    ShowResults(r.root, r.residual, r.X.data(), r.A.data(), r.Y.data(), r.Flag.data(), r.ParamCount, r.N);
}

// Lets the chart take its points, then paints the whole window.
void PaintWindow()
{
    QCoreApplication::processEvents();
    const QPixmap painted = Form1->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ShowResults(benchmark::State& state)
{
    OffscreenApplication();
    const TCalcResult run = SevenLines(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Form1 = new TForm1();
        Form1->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        Show(run);
        PaintWindow();

        state.PauseTiming();
        delete Form1;
        Form1 = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int64_t{run.ParamCount} * run.N);
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ShowResults)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// After a large run: scrolling the grid to its end and resizing the window, each
// followed by a full paint.
void BM_ScrollAndResizeAfterShow(benchmark::State& state)
{
    OffscreenApplication();
    const TCalcResult run = SevenLines(static_cast<int32_t>(state.range(0)));
    Form1 = new TForm1();
    Form1->show();
    Show(run);
    PaintWindow();
    bool wide = false;
    for (auto _ : state) {
        QScrollBar* bar = Form1->StringGrid1->verticalScrollBar();
        bar->setValue(bar->value() == bar->maximum() ? 0 : bar->maximum());
        wide = !wide;
        Form1->resize(wide ? 1000 : 768, wide ? 700 : 625);
        PaintWindow();
    }
    delete Form1;
    Form1 = nullptr;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ScrollAndResizeAfterShow)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A large run from the Execute button until the window is painted: the stored
// inputs with N = 10 000 000 and Dx = 0,0000005 (P = 4, 40 million cells).
// Run it alone (--benchmark_filter=BM_ExecuteLargeRun): the peak counts the
// whole process, the run's storage included.
void BM_ExecuteLargeRun(benchmark::State& state)
{
    OffscreenApplication();
    const auto N = static_cast<int32_t>(state.range(0));
    Form1 = new TForm1();
    Form1->show();
    QCoreApplication::processEvents();
    Form1->Edit2->SetText(FloatToStr(0.0000005));
    Form1->Edit9->SetText(FloatToStr(0.00001));
    Form1->Edit3->SetText(IntToStr(N));
    for (auto _ : state) {
        Form1->Button2Click(nullptr);
        PaintWindow();
    }
    const int64_t cells = int64_t{Form1->StringGrid1->ColCount() - 1} * (Form1->StringGrid1->RowCount() - 1);
    if (cells != int64_t{4} * N)
        state.SkipWithError("the run was not shown");
    delete Form1;
    Form1 = nullptr;
    state.SetItemsProcessed(state.iterations() * cells);
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.counters["peak_bytes_per_cell"] = PeakResidentMegabytes() * 1024 * 1024 / static_cast<double>(cells);
}
BENCHMARK(BM_ExecuteLargeRun)->Arg(10'000'000)->Unit(benchmark::kSecond)->Iterations(1);

// The chart after a run of N arguments and seven parameter values, shown.
void ShowSevenLines(int32_t N)
{
    OffscreenApplication();
    const TCalcResult run = SevenLines(N);
    Form1 = new TForm1();
    Form1->show();
    Show(run);
    PaintWindow();
}

void CloseWindow()
{
    delete Form1;
    Form1 = nullptr;
}

// One zoom step: a new visible range, the lines thinned again for it, and the
// chart painted.
void BM_ChartZoomStep(benchmark::State& state)
{
    ShowSevenLines(static_cast<int32_t>(state.range(0)));
    TChart* chart = Form1->Chart1;
    const double low = chart->AxisX()->min(), high = chart->AxisX()->max();
    const double yLow = chart->AxisY()->min(), yHigh = chart->AxisY()->max();
    bool inner = false;
    for (auto _ : state) {
        inner = !inner;
        const double part = inner ? 0.25 : 0.1;
        const double width = high - low;
        chart->ZoomTo(QRectF(QPointF(low + part * width, yLow), QPointF(high - part * width, yHigh)));
        chart->Refresh();
        const QPixmap painted = chart->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    CloseWindow();
}
BENCHMARK(BM_ChartZoomStep)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One readout of the point under the pointer, on a line of the middle.
void BM_ChartReadout(benchmark::State& state)
{
    ShowSevenLines(static_cast<int32_t>(state.range(0)));
    TChart* chart = Form1->Chart1;
    const TLineSeries* series = chart->GetSeries(1);
    const int32_t middle = series->Count() / 2;
    // Every line is drawn on the same axes.
    const QPointF inChart = chart->chart()->mapToPosition(QPointF(series->XValue(middle), series->YValue(middle)));
    const QPoint pointer = chart->mapFromScene(chart->chart()->mapToScene(inChart));
    if (chart->ReadoutAt(pointer).isEmpty())
        state.SkipWithError("no line under the pointer");
    for (auto _ : state)
        benchmark::DoNotOptimize(chart->ReadoutAt(pointer));
    CloseWindow();
}
BENCHMARK(BM_ChartReadout)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
