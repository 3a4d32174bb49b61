#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A modal box with the text and an OK button; returns when it is dismissed.
void ShowMessage(const QString& text);

// What a save dialog asks: its title and the kinds of file it offers, in
// QFileDialog's form ("Рисунок PNG (*.png)"); the first is chosen at first.
struct TSaveQuestion {
    QString caption;
    QStringList filters;
};

// The user's answer: the file's name (empty when the user cancels) and the
// index of the filter chosen.
struct TSaveAnswer {
    QString fileName;
    int filter = 0;
};

// Asks the user for the name of a file to save into, with QFileDialog.
TSaveAnswer AskSaveFileName(QWidget* parent, const TSaveQuestion& question);

// Replaces the question AskSaveFileName puts (the file dialog) and returns the
// one it replaces; an empty function restores the file dialog. For tests,
// which cannot answer a modal dialog.
using TSaveFileNameQuestion = std::function<TSaveAnswer(QWidget* parent, const TSaveQuestion& question)>;
TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question);
