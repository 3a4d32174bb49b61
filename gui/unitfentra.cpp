#include "unitfentra.h"

#include <new>
#include <string>

#include "calculation.h"
#include "formulas.h"
#include "outcome_messages.h"
#include "result_display.h"
#include "storage_limit.h"
#include "toolkit/busy_cursor.h"
#include "toolkit/conversions.h"
#include "toolkit/dialogs.h"
#include "toolkit/exception.h"
#include "window_texts.h"

TForm1* Form1 = nullptr;

namespace {

// The field's text converted by `convert`. A text that does not convert
// raises the conversion error with the field as its source: after the message
// the user is back in the field.
template <class TConvert> auto ReadField(TEdit* field, TConvert convert)
{
    try {
        return convert(field->GetText());
    } catch (EConvertError& error) {
        error.SetSource(field);
        throw;
    }
}

double ReadReal(TEdit* field)
{
    return ReadField(field, [](const QString& text) { return StrToFloat(text); });
}

int32_t ReadInteger(TEdit* field)
{
    return ReadField(field, [](const QString& text) { return StrToInt(text); });
}

// The fields in the order Execute reads them: the eight reals, then the two
// integers. A field that does not convert stops the reading there.
TCalcInput ReadInputs(const TForm1& form)
{
    TCalcInput input;
    input.Xn = ReadReal(form.Edit1);
    input.Dx = ReadReal(form.Edit2);
    input.An = ReadReal(form.Edit4);
    input.Ak = ReadReal(form.Edit5);
    input.Da = ReadReal(form.Edit6);
    input.C = ReadReal(form.Edit7);
    input.D = ReadReal(form.Edit8);
    input.Eps = ReadReal(form.Edit9);
    input.N = ReadInteger(form.Edit3);
    input.Km = ReadInteger(form.Edit10);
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

namespace {

// What a screen reader says of the controls that have no label beside them
// (the fields are named by theirs, their buddies) and what the pictures show.
void NameForScreenReaders(TForm1& form)
{
    form.Image1->setAccessibleName(QString::fromUtf8(kEquationPictureName));
    form.Image1->setAccessibleDescription(QString::fromUtf8(kEquationPictureDescription));
    form.Image2->setAccessibleName(QString::fromUtf8(kFunctionPictureName));
    form.Image2->setAccessibleDescription(QString::fromUtf8(kFunctionPictureDescription));
    form.StringGrid1->setAccessibleName(QString::fromUtf8(kTableName));
}

} // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent)
{
    setupUi(this);
    NameForScreenReaders(*this);
    // On screens with finer pixels the formulas are typeset for them.
    Image1->SetDrawing(&EquationPicture);
    Image2->SetDrawing(&FunctionPicture);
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
