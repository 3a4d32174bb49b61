#pragma once

#include "calculation.h"
#include "toolkit/form.h"
#include "ui_unitfentra.h"

// The main window: formula pictures, the ten inputs, the results as text
// fields, a grid and a chart, and the commands Clear, Execute and Close. Its
// components and their settings come from the stored design unitfentra.ui.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void Button1Click(QObject* Sender); // Clear
    void Button2Click(QObject* Sender); // Execute
    void Button3Click(QObject* Sender); // Close
};

// The one main window, set at start-up.
extern TForm1* Form1;

// Shows a solved run in Form1; when the display cannot have all the memory it
// needs, refuses the run with the storage message instead and leaves the window
// as it was (the run's storage is released before the message is shown).
void PresentSolvedRun(const TCalcInput& input, TCalcResult& result);
