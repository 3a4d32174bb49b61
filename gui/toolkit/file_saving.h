#pragma once

#include <QString>

#include <functional>

#include "dialogs.h"

class QIODevice;
class QWidget;

// Writes a file's content into `file`, which will bear the name `fileName`;
// false when something could not be written.
using TFileWriter = std::function<bool(QIODevice& file, const QString& fileName)>;

// Writes the file whole or not at all: the content goes to a temporary file
// beside it, which takes the name only when complete, so an earlier file stays
// as it was until then. False when the file could not be written.
bool WriteFileWhole(const QString& fileName, const TFileWriter& write);

// The same under the busy cursor; a file that could not be written is named
// to the user in a message box: `failure`, the name standing for its %1.
bool SaveFileWhole(const QString& fileName, const TFileWriter& write, const QString& failure);

// How a command saves into a file the user names.
struct TSaveDialog {
    TSaveQuestion question;
    // The message for a file that cannot be written; %1 stands for its name.
    QString failure;
};

// Asks for the file's name (AskSaveFileName) and saves there as SaveFileWhole
// does. A name with none of the filters' extensions gets the chosen filter's
// ("table" saved as CSV is "table.csv"). Nothing happens when the user cancels.
void SaveThroughDialog(QWidget* parent, const TSaveDialog& dialog, const TFileWriter& write);
