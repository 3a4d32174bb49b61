#pragma once

#include <QString>

// A modal box with the text and an OK button; returns when it is dismissed.
void ShowMessage(const QString& text);
