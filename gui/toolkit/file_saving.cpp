#include "file_saving.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include "busy_cursor.h"

namespace {

// The extensions a filter offers: "png" of "Рисунок PNG (*.png)".
QStringList ExtensionsOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList extensions;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filter))
        extensions << match.captured(1).toLower();
    return extensions;
}

QString WithChosenExtension(const QString& fileName, const TSaveQuestion& question, int chosen)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const QString& filter : question.filters)
        if (ExtensionsOf(filter).contains(suffix))
            return fileName;
    const QStringList extensions = ExtensionsOf(question.filters.value(chosen));
    return extensions.isEmpty() ? fileName : fileName + QLatin1Char('.') + extensions.first();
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
    const QString fileName =
        dialog.addsExtension ? WithChosenExtension(answer.fileName, dialog.question, answer.filter) : answer.fileName;
    SaveFileWhole(fileName, write, dialog.failure);
}
