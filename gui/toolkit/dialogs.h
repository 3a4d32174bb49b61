#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box with the text and an OK button; returns when it is dismissed.
void ShowMessage(const QString& text);

// Asks the user for the name of a file to save into, with QFileDialog; an
// empty name when the user cancels. `filter` is in QFileDialog's form.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter);

// Replaces the question AskSaveFileName puts (the file dialog) and returns the
// one it replaces; an empty function restores the file dialog. For tests,
// which cannot answer a modal dialog.
using TSaveFileNameQuestion = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;
TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question);
