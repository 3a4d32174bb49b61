/*
 * Keeps two pieces of save-dialog state for the run, each in a function-local static: the folder
 * of the last file named and an optional replacement for the file dialog. AskSaveFileName opens in
 * SaveFolder() when the question names no folder, then puts the question to the replacement if one
 * is set and to a QFileDialog otherwise. It records the folder of any name it gets back, which the
 * next SaveFolder() call then prefers.
 */
#include "dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

TSaveFileNameQuestion& SaveFileNameQuestion()
{
    // Empty until SetSaveFileNameQuestion stores a function; while empty, AskSaveFileName uses the
    // file dialog.
    static TSaveFileNameQuestion question;
    return question;
}

QString& LastSaveFolder()
{
    // Empty at start and after ForgetSaveFolder; IsFolder refuses an empty path, so SaveFolder
    // passes over it.
    static QString folder;
    return folder;
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

void ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QStringList FilterExtensions(const QString& filter)
{
    // Captures what follows each "*.": "Pictures (*.png *.JPG)" gives {"png", "jpg"}, while a bare
    // "*" gives nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList extensions;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filter))
        extensions << match.captured(1).toLower();
    return extensions;
}

QString SaveFolder()
{
    // Tried in this order; a folder that no longer exists is skipped, and the current folder is
    // the last resort.
    const QString candidates[] = {LastSaveFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                  QDir::homePath()};
    for (const QString& folder : candidates)
        if (IsFolder(folder))
            return folder;
    return QDir::currentPath();
}

void ForgetSaveFolder()
{
    LastSaveFolder().clear();
}

namespace {

TSaveAnswer AskWithFileDialog(QWidget* parent, const TSaveQuestion& question)
{
    QFileDialog dialog(parent, question.caption, question.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(question.filters);
    // The suffix follows the kind of file chosen.
    const auto suffixOf = [](const QString& filter) { return FilterExtensions(filter).value(0); };
    // A filter without an extension gives an empty suffix, so a name typed in that filter stays as
    // typed.
    dialog.setDefaultSuffix(suffixOf(question.filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    TSaveAnswer answer;
    if (dialog.exec() != QDialog::Accepted)
        return answer;
    answer.fileName = dialog.selectedFiles().value(0);
    // indexOf gives -1 when the chosen filter is not in the list, for example with no filters at
    // all; that is taken as 0.
    answer.filter = std::max<int>(0, static_cast<int>(question.filters.indexOf(dialog.selectedNameFilter())));
    return answer;
}

} // namespace

TSaveAnswer AskSaveFileName(QWidget* parent, const TSaveQuestion& question)
{
    TSaveQuestion asked = question;
    if (asked.folder.isEmpty())
        asked.folder = SaveFolder();
    const TSaveAnswer answer =
        SaveFileNameQuestion() ? SaveFileNameQuestion()(parent, asked) : AskWithFileDialog(parent, asked);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!answer.fileName.isEmpty())
        LastSaveFolder() = QFileInfo(answer.fileName).absolutePath();
    return answer;
}

TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question)
{
    return std::exchange(SaveFileNameQuestion(), std::move(question));
}
