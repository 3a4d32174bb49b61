#pragma once

// A small typesetter of formulas in the manner of typeset maths: italic serif
// letters, upright digits and operators, superscripts at script size, and the
// fraction bar, root sign and curly brace drawn as shapes. A formula is built
// as a box of pieces laid out by hand, then painted centred in a picture.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

// The minus sign (not the hyphen).
extern const QString kMinus;

// ---------------------------------------------------------------- fonts

struct TMathFonts {
    QFont roman;
    QFont italic;
    QFont scriptRoman;
    QFont scriptItalic;
    qreal em = 0.0;   // body size in pixels
    qreal axis = 0.0; // height of the maths axis (centre of a minus) above the baseline
    qreal rule = 0.0; // thickness of fraction bars and overbars
};

// The fonts of a formula whose body text is `bodyPixels` high.
TMathFonts MakeMathFonts(int bodyPixels);

// The usual maths spaces.
qreal ThinSpace(const TMathFonts& f);
qreal MediumSpace(const TMathFonts& f);
qreal ThickSpace(const TMathFonts& f);
qreal WordSpace(const TMathFonts& f);
qreal Quad(const TMathFonts& f);

// ---------------------------------------------------------------- boxes

// A horizontal piece of a formula. Coordinates are relative to the box's own
// baseline origin with y growing downward, as everywhere in Qt, so ink above
// the baseline has negative y.
class TBox {
public:
    void AddText(const QString& text, const QFont& font, qreal raise = 0.0);
    void AddSpace(qreal width) { advance_ += width; }
    // Appends another box at the current position, lifted by `raise`.
    void AddBox(const TBox& other, qreal raise = 0.0);
    // Puts another box at `offset` without moving the current position.
    void PlaceBox(const TBox& other, QPointF offset);
    // Horizontal bars; kept apart from other shapes so they can be snapped to pixels.
    void AddRule(const QRectF& rule);
    void AddShape(const QPainterPath& shape);

    void SetAdvance(qreal advance) { advance_ = advance; }
    qreal Advance() const { return advance_; }
    QRectF Ink() const { return ink_; }

    void Paint(QPainter& painter, QPointF origin) const;

private:
    struct TPlacedText {
        QString text;
        QFont font;
        QPointF origin;
    };

    void UniteInk(const QRectF& rect) { ink_ = ink_.isNull() ? rect : ink_.united(rect); }

    std::vector<TPlacedText> texts_;
    std::vector<QRectF> rules_;
    std::vector<QPainterPath> shapes_;
    QRectF ink_;
    qreal advance_ = 0.0;
};

// ---------------------------------------------------------------- building blocks

// How far an italic glyph leans past its advance; a superscript or an upright
// character set right after it would otherwise touch it.
qreal ItalicOverhang(const QString& text, const QFont& font);

void AddItalic(TBox& box, const QString& letters, const TMathFonts& f);
void AddRoman(TBox& box, const QString& text, const TMathFonts& f);
void AddBinaryOperator(TBox& box, const QString& op, const TMathFonts& f);
void AddRelation(TBox& box, const QString& rel, const TMathFonts& f);
void AddComma(TBox& box, const TMathFonts& f, bool thinSpaceAfter);
// Superscript after the italic `base`.
void AddSuperscript(TBox& box, const QString& base, const TBox& script, const TMathFonts& f);

TBox ScriptItalic(const QString& letters, const TMathFonts& f);
TBox ScriptDigits(const QString& digits, const TMathFonts& f);
TBox ScriptNegatedItalic(const QString& letters, const TMathFonts& f);

// A radical sign over `radicand`.
TBox SquareRoot(const TBox& radicand, const TMathFonts& f);
// Numerator over denominator, both centred on a bar on the maths axis.
TBox Fraction(const TBox& numerator, const TBox& denominator, const TMathFonts& f);
// Two rows of value and condition behind a left curly brace.
TBox Cases(const TBox& value1, const TBox& condition1, const TBox& value2, const TBox& condition2, const TMathFonts& f);

// ---------------------------------------------------------------- pictures

// Black on white, the formula's ink centred in a picture of `size` pixels,
// drawn with `ratio` device pixels to a pixel (for a screen whose pixels are
// finer than the design's); at 1 as the stored pictures are drawn.
QImage RenderCentred(const TBox& formula, QSize size, qreal ratio = 1);
