#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "default_inputs.h"

class QAbstractButton;
class TEdit;

// gtest prints QStrings readably.
void PrintTo(const QString& text, std::ostream* os);

// The text written with a comma as the decimal separator, in the environment's
// locale (unchanged where the separator is the comma).
QString Localized(const QString& commaText);
bool CommaLocale();

// Runs `action` (which may open a modal box), reads the text of the modal box it
// opened and closes it. Empty when no box was opened.
QString TextOfModalBox(const std::function<void()>& action);

// Clicks the button, then lets the event loop finish what the command left
// queued (drawing the chart). Returns the text of a modal box, if one opened.
QString Click(QAbstractButton* button);

// Everything Form1 shows that the commands change.
struct TSeriesState {
    QString title;
    std::vector<QPointF> points;
    bool operator==(const TSeriesState&) const = default;
};
struct TWindowState {
    QStringList fields; // Edit1 .. Edit12
    int rowCount = 0;
    int colCount = 0;
    QStringList cells; // row by row
    std::vector<TSeriesState> series;
    bool operator==(const TWindowState&) const = default;
};
void PrintTo(const TWindowState& state, std::ostream* os);
TWindowState StateOfWindow();

// Clicks Execute, expecting it to show `message` in a box and to leave every
// field, cell and line of the window as it was.
void ExpectExecuteRefusedWith(const QString& message);

// The window's stored text of the input `name` ("xn" … "km"), with a decimal comma.
inline QString StoredText(std::string_view name)
{
    return QString::fromStdString(DefaultWindowText(name));
}

// The texts of the ten input fields, in the environment's locale; by default the
// stored texts.
struct TInputs {
    QString Xn = StoredText("xn"), Dx = StoredText("dx"), N = StoredText("n"), An = StoredText("an"),
            Ak = StoredText("ak"), Da = StoredText("da"), C = StoredText("c"), D = StoredText("d"),
            Eps = StoredText("eps"), Km = StoredText("km");
};
void EnterInputs(const TInputs& inputs);
// The stored texts with some of them changed.
TInputs With(void (*change)(TInputs&));
