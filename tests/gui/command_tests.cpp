// Execute, Clear and the result display, under the environment's locale.

#include <QApplication>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include <algorithm>

#include "calculation.h"
#include "chart_inspection.h"
#include "gui_test_support.h"
#include "storage_limit.h"
#include "window_fixture.h"
#include "x87_precision.h"

namespace {

// Shared by all three Eps rows of the Messages table, so Eps 1, Eps 0 and a negative Eps all give
// this same message; both bounds are excluded.
const QString kTolerance = "Погрешность должна быть < 1 и > 0!";

// The stored inputs in the environment's locale, so that every case runs under
// a point locale too.
class Commands : public MainWindow {
protected:
    // Entering the default TInputs after the base setup means every Commands test starts from the
    // same stored texts, written in the environment's locale, instead of the window's own texts,
    // which a point locale refuses (see the first test).
    void SetUp() override
    {
        MainWindow::SetUp();
        EnterInputs(TInputs{});
    }

    // Runs Execute and fails when it opens a box.
    void Execute()
    {
        // Click returns the text of any modal box the click opened, and an empty text means none
        // opened. A failed ASSERT inside this void helper returns only from Execute, so the
        // calling test keeps running.
        const QString box = Click(Form1->Button2);
        ASSERT_EQ(box, "") << "Execute showed a message";
    }

    // Compares with <, so points with equal x still count as ascending; the tests use it to check
    // that series are stored by rising x whatever the sign of the step.
    static bool Ascending(const TLineSeries* series)
    {
        const auto& p = PointsOf(*series);
        return std::is_sorted(p.begin(), p.end(), [](auto& a, auto& b) { return a.x() < b.x(); });
    }
};

// Reads top to bottom with the header row included, so index 0 is the header cell and index r + 1
// holds X[r].
QStringList ColumnOf(int col)
{
    QStringList texts;
    for (int row = 0; row < Form1->StringGrid1->RowCount(); ++row)
        texts << Form1->StringGrid1->Cells(col, row);
    return texts;
}

// Reads left to right with the X column included, so index 0 is the row's argument label and index
// i + 1 is parameter A[i].
QStringList RowOf(int row)
{
    QStringList texts;
    for (int col = 0; col < Form1->StringGrid1->ColCount(); ++col)
        texts << Form1->StringGrid1->Cells(col, row);
    return texts;
}

// Taking the list by value lets expectations written with commas be returned localised, so they
// also match under a point locale.
QStringList LocalizedAll(QStringList texts)
{
    for (QString& t : texts)
        t = Localized(t);
    return texts;
}

// The header plus 20 arguments X[k] = -2 + 0,25·k; for example X[19] = -2 + 4,75 = 2,75. The comma
// texts are localised wherever they are compared.
const QStringList kDefaultArguments = {"X/A",        "X[0]=-2",   "X[1]=-1,75", "X[2]=-1,5", "X[3]=-1,25", "X[4]=-1",
                                       "X[5]=-0,75", "X[6]=-0,5", "X[7]=-0,25", "X[8]=0",    "X[9]=0,25",  "X[10]=0,5",
                                       "X[11]=0,75", "X[12]=1",   "X[13]=1,25", "X[14]=1,5", "X[15]=1,75", "X[16]=2",
                                       "X[17]=2,25", "X[18]=2,5", "X[19]=2,75"};

// ---------------------------------------------------------------- the stored inputs

TEST_F(MainWindow, ExecuteWithTheStoredTextsDependsOnTheLocale)
{
    // Runs on the base fixture, so the window's own texts are used. Under a comma locale the run
    // succeeds. Under a point locale the first field refused is Edit2 with "0,25", and the root
    // field stays empty.
    const QString box = Click(Form1->Button2);
    if (CommaLocale()) {
        EXPECT_EQ(box, "");
        EXPECT_EQ(Form1->Edit11->GetText(), "1,315971375");
    } else {
        EXPECT_EQ(box, "'0,25' не является правильным числом") << "Edit2 is the first the point locale refuses";
        EXPECT_EQ(Form1->Edit11->GetText(), "");
    }
}

TEST_F(Commands, ExecuteShowsTheRootResidualAndTable)
{
    Execute();
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("1,315971375"));
    // The exponent takes only the digits it needs, so that the whole number fits the field.
    EXPECT_EQ(Form1->Edit12->GetText(), Localized("-5,680720199E-6"));
    const TStringGrid* grid = Form1->StringGrid1;
    // 21 rows are the header plus 20 arguments; 5 columns are the X column plus the four parameter
    // values A[0..3] = 1..4.
    ASSERT_EQ(grid->RowCount(), 21);
    ASSERT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(RowOf(0), QStringList({"X/A", "A[0]=1", "A[1]=2", "A[2]=3", "A[3]=4"}));
    EXPECT_EQ(ColumnOf(0), LocalizedAll(kDefaultArguments));
    // Cells take (column, row): column 1 row 1 is A[0] at X[0] = -2, and row 13 is X[12] = 1. Each
    // value is shown to 6 significant digits.
    EXPECT_EQ(grid->Cells(1, 1), Localized("5,12855"));
    EXPECT_EQ(grid->Cells(1, 13), Localized("0,60503"));
    EXPECT_EQ(grid->Cells(3, 12), Localized("-4,22385"));
    EXPECT_EQ(grid->Cells(4, 12), Localized("-14,8217"));
    EXPECT_EQ(RowOf(20), LocalizedAll({"X[19]=2,75", "9,82365", "7,73349", "6,58255", "5,82846"}));
}

TEST_F(Commands, ExecuteDrawsFourLinesOfTwentyPoints)
{
    Execute();
    const TChart* chart = Form1->Chart1;
    for (int i = 0; i < 4; ++i) {
        const TLineSeries* series = chart->GetSeries(i);
        EXPECT_EQ(series->Title(), "A[" + QString::number(i) + "]");
        ASSERT_EQ(series->Count(), 20) << i;
        EXPECT_EQ(series->XValue(0), -2.0);
        EXPECT_EQ(series->XValue(19), 2.75);
        // Point 11 and grid row 12 are the same argument X[11]. Formatting the y value with the
        // cell format (6 digits, exponent of at least 5 digits) must give the cell text, which
        // ties the chart to the table.
        EXPECT_EQ(FloatToStrF(series->YValue(11), ffGeneral, 6, 5), Form1->StringGrid1->Cells(i + 1, 12).Text());
        // DrawnSeries is the Qt line actually drawn; all 20 points there means a short run is not
        // thinned.
        EXPECT_EQ(DrawnSeries(*chart, i)->count(), 20) << "drawn whole";
        EXPECT_TRUE(DrawnSeries(*chart, i)->isVisible());
    }
    // The chart holds seven series. With four parameter values, series 4 to 6 stay empty and
    // untitled.
    for (int i = 4; i < 7; ++i) {
        EXPECT_EQ(chart->GetSeries(i)->Count(), 0);
        EXPECT_EQ(chart->GetSeries(i)->Title(), "");
    }
    EXPECT_TRUE(chart->AxisX()->isVisible());
}

// Whatever precision the x87 unit was left at, Execute runs at 64 bits and shows
// what the run gives there.
TEST_F(Commands, ExecuteRunsAtTheX87sFullPrecision)
{
    // A precision of 0 bits means the x87 unit is not used for the extended intermediates here, so
    // the test has nothing to check.
    if (X87PrecisionBits() == 0)
        GTEST_SKIP() << "the extended intermediates do not use the x87 unit here";
    // The expected values are computed directly at the unit's current precision, before it is
    // lowered.
    TCalcResult expected;
    ASSERT_EQ(RunCalculation(kDefaultInput, expected, StorageLimitBytes()), coSolved);
    // Lowering the unit to 53 bits before the click checks two things: Execute restores 64 bits,
    // and it reproduces the direct run's y values exactly (EXPECT_EQ on doubles).
    ASSERT_TRUE(SetX87PrecisionBits(53));
    Execute();
    EXPECT_EQ(X87PrecisionBits(), 64);
    for (int i = 0; i < 4; ++i) {
        const TLineSeries* series = Form1->Chart1->GetSeries(i);
        ASSERT_EQ(series->Count(), 20);
        for (int j = 0; j < 20; ++j)
            EXPECT_EQ(series->YValue(j), expected.Y[static_cast<size_t>(i)][j]) << i << "," << j;
    }
    // Puts the unit back at 64 bits for the tests that follow.
    SetX87PrecisionBits(64);
}

TEST_F(Commands, RunningTwiceShowsTheSameAsOnce)
{
    Execute();
    // The whole-window snapshot is equal after the second run, which shows Execute replaces the
    // grid and series contents instead of appending to them.
    const TWindowState once = StateOfWindow();
    Execute();
    EXPECT_EQ(StateOfWindow(), once);
}

// ---------------------------------------------------------------- messages

struct MessageCase {
    // Printed by PrintTo and used as the test-name suffix in the instantiation below.
    const char* name;
    TInputs inputs;
    QString message;
};

// Google Test uses this overload to print the parameter in failure output, so a failing case is
// shown by its name alone.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class Messages : public Commands, public testing::WithParamInterface<MessageCase> {};

TEST_P(Messages, ShowTheMessageAndLeaveTheWindowAsItWas)
{
    // Having real results on show means the refused run is checked for leaving those results
    // unchanged, not just an empty window.
    Execute(); // results of an earlier run are on show
    EnterInputs(GetParam().inputs);
    ExpectExecuteRefusedWith(GetParam().message);
}

// The Km messages quote the count as an integer, so "019" is shown as 19. Counts of 0 and -3 reach
// the same "not found" message rather than a conversion error, and 19 iterations are too few for
// the default inputs.
INSTANTIATE_TEST_SUITE_P(
    Table, Messages,
    testing::Values(
        MessageCase{"EpsOne", With([](TInputs& in) { in.Eps = "1"; }), kTolerance},
        MessageCase{"EpsZero", With([](TInputs& in) { in.Eps = "0"; }), kTolerance},
        MessageCase{"EpsNegative", With([](TInputs& in) { in.Eps = "-0,5"; }), kTolerance},
        MessageCase{"Km19", With([](TInputs& in) { in.Km = "19"; }), "Решение не найдено за 19 итераций"},
        MessageCase{"Km0", With([](TInputs& in) { in.Km = "0"; }), "Решение не найдено за 0 итераций"},
        MessageCase{"KmNegative", With([](TInputs& in) { in.Km = "-3"; }), "Решение не найдено за -3 итераций"},
        MessageCase{"KmLeadingZero", With([](TInputs& in) { in.Km = "019"; }), "Решение не найдено за 19 итераций"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, NoStorageShowsTheRunsReasonAndChangesNothing)
{
    Execute();
    // With An 1 and Ak 4, a step of 0 leaves the count undefined. A step of -1 gives (4 - 1) / -1
    // + 1 = -2, a negative count.
    const std::pair<const char*, QString> cases[] = {
        {"0", "Число значений параметра (Ak - An) / Da + 1 не определено: проверьте An, Ak и шаг Da!"},
        {"-1", "Число значений параметра (Ak - An) / Da + 1 отрицательно: проверьте An, Ak и шаг Da!"},
    };
    for (const auto& [da, message] : cases) {
        TInputs inputs;
        inputs.Da = da;
        EnterInputs(inputs);
        // Runs the calculation directly with the default inputs and this step, to confirm the
        // calculation itself reports coNoStorage before checking that the window shows its reason.
        TCalcInput run{-2, 0.25, 1, 4, StrToFloat(Localized(QString(da))), 0, 8, 0.00001, 20, 50};
        TCalcResult result;
        ASSERT_EQ(RunCalculation(run, result, StorageLimitBytes()), coNoStorage) << da;
        // Labels failures raised inside the helper with the step that caused them.
        SCOPED_TRACE(da);
        ExpectExecuteRefusedWith(message);
    }
}

TEST_F(Commands, ANegativeNIsRefusedWithAMessage)
{
    TInputs inputs;
    inputs.N = "-1";
    EnterInputs(inputs);
    const QString box = Click(Form1->Button2);
    EXPECT_FALSE(box.isEmpty());
    // The grid keeps its start size of 5 rows, the same size ClearAtStartEmptiesOnlyTheFields
    // sees, so the refused run left it untouched.
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 5);
}

// ---------------------------------------------------------------- conversion errors

struct BadFieldCase {
    const char* name;
    // Each pair is a pointer to one of the form's edit members and the text to put in it, applied
    // in list order.
    std::vector<std::pair<TEdit * TForm1::*, const char*>> texts; // raw texts, not localised
    QString message;
};

void PrintTo(const BadFieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConversionErrors : public Commands, public testing::WithParamInterface<BadFieldCase> {};

TEST_P(ConversionErrors, NameTheFirstBadFieldInReadingOrderAndChangeNothing)
{
    Execute();
    for (const auto& [field, text] : GetParam().texts)
        (Form1->*field)->SetText(QString::fromUtf8(text));
    ExpectExecuteRefusedWith(GetParam().message);
}

// In each two-field case the message quotes only one text: a real field such as Edit2 is read
// before Edit4, and N before Km. "1e2" and "20.5" are numbers but not integers.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionErrors,
    testing::Values(
        BadFieldCase{"EmptyXn", {{&TForm1::Edit1, ""}}, "'' не является правильным числом"},
        BadFieldCase{"LettersInD", {{&TForm1::Edit8, "восемь"}}, "'восемь' не является правильным числом"},
        BadFieldCase{"FractionalN", {{&TForm1::Edit3, "20.5"}}, "'20.5' не является правильным целым числом"},
        BadFieldCase{"FractionalKm", {{&TForm1::Edit10, "1e2"}}, "'1e2' не является правильным целым числом"},
        // the reals are read before N although N's field comes earlier on the window
        BadFieldCase{"NAfterEps", {{&TForm1::Edit3, "x"}, {&TForm1::Edit9, "y"}}, "'y' не является правильным числом"},
        BadFieldCase{"DxBeforeAn", {{&TForm1::Edit4, "a"}, {&TForm1::Edit2, "d"}}, "'d' не является правильным числом"},
        BadFieldCase{
            "NBeforeKm", {{&TForm1::Edit10, "k"}, {&TForm1::Edit3, "n"}}, "'n' не является правильным целым числом"},
        BadFieldCase{"GroupedDigits", {{&TForm1::Edit3, "1 000"}}, "'1 000' не является правильным целым числом"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, ExecuteAfterClearNamesTheEmptyXn)
{
    Execute();
    Click(Form1->Button1);
    const TWindowState cleared = StateOfWindow();
    // After Clear every field is empty, and Xn is the first field read, so the message quotes an
    // empty text and the cleared window stays as it was.
    EXPECT_EQ(Click(Form1->Button2), "'' не является правильным числом");
    EXPECT_EQ(StateOfWindow(), cleared);
}

// After the conversion error's message the field it quotes has the focus, its
// text selected to be typed over; the box, the texts and the rest of the window
// are as they were.
struct FocusCase {
    const char* name;
    // Pointer to the edit member that holds the bad text and should take the focus.
    TEdit* TForm1::*field;
    const char* text; // raw, not localised
    QString message;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadFieldFocus : public Commands, public testing::WithParamInterface<FocusCase> {
protected:
    // The window must be active before the run, otherwise focusWidget could not report the field
    // afterwards. A failed ASSERT here stops the test.
    void SetUp() override
    {
        Commands::SetUp();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    // The window active again after the box, as the user returns to it.
    static void BackInTheWindow()
    {
        // Handles the events left by the closed box before activating the window again, so the
        // focus set after the message has taken effect.
        QCoreApplication::processEvents();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    }
};

TEST_P(BadFieldFocus, TheFieldTakesTheFocusWithItsTextSelected)
{
    Execute();
    TEdit* field = Form1->*GetParam().field;
    const QString text = QString::fromUtf8(GetParam().text);
    field->SetText(text);
    ExpectExecuteRefusedWith(GetParam().message);
    BackInTheWindow();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), text);
    EXPECT_EQ(field->selectedText(), text);
    // For an empty text nothing can be selected, so only hasSelectedText tells the empty and
    // non-empty cases apart; selectedText equals the empty text in both.
    EXPECT_EQ(field->hasSelectedText(), !text.isEmpty());
}

// A text of blanks alone is refused even though " 8 " is read as 8, because blanks around a number
// are allowed but nothing else is there.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFieldFocus,
    testing::Values(FocusCase{"EmptyXn", &TForm1::Edit1, "", "'' не является правильным числом"},
                    FocusCase{"LettersInAk", &TForm1::Edit5, "четыре", "'четыре' не является правильным числом"},
                    FocusCase{"BlanksInEps", &TForm1::Edit9, "  ", "'  ' не является правильным числом"},
                    FocusCase{"EmptyN", &TForm1::Edit3, "", "'' не является правильным целым числом"},
                    FocusCase{"FractionalKm", &TForm1::Edit10, "20.5", "'20.5' не является правильным целым числом"}),
    [](const auto& info) { return std::string(info.param.name); });

// The focus follows the message, wherever it was: after Clear, Execute from
// the keyboard ends in the empty Xn.
TEST_F(BadFieldFocus, AfterClearExecuteFromTheKeyboardEndsInTheEmptyXn)
{
    Click(Form1->Button1);
    Form1->Button2->setFocus();
    // Pressing Space on the focused Button2 runs Execute from the keyboard. TextOfModalBox returns
    // the text of the box this opens.
    const QString box = TextOfModalBox([] { QTest::keyClick(Form1->Button2, Qt::Key_Space); });
    EXPECT_EQ(box, "'' не является правильным числом");
    BackInTheWindow();
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
}

// ---------------------------------------------------------------- Clear

TEST_F(Commands, ClearEmptiesFieldsCellsAndTheActiveLinesOnly)
{
    // Ak 7 gives seven parameter values 1..7, so the grid has 8 columns and all seven series get
    // points.
    TInputs seven;
    seven.Ak = "7";
    EnterInputs(seven);
    Execute();
    Click(Form1->Button1);
    const TWindowState state = StateOfWindow();
    EXPECT_EQ(state.fields, QStringList(12, QString()));
    EXPECT_EQ(state.rowCount, 21) << "the grid keeps its size";
    EXPECT_EQ(state.colCount, 8);
    // 21 × 8 = 168 cells, headers included, are all emptied while the grid keeps its size.
    EXPECT_EQ(state.cells, QStringList(21 * 8, QString()));
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(state.series[i].title, "A[" + QString::number(i) + "]") << "titles stay";
        // Clear empties only series 0 to 3, which are the lines the chart draws; series 4 to 6
        // keep their 20 points, and every title stays.
        EXPECT_EQ(state.series[i].points.size(), i < 4 ? 0u : 20u) << i;
    }
    EXPECT_EQ(Form1->Chart1->ChartTitle(), "График функции");
}

TEST_F(Commands, ClearAfterTheDefaultRunKeepsTheGridAtTwentyOneByFive)
{
    Execute();
    Click(Form1->Button1);
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 21);
    EXPECT_EQ(Form1->StringGrid1->ColCount(), 5);
    // 105 = 21 rows × 5 columns, all empty. The second Clear shows that clearing an already
    // cleared grid keeps its size too.
    EXPECT_EQ(StateOfWindow().cells, QStringList(105, QString()));
    Click(Form1->Button1);
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 21);
}

TEST_F(MainWindow, ClearAtStartEmptiesOnlyTheFields)
{
    // With no run yet, Clear touches only the 12 fields, and the grid stays at its start size of 5
    // × 5.
    Click(Form1->Button1);
    const TWindowState state = StateOfWindow();
    EXPECT_EQ(state.fields, QStringList(12, QString()));
    EXPECT_EQ(state.rowCount, 5);
    EXPECT_EQ(state.colCount, 5);
}

// ---------------------------------------------------------------- sizes of the table

class ParameterCount : public Commands, public testing::WithParamInterface<int> {};

TEST_P(ParameterCount, GridShowsEveryColumnAndTheChartAtMostSevenLines)
{
    // P parameter values 1..P give P + 1 grid columns, and the last header is A[P-1]=P. The chart
    // has seven series: the first min(P, 7) get 20 points, but only the first four are visible.
    // With P = 10 the grid still shows all 11 columns.
    const int P = GetParam();
    TInputs inputs;
    inputs.Ak = QString::number(P);
    EnterInputs(inputs);
    Execute();
    EXPECT_EQ(Form1->StringGrid1->ColCount(), P + 1);
    EXPECT_EQ(Form1->StringGrid1->Cells(P, 0), "A[" + QString::number(P - 1) + "]=" + QString::number(P));
    EXPECT_FALSE(Form1->StringGrid1->Cells(P, 20).Text().isEmpty());
    const TChart* chart = Form1->Chart1;
    for (int i = 0; i < 7; ++i) {
        const TLineSeries* series = chart->GetSeries(i);
        EXPECT_EQ(series->Count(), i < P ? 20 : 0) << i;
        EXPECT_EQ(series->Title(), i < P ? "A[" + QString::number(i) + "]" : QString()) << i;
        EXPECT_EQ(DrawnSeries(*chart, i)->isVisible(), i < 4) << "only the active ones are drawn";
    }
    EXPECT_EQ(chart->CountActive(), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, ParameterCount, testing::Values(5, 6, 7, 8, 10));

TEST_F(Commands, NoParameterValueWritesOnlyTheCornerCell)
{
    TInputs inputs;
    // An 1,5 above Ak 1 gives no parameter value. The root is still found, but only the corner
    // cell is written, and all seven series stay in their default state.
    inputs.An = "1,5";
    inputs.Ak = "1";
    EnterInputs(inputs);
    Execute();
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("1,315971375"));
    EXPECT_EQ(Form1->StringGrid1->ColCount(), 1);
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 21);
    QStringList expected(21, QString());
    expected[0] = "X/A";
    EXPECT_EQ(ColumnOf(0), expected);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(StateOfWindow().series[i], TSeriesState{}) << i;
}

TEST_F(Commands, NoArgumentValueLeavesTheHeaderRowAndEmptyTitledLines)
{
    TInputs inputs;
    // N 0 gives no argument. Only the header row remains, and the four series are titled but have
    // no points.
    inputs.N = "0";
    EnterInputs(inputs);
    Execute();
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 1);
    EXPECT_EQ(RowOf(0), QStringList({"X/A", "A[0]=1", "A[1]=2", "A[2]=3", "A[3]=4"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Form1->Chart1->GetSeries(i)->Title(), "A[" + QString::number(i) + "]");
        EXPECT_EQ(Form1->Chart1->GetSeries(i)->Count(), 0);
    }
}

TEST_F(Commands, FlaggedCellsShowErrAndAddNoPoint)
{
    TInputs inputs; // a = -1: a·x + b² < 0 from x = 2 on
    inputs.Xn = "0";
    inputs.Dx = "1";
    inputs.N = "4";
    inputs.An = "-1";
    inputs.Ak = "-1";
    EnterInputs(inputs);
    Execute();
    // With Xn 0 and step 1 the arguments are 0, 1, 2 and 3. The cells for 2 and 3 show Err, so the
    // series gets only the points x = 0 and x = 1.
    EXPECT_EQ(ColumnOf(1), LocalizedAll({"A[0]=-1", "4,26389", "1,16899", "Err", "Err"}));
    const TLineSeries* series = Form1->Chart1->GetSeries(0);
    ASSERT_EQ(series->Count(), 2);
    EXPECT_EQ(series->XValue(0), 0.0);
    EXPECT_EQ(series->XValue(1), 1.0);
}

TEST_F(Commands, ANegativeStepListsArgumentsFallingAndLinesRising)
{
    TInputs inputs;
    inputs.Xn = "2";
    // X[k] = 2 - 0,25·k, so X[19] = 2 - 4,75 = -2,75. The grid lists the arguments falling, while
    // each series stores them from -2,75 up to 2.
    inputs.Dx = "-0,25";
    EnterInputs(inputs);
    Execute();
    const QStringList column = ColumnOf(0);
    EXPECT_EQ(column[1], "X[0]=2");
    EXPECT_EQ(column[2], Localized("X[1]=1,75"));
    EXPECT_EQ(column[20], Localized("X[19]=-2,75"));
    for (int i = 0; i < 4; ++i) {
        const TLineSeries* series = Form1->Chart1->GetSeries(i);
        ASSERT_EQ(series->Count(), 20);
        EXPECT_TRUE(Ascending(series));
        EXPECT_EQ(series->XValue(0), -2.75);
        EXPECT_EQ(series->XValue(19), 2.0);
    }
}

TEST_F(Commands, ALaterSmallerRunLeavesTheHigherSeriesAlone)
{
    TInputs six;
    six.Ak = "6";
    EnterInputs(six);
    Execute();
    const TWindowState six_run = StateOfWindow();
    EnterInputs(TInputs{});
    Execute();
    const TWindowState four_run = StateOfWindow();
    // The four-value run leaves series 4 and 5 with the six-value run's points and titles, while
    // the grid shrinks to 5 columns.
    EXPECT_EQ(four_run.series[4], six_run.series[4]);
    EXPECT_EQ(four_run.series[5], six_run.series[5]);
    EXPECT_EQ(four_run.colCount, 5);
}

TEST_F(Commands, ALongRunKeepsEveryPointAndDrawsAThinnedLine)
{
    TInputs inputs;
    // From Xn -2 with step 0,0001, X[99999] = -2 + 9,9999 = 7,9999. The prefix check avoids
    // depending on the digits after 7,999.
    inputs.Dx = "0,0001";
    inputs.N = "100000";
    inputs.Ak = "7";
    EnterInputs(inputs);
    Execute();
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 100001);
    EXPECT_EQ(Form1->StringGrid1->ColCount(), 8);
    EXPECT_TRUE(Form1->StringGrid1->Cells(0, 100000).Text().startsWith(Localized("X[99999]=7,999")));
    for (int i = 0; i < 7; ++i) {
        const TLineSeries* series = Form1->Chart1->GetSeries(i);
        // Each of the seven series keeps all 100000 points, in ascending x.
        EXPECT_EQ(series->Count(), 100000) << i;
        EXPECT_TRUE(Ascending(series));
    }
    const QLineSeries* drawn = DrawnSeries(*Form1->Chart1, 0);
    // Only the drawn line is thinned: it has between 100 and 20000 points.
    EXPECT_GT(drawn->count(), 100);
    EXPECT_LT(drawn->count(), 20000);
}

} // namespace
