#include "application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>

#include <new>
#include <stdexcept>
#include <string>

#include "window_texts.h"

TApplication* Application = nullptr;

namespace {

// Qt keeps argc and argv for the application's lifetime and may rewrite them,
// so they are the program's own writable copy of its name.
int gArgc = 1;
std::string gProgramName;
char* gArgv[2] = {nullptr, nullptr};

int& ProgramArgc(const char* programName)
{
    gProgramName = programName;
    gArgv[0] = gProgramName.data();
    return gArgc;
}

} // namespace

TApplication::TApplication(const char* programName) : QApplication(ProgramArgc(programName), gArgv)
{
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    mainForm_ = nullptr;
    Application = nullptr;
}

void TApplication::Initialize()
{
    // The designs name Verdana; where it is missing the closest sans serif
    // with Cyrillic letters stands in.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    LoadQtsRussianTexts();
}

void TApplication::LoadQtsRussianTexts()
{
    // The program speaks Russian whatever the locale, and so do Qt's own texts
    // in it (the file dialog, the fields' context menus, the buttons of message
    // boxes); numbers still follow the locale. Qt's installation has them as
    // qtbase_ru.qm; a Windows deployment (windeployqt) merges them into
    // qt_ru.qm in a folder beside the program. Without either they stay English.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders)
        for (const QString& catalog : {QStringLiteral("qtbase"), QStringLiteral("qt")}) {
            auto translator = std::make_unique<QTranslator>(this);
            if (translator->load(russian, catalog, QStringLiteral("_"), folder)) {
                installTranslator(translator.release());
                return;
            }
        }
}

void TApplication::Adopt(QWidget* form)
{
    forms_.emplace_back(form);
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->show();
    exec();
}

void TApplication::ShowException(const Exception& exception)
{
    QMessageBox box(QMessageBox::Critical, applicationName(), exception.Message(), QMessageBox::Ok, activeWindow());
    box.exec();
    ReturnToSource(exception.Source());
}

void TApplication::ReturnToSource(QObject* source)
{
    auto* control = qobject_cast<QWidget*>(source);
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    // The focus goes to the control once its window is active again; a
    // field's text is selected, ready to be typed over.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->selectAll();
}

void TApplication::HandleException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::bad_alloc&) {
        ShowException(Exception(QString::fromUtf8(kOutOfMemoryText)));
    } catch (const std::length_error&) {
        // A size no container can have: memory ran out as well.
        ShowException(Exception(QString::fromUtf8(kOutOfMemoryText)));
    } catch (const std::exception&) {
        // The library's own text is English and means nothing to the user.
        ShowException(Exception(QString::fromUtf8(kInternalErrorText)));
    } catch (...) {
        ShowException(Exception(QString()));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        try {
            HandleException(std::current_exception());
        } catch (...) {
            // Not even the box could be shown (no memory left): the loop goes on.
        }
    }
    return true;
}
