/*
 * Helpers shared by the window tests. They put stored or changed inputs into Form1's fields and
 * press buttons while a timer reads and closes any modal message box. They also take a snapshot of
 * everything the window shows, so a refused Execute can be checked to have changed nothing.
 * Numbers are written with a decimal comma and turned into the environment's locale before they
 * are entered or compared.
 */
#include "gui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "chart_inspection.h"
#include "unitfentra.h"

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

QString Localized(const QString& commaText)
{
    // The copy is needed because replace changes the string in place. Every comma is replaced, so
    // "5,12855\t5,24557" becomes "5.12855\t5.24557" under a point locale.
    QString text = commaText;
    return text.replace(QLatin1Char(','), QLocale::system().decimalPoint());
}

bool CommaLocale()
{
    return QLocale::system().decimalPoint() == QLatin1String(",");
}

QString TextOfModalBox(const std::function<void()>& action)
{
    QString text;
    // A modal box runs its own event loop and blocks action(). The timer keeps firing inside that
    // loop, reads the box's text and closes it, which lets action() return.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        box->done(QMessageBox::Ok);
        // Stopping at the first box means only that box's text is kept.
        watcher.stop();
    });
    watcher.start();
    action();
    watcher.stop();
    return text;
}

QString Click(QAbstractButton* button)
{
    const QString text = TextOfModalBox([button] { QTest::mouseClick(button, Qt::LeftButton); });
    // Lets the work queued after the click, such as drawing the chart, finish before the caller
    // inspects the window.
    QCoreApplication::processEvents();
    return text;
}

void PrintTo(const TWindowState& state, std::ostream* os)
{
    *os << "fields " << state.fields.join('|').toStdString() << "; grid " << state.colCount << "x" << state.rowCount
        << "; cells " << state.cells.join('|').toStdString() << "; series";
    for (const TSeriesState& s : state.series)
        *os << " [" << s.title.toStdString() << ": " << s.points.size() << " points]";
}

TWindowState StateOfWindow()
{
    TWindowState state;
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6,
                        Form1->Edit7, Form1->Edit8, Form1->Edit9, Form1->Edit10, Form1->Edit11, Form1->Edit12})
        state.fields << edit->GetText();
    const TStringGrid* grid = Form1->StringGrid1;
    state.rowCount = grid->RowCount();
    state.colCount = grid->ColCount();
    // Cells are listed row by row, including the fixed row and column, so a cell's place in the
    // list is row * colCount + col.
    for (int row = 0; row < state.rowCount; ++row)
        for (int col = 0; col < state.colCount; ++col)
            state.cells << grid->Cells(col, row);
    for (int i = 0; i < Form1->Chart1->SeriesCount(); ++i) {
        const TLineSeries* series = Form1->Chart1->GetSeries(i);
        state.series.push_back({series->Title(), PointsOf(*series)});
    }
    return state;
}

void EnterInputs(const TInputs& in)
{
    const std::pair<TEdit*, QString> fields[] = {
        {Form1->Edit1, in.Xn},  {Form1->Edit2, in.Dx},  {Form1->Edit3, in.N}, {Form1->Edit4, in.An},
        {Form1->Edit5, in.Ak},  {Form1->Edit6, in.Da},  {Form1->Edit7, in.C}, {Form1->Edit8, in.D},
        {Form1->Edit9, in.Eps}, {Form1->Edit10, in.Km},
    };
    for (const auto& [edit, text] : fields)
        edit->SetText(Localized(text));
}

// Starts from the stored texts and lets `change` alter some of them. For example, With([](TInputs&
// in) { in.Da = "0"; }) gives the stored inputs with Da set to "0".
TInputs With(void (*change)(TInputs&))
{
    TInputs inputs;
    change(inputs);
    return inputs;
}

void ExpectExecuteRefusedWith(const QString& message)
{
    // The snapshot is taken before the click, so the comparison afterwards catches any field, cell
    // or series the refused run touched.
    const TWindowState before = StateOfWindow();
    EXPECT_EQ(Click(Form1->Button2), message);
    EXPECT_EQ(StateOfWindow(), before);
}
