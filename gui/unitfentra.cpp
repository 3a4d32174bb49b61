#include "unitfentra.h"

#include <new>
#include <string>

#include "calculation.h"
#include "outcome_messages.h"
#include "result_display.h"
#include "storage_limit.h"
#include "toolkit/busy_cursor.h"
#include "toolkit/conversions.h"
#include "toolkit/dialogs.h"

TForm1* Form1 = nullptr;

namespace {

// The fields in the order Execute reads them: the eight reals, then the two
// integers. A field that does not convert stops the reading there.
TCalcInput ReadInputs(const TForm1& form)
{
    TCalcInput input;
    input.Xn = StrToFloat(form.Edit1->GetText());
    input.Dx = StrToFloat(form.Edit2->GetText());
    input.An = StrToFloat(form.Edit4->GetText());
    input.Ak = StrToFloat(form.Edit5->GetText());
    input.Da = StrToFloat(form.Edit6->GetText());
    input.C = StrToFloat(form.Edit7->GetText());
    input.D = StrToFloat(form.Edit8->GetText());
    input.Eps = StrToFloat(form.Edit9->GetText());
    input.N = StrToInt(form.Edit3->GetText());
    input.Km = StrToInt(form.Edit10->GetText());
    return input;
}

// A shown run costs besides its storage (16 bytes a cell and 8 an argument), at
// the peak of ShowResults: 9 bytes a cell in the grid, 8 a chart point (16 on a
// line with cells that have no value), and up to 20 an argument (the lines'
// shared x, the grid's copy of the arguments and their order). The dearest
// case, one parameter value, is 24 bytes of storage against 45 of display: a
// run may take a third of what the machine and the process leave free.
uint64_t WindowStorageLimit()
{
    return StorageLimitBytes(kWindowHeadroom) / 3;
}

TCalcOutcome RunWithBusyCursor(const TCalcInput& input, TCalcResult& result)
{
    TBusyCursor busy;
    return RunCalculation(input, result, WindowStorageLimit());
}

void ShowSolvedRun(const TCalcResult& r)
{
    TBusyCursor busy;
    ShowResults(r.root, r.residual, r.X.data(), r.A.data(), r.Y.data(), r.Flag.data(), r.ParamCount, r.N);
}

void ShowMessage(const std::string& utf8)
{
    ::ShowMessage(QString::fromStdString(utf8));
}

} // namespace

void PresentSolvedRun(const TCalcInput& input, TCalcResult& result)
{
    try {
        ShowSolvedRun(result);
    } catch (const std::bad_alloc&) {
        // The display took nothing from the window: the run is refused as one
        // too large, and its storage goes before the box is shown.
        result.StorageFailure = sfTooLarge;
        const std::string message = OutcomeMessage(coNoStorage, input, result);
        result = TCalcResult{};
        ShowMessage(message);
    }
}

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    setupUi(this);
}

void TForm1::Button1Click(QObject* /*Sender*/)
{
    for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        edit->Clear();
    // The grid keeps its size; the fixed cells are emptied too.
    for (int32_t col = 0; col < StringGrid1->ColCount(); ++col)
        for (int32_t row = 0; row < StringGrid1->RowCount(); ++row)
            StringGrid1->Cells(col, row) = QString();
    // Only the active series: the others keep their points, never drawn.
    for (int32_t j = 0; j < Chart1->CountActive(); ++j)
        Chart1->GetSeries(j)->Clear();
}

void TForm1::Button2Click(QObject* /*Sender*/)
{
    const TCalcInput input = ReadInputs(*this);
    TCalcResult result; // owns the run's storage until the command ends
    const TCalcOutcome outcome = RunWithBusyCursor(input, result);
    if (outcome != coSolved) {
        ShowMessage(OutcomeMessage(outcome, input, result));
        return;
    }
    PresentSolvedRun(input, result);
}

void TForm1::Button3Click(QObject* /*Sender*/)
{
    Close();
}
