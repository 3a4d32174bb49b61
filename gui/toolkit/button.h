#pragma once

#include <QPushButton>

// A push button whose OnClick runs a command handler. An error that escapes
// the handler goes to the application's exception display, and the program
// goes on. It is caught here, at the handler's edge: the widget library's own
// code is built without exception support, so an error must not unwind
// through it.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void OnClick(QObject* Sender);

private:
    void Click();
};
