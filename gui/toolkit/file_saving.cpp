#include "file_saving.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "busy_cursor.h"

namespace {

// The name as typed when it ends in one of the extensions offered, else with
// the chosen filter's ("picture" and "picture.jpg" saved as PNG: "picture.png"
// and "picture.jpg.png"), so that a file's name always says what it holds.
QString WithChosenExtension(const QString& fileName, const TSaveQuestion& question, int chosen)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const QString& filter : question.filters)
        if (FilterExtensions(filter).contains(suffix))
            return fileName;
    const QString extension = FilterExtensions(question.filters.value(chosen)).value(0);
    if (extension.isEmpty())
        return fileName;
    return fileName.endsWith(QLatin1Char('.')) ? fileName + extension : fileName + QLatin1Char('.') + extension;
}

} // namespace

bool WriteFileWhole(const QString& fileName, const TFileWriter& write)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && write(file, fileName) && file.commit())
        return true;
    file.cancelWriting();
    return false;
}

bool SaveFileWhole(const QString& fileName, const TFileWriter& write, const QString& failure)
{
    bool saved = false;
    {
        TBusyCursor busy; // a table of a million rows takes seconds
        saved = WriteFileWhole(fileName, write);
    }
    if (!saved)
        ShowMessage(failure.arg(QDir::toNativeSeparators(fileName)));
    return saved;
}

void SaveThroughDialog(QWidget* parent, const TSaveDialog& dialog, const TFileWriter& write)
{
    const TSaveAnswer answer = AskSaveFileName(parent, dialog.question);
    if (answer.fileName.isEmpty())
        return;
    SaveFileWhole(WithChosenExtension(answer.fileName, dialog.question, answer.filter), write, dialog.failure);
}
