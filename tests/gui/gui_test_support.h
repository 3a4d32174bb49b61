#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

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

// The texts of the ten input fields, in the environment's locale.
struct TInputs {
    QString Xn = "-2", Dx = "0,25", N = "20", An = "1", Ak = "4", Da = "1", C = "0", D = "8", Eps = "0,00001",
            Km = "50";
};
void EnterInputs(const TInputs& inputs);
// The stored texts with some of them changed.
TInputs With(void (*change)(TInputs&));
