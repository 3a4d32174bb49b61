// The result display given tables the calculation run does not make itself.

#include <vector>

#include "flag_cases.h"
#include "gui_test_support.h"
#include "result_display.h"
#include "window_fixture.h"

namespace {

// One parameter value, one argument per flag: each cell shows the value or "Err"
// as the flag says (the console's report shows the same cells the same way), and
// only the cells with a value become points of the line.
TEST_F(MainWindow, EveryFlagButZeroShowsErrAndAddsNoPoint)
{
    std::vector<double> X, Y, Flag;
    for (const TFlagCase& c : kFlagCases) {
        X.push_back(static_cast<double>(X.size()));
        Y.push_back(0.5);
        Flag.push_back(c.flag);
    }
    const double A[] = {1.0};
    const double* const YRows[] = {Y.data()};
    const double* const FlagRows[] = {Flag.data()};
    const auto n = static_cast<int32_t>(X.size());
    ShowResults(1.5, 0.25, X.data(), A, YRows, FlagRows, 1, n);

    std::vector<double> pointsExpected;
    for (int32_t j = 0; j < n; ++j) {
        const TFlagCase& c = kFlagCases[j];
        EXPECT_EQ(Form1->StringGrid1->Cells(1, j + 1).Text(), c.hasValue ? Localized("0,5") : "Err") << c.name;
        if (c.hasValue)
            pointsExpected.push_back(X[static_cast<size_t>(j)]);
    }
    const TLineSeries* series = Form1->Chart1->GetSeries(0);
    ASSERT_EQ(series->Count(), static_cast<int32_t>(pointsExpected.size()));
    for (size_t k = 0; k < pointsExpected.size(); ++k)
        EXPECT_EQ(series->XValue(static_cast<int32_t>(k)), pointsExpected[k]);
}

} // namespace
