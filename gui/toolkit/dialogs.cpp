#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <algorithm>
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

TSaveAnswer AskSaveFileName(QWidget* parent, const TSaveQuestion& question)
{
    if (SaveFileNameQuestion())
        return SaveFileNameQuestion()(parent, question);
    QString chosen = question.filters.value(0);
    TSaveAnswer answer;
    answer.fileName = QFileDialog::getSaveFileName(parent, question.caption, QString(),
                                                   question.filters.join(QStringLiteral(";;")), &chosen);
    answer.filter = std::max<int>(0, static_cast<int>(question.filters.indexOf(chosen)));
    return answer;
}

TSaveFileNameQuestion SetSaveFileNameQuestion(TSaveFileNameQuestion question)
{
    return std::exchange(SaveFileNameQuestion(), std::move(question));
}
