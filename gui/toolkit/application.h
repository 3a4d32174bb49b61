#pragma once

#include <QApplication>

#include <exception>
#include <memory>
#include <vector>

#include "exception.h"

class QWidget;

// The program's application object: it creates the windows, runs the message
// loop and shows the errors that escape a command.
class TApplication : public QApplication {
public:
    // The program takes no command line: only the program name is passed on.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    void Initialize();

    // Creates a window of the class into `reference`; the first one created
    // becomes the main window. The application owns the windows.
    template <class TFormClass> void CreateForm(TFormClass*& reference)
    {
        reference = new TFormClass();
        Adopt(reference);
    }

    // Shows the main window and dispatches events until it has closed.
    void Run();

    // The application's exception display: the message in a modal box; then
    // the control the error is about, if it names one, has the focus.
    void ShowException(const Exception& exception);
    // Shows the exception being handled, whatever its kind.
    void HandleException(std::exception_ptr exception);

    // Catches what an event handler lets escape, shows it, and goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void LoadQtsRussianTexts();
    void ReturnToSource(QObject* source);
    void Adopt(QWidget* form);

    QWidget* mainForm_ = nullptr;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// The one application object, set while it lives.
extern TApplication* Application;
