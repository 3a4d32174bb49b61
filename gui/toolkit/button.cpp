/*
 * Turns each click into OnClick and catches whatever its handlers throw, passing the error to the
 * application's exception display.
 */
#include "button.h"

#include <QtGlobal>

#include "application.h"

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    try {
        emit OnClick(this);
    } catch (...) {
        // Before the application object exists or after it is destroyed, Application is null, so
        // the error is only logged.
        if (Application)
            Application->HandleException(std::current_exception());
        else
            qCritical("a command ended with an error and there is no application to show it");
    }
}
