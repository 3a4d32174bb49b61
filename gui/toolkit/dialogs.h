#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A modal box with the text and an OK button; returns when it is dismissed.
void ShowMessage(const QString& text);

// What a save dialog asks: its title and the kinds of file it offers, in
// QFileDialog's form ("Рисунок PNG (*.png)"); the first is chosen at first.
// The folder it opens in is SaveFolder()'s unless one is given.
struct TSaveQuestion {
    QString caption;
    QStringList filters;
    QString folder;
};

// The user's answer: the file's name (empty when the user cancels) and the
// index of the filter chosen.
struct TSaveAnswer {
    QString fileName;
    int filter = 0;
};

// The extensions a filter offers, lower case: {"png"} of "Рисунок PNG (*.png)".
QStringList FilterExtensions(const QString& filter);

// Asks the user for the name of a file to save into, with QFileDialog; a name
// typed without an extension gets the chosen filter's first one before the
// dialog asks whether to replace a file. The folder of the file named is where
// the next save dialog opens.
TSaveAnswer AskSaveFileName(QWidget* parent, const TSaveQuestion& question);

// Where a save dialog opens: the folder of the last file named in a save
// dialog in this run of the program; at first (or when that folder has gone)
// the user's documents folder, or the home folder where there is none.
QString SaveFolder();
// Forgets the last folder: the next dialog opens where the first one does.
void ForgetSaveFolder();

// Replaces the question AskSaveFileName puts (the file dialog) and returns the
// one it replaces; an empty function restores the file dialog. For tests,
// which cannot answer a modal dialog.
using TSaveFileNameQuestion = std::function<TSaveAnswer(QWidget* parent, const TSaveQuestion& question)>;
TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question);
