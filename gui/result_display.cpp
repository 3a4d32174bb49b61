#include "result_display.h"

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

// The chart has a line for the first few parameters only; nullptr past them.
TLineSeries* SeriesFor(int32_t i)
{
    return Form1->Chart1->GetSeries(i);
}

} // namespace

void ShowResults(double root, double residual, const double* X, const double* A, const double* const* Y,
                 const double* const* Flag, int32_t P, int32_t N)
{
    Form1->Edit11->SetFloat(root, ffGeneral, 10, 6);
    Form1->Edit12->SetFloat(residual, ffGeneral, 10, 6);

    TStringGrid* grid = Form1->StringGrid1;
    grid->SetRowCount(N + 1);
    grid->SetColCount(P + 1);
    grid->Cells(0, 0) = "X/A";

    for (int32_t i = 0; i < P; ++i) {
        grid->Cells(i + 1, 0) = ParameterHeader(i, A[i]);
        TLineSeries* series = SeriesFor(i);
        if (series) {
            series->SetTitle(SeriesTitle(i));
            series->Clear();
        }
        for (int32_t j = 0; j < N; ++j) {
            // Every parameter's pass would write the same argument texts again.
            if (i == 0)
                grid->Cells(0, j + 1) = ArgumentHeader(j, X[j]);
            if (!CellHasValue(Flag[i][j])) {
                grid->Cells(i + 1, j + 1) = "Err";
                continue;
            }
            grid->Cells(i + 1, j + 1).SetFloat(Y[i][j], ffGeneral, 6, 5);
            if (series)
                series->AddXY(X[j], Y[i][j], QString(), clDefaultColor);
        }
    }
}
