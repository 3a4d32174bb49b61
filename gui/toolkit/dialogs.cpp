#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <utility>

namespace {

TSaveFileNameQuestion& SaveFileNameQuestion()
{
    static TSaveFileNameQuestion question;
    return question;
}

} // namespace

void ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    if (SaveFileNameQuestion())
        return SaveFileNameQuestion()(parent, caption, filter);
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question)
{
    return std::exchange(SaveFileNameQuestion(), std::move(question));
}
