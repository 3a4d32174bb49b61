#pragma once

#include <QLineEdit>

#include "conversions.h"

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

    // Shows FloatToStrF(value, format, precision, digits) when that text fits
    // the field. Otherwise the exponent takes only the digits it needs and,
    // if the text is still too wide, the number is rounded to fewer
    // significant digits: a number is never shown cut.
    void SetFloat(double value, TFloatFormat format, int precision, int digits);
    // Whether the whole text shows in the field without scrolling.
    bool TextFits(const QString& text) const;
    // The width in pixels the field has for its text.
    int TextRoomWidth() const;
};
