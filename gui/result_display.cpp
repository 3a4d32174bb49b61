#include "result_display.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "cell_flag.h"
#include "toolkit/conversions.h"
#include "unitfentra.h"

namespace {

QString ParameterHeader(int32_t i, double a)
{
    return "A[" + IntToStr(i) + "]=" + FloatToStr(a);
}

QString ArgumentHeader(int32_t j, double x)
{
    return "X[" + IntToStr(j) + "]=" + FloatToStr(x);
}

QString SeriesTitle(int32_t i)
{
    return "A[" + IntToStr(i) + "]";
}

// The argument indexes in the order of ascending x, equal x by index, as the
// series order their points. Nearly always the arguments rise or fall already.
struct TArgumentOrder {
    enum { kRising, kFalling, kSorted } kind = kRising;
    std::vector<int32_t> sorted; // for kSorted: the indexes in order

    int32_t operator[](int32_t k) const
    {
        return kind == kRising ? k : kind == kFalling ? static_cast<int32_t>(size) - 1 - k : sorted[size_t(k)];
    }
    size_t size = 0;
};

// Not-a-number last, so that the order is a strict one.
bool Before(double a, double b)
{
    return a < b || (!std::isnan(a) && std::isnan(b));
}

TArgumentOrder OrderOf(const double* X, int32_t N)
{
    TArgumentOrder order;
    order.size = static_cast<size_t>(N);
    const auto n = static_cast<size_t>(N);
    bool rising = true, falling = true;
    for (size_t j = 1; j < n; ++j) {
        rising = rising && !Before(X[j], X[j - 1]);
        falling = falling && Before(X[j], X[j - 1]);
    }
    if (rising)
        return order;
    if (falling) {
        order.kind = TArgumentOrder::kFalling;
        return order;
    }
    order.kind = TArgumentOrder::kSorted;
    order.sorted.resize(n);
    std::iota(order.sorted.begin(), order.sorted.end(), 0);
    std::stable_sort(order.sorted.begin(), order.sorted.end(),
                     [X](int32_t a, int32_t b) { return Before(X[a], X[b]); });
    return order;
}

// One chart line made ready: its points by ascending x.
struct TPreparedLine {
    TSharedValues xs;
    std::vector<double> ys;
};

// The lines of the first `lines` parameters. A line whose every cell has a
// value shares the one block of ascending arguments; a line with cells that
// have none keeps the x of its own points.
std::vector<TPreparedLine> PrepareLines(const double* X, const double* const* Y, const double* const* Flag,
                                        int32_t lines, int32_t N, const TArgumentOrder& order)
{
    std::vector<TPreparedLine> prepared(static_cast<size_t>(lines));
    TSharedValues ascending;
    for (int32_t i = 0; i < lines; ++i) {
        TPreparedLine& line = prepared[static_cast<size_t>(i)];
        const int32_t valued =
            static_cast<int32_t>(std::count_if(Flag[i], Flag[i] + N, [](double flag) { return CellHasValue(flag); }));
        line.ys.reserve(static_cast<size_t>(valued));
        if (valued == N) {
            if (!ascending) {
                auto xs = std::make_shared<std::vector<double>>();
                xs->reserve(static_cast<size_t>(N));
                for (int32_t k = 0; k < N; ++k)
                    xs->push_back(X[order[k]]);
                ascending = std::move(xs);
            }
            line.xs = ascending;
            for (int32_t k = 0; k < N; ++k)
                line.ys.push_back(Y[i][order[k]]);
            continue;
        }
        auto xs = std::make_shared<std::vector<double>>();
        xs->reserve(static_cast<size_t>(valued));
        for (int32_t k = 0; k < N; ++k) {
            const int32_t j = order[k];
            if (!CellHasValue(Flag[i][j]))
                continue;
            xs->push_back(X[j]);
            line.ys.push_back(Y[i][j]);
        }
        line.xs = std::move(xs);
    }
    return prepared;
}

// Writes the table into the grid, which is being updated.
void FillGrid(TStringGrid* grid, const double* X, const double* A, const double* const* Y, const double* const* Flag,
              int32_t P, int32_t N)
{
    grid->SetRowCount(N + 1);
    grid->SetColCount(P + 1);
    grid->Cells(0, 0) = "X/A";
    // The argument column is written with every parameter: once is the same.
    if (P > 0) {
        auto arguments = std::make_shared<const std::vector<double>>(X, X + N);
        grid->SetColumnTexts(0, 1, N, [arguments](int32_t row) {
            return ArgumentHeader(row - 1, (*arguments)[static_cast<size_t>(row - 1)]);
        });
    }
    for (int32_t i = 0; i < P; ++i) {
        grid->Cells(i + 1, 0) = ParameterHeader(i, A[i]);
        for (int32_t j = 0; j < N; ++j) {
            if (CellHasValue(Flag[i][j]))
                grid->Cells(i + 1, j + 1).SetFloat(Y[i][j], ffGeneral, 6, 5);
            else
                grid->Cells(i + 1, j + 1) = "Err";
        }
    }
}

} // namespace

// Everything the display takes is made aside first: the chart's lines, then the
// grid's new cells. Only when all of it has been had is the window changed, so
// a display that runs out of memory leaves the window as it was.
void ShowResults(double root, double residual, const double* X, const double* A, const double* const* Y,
                 const double* const* Flag, int32_t P, int32_t N)
{
    TChart* chart = Form1->Chart1;
    const int32_t lines = std::min(P, chart->SeriesCount());
    std::vector<TPreparedLine> prepared = PrepareLines(X, Y, Flag, lines, N, OrderOf(X, N));

    TStringGrid* grid = Form1->StringGrid1;
    // With a parameter value every cell of the new table is written; with none
    // the argument column keeps what it showed.
    grid->BeginUpdate(/*keepCells=*/P == 0);
    try {
        FillGrid(grid, X, A, Y, Flag, P, N);
    } catch (...) {
        grid->CancelUpdate();
        throw;
    }

    Form1->Edit11->SetFloat(root, ffGeneral, 10, 6);
    Form1->Edit12->SetFloat(residual, ffGeneral, 10, 6);
    grid->EndUpdate();
    for (int32_t i = 0; i < lines; ++i) {
        TLineSeries* series = chart->GetSeries(i);
        series->SetTitle(SeriesTitle(i));
        TPreparedLine& line = prepared[static_cast<size_t>(i)];
        series->AssignPoints(std::move(line.xs), std::move(line.ys));
    }
}
