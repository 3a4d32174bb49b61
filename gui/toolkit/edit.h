#pragma once

#include <QLineEdit>

// A single-line text field.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    QString GetText() const { return text(); }
    // A text longer than the field shows from its start.
    void SetText(const QString& text)
    {
        setText(text);
        setCursorPosition(0);
    }
    void Clear() { clear(); }
};
