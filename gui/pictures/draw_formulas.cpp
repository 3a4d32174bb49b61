// Draws the two formula pictures shown in Fentra's main window:
//
//   equation.jpg  e^(-x) + x^2 - 2 = 0                            301 x 48
//   function.jpg  the piecewise definition of y(x, a, b)          353 x 100
//
// Usage:
//   fentra_draw_formulas <output-dir>
//   fentra_draw_formulas <equation.jpg> <function.jpg>
//
// The formulas are laid out by hand in the manner of typeset maths: italic
// serif letters, upright digits and operators, superscripts at script size,
// and the fraction bar, root sign and curly brace drawn as shapes.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const QString kMinus = QStringLiteral("\u2212");
const QString kSerifFamily = QStringLiteral("DejaVu Serif");
constexpr int kJpegQuality = 95;

// ---------------------------------------------------------------- fonts

struct MathFonts {
    QFont roman;
    QFont italic;
    QFont scriptRoman;
    QFont scriptItalic;
    qreal em = 0.0;   // body size in pixels
    qreal axis = 0.0; // height of the maths axis (centre of a minus) above the baseline
    qreal rule = 0.0; // thickness of fraction bars and overbars
};

QFont serifFont(int pixelSize, bool italic)
{
    QFont font(kSerifFamily);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

qreal minusAxisHeight(const QFont& roman)
{
    const QRectF ink = QFontMetricsF(roman).tightBoundingRect(kMinus);
    return -ink.center().y();
}

MathFonts makeMathFonts(int bodyPixels)
{
    MathFonts fonts;
    const int scriptPixels = qRound(bodyPixels * 0.7);
    fonts.roman = serifFont(bodyPixels, false);
    fonts.italic = serifFont(bodyPixels, true);
    fonts.scriptRoman = serifFont(scriptPixels, false);
    fonts.scriptItalic = serifFont(scriptPixels, true);
    fonts.em = bodyPixels;
    fonts.axis = minusAxisHeight(fonts.roman);
    // Whole pixels keep the bars sharp instead of smeared over two rows.
    fonts.rule = std::max(1, qRound(bodyPixels * 0.055));
    return fonts;
}

void warnIfFontIsSubstituted(const QFont& font)
{
    const QFontInfo info(font);
    if (info.family() != font.family())
        std::fprintf(stderr, "warning: font \"%s\" not found, drawing with \"%s\"\n", qPrintable(font.family()),
                     qPrintable(info.family()));
}

// The usual maths spaces, in eighteenths of an em.
qreal thinSpace(const MathFonts& f)
{
    return f.em * 3.0 / 18.0;
}
qreal mediumSpace(const MathFonts& f)
{
    return f.em * 4.0 / 18.0;
}
qreal thickSpace(const MathFonts& f)
{
    return f.em * 5.0 / 18.0;
}
qreal wordSpace(const MathFonts& f)
{
    return f.em * 6.0 / 18.0;
}
qreal quad(const MathFonts& f)
{
    return f.em;
}

// ---------------------------------------------------------------- boxes

// A horizontal piece of a formula. Coordinates are relative to the box's own
// baseline origin with y growing downward, as everywhere in Qt, so ink above
// the baseline has negative y.
class Box {
public:
    void addText(const QString& text, const QFont& font, qreal raise = 0.0)
    {
        const QPointF origin(m_advance, -raise);
        m_texts.push_back({text, font, origin});
        QPainterPath outline;
        outline.addText(origin, font, text);
        uniteInk(outline.boundingRect());
        m_advance += QFontMetricsF(font).horizontalAdvance(text);
    }

    void addSpace(qreal width) { m_advance += width; }

    // Appends another box at the current position, lifted by `raise`.
    void addBox(const Box& other, qreal raise = 0.0)
    {
        placeBox(other, QPointF(m_advance, -raise));
        m_advance += other.m_advance;
    }

    // Puts another box at `offset` without moving the current position.
    void placeBox(const Box& other, QPointF offset)
    {
        for (const Text& text : other.m_texts)
            m_texts.push_back({text.text, text.font, text.origin + offset});
        for (const QRectF& rule : other.m_rules)
            addRule(rule.translated(offset));
        for (const QPainterPath& shape : other.m_shapes)
            addShape(shape.translated(offset));
        if (!other.m_ink.isNull())
            uniteInk(other.m_ink.translated(offset));
    }

    // Horizontal bars; kept apart from other shapes so they can be snapped to pixels.
    void addRule(const QRectF& rule)
    {
        m_rules.push_back(rule);
        uniteInk(rule);
    }

    void addShape(const QPainterPath& shape)
    {
        m_shapes.push_back(shape);
        uniteInk(shape.boundingRect());
    }

    void setAdvance(qreal advance) { m_advance = advance; }
    qreal advance() const { return m_advance; }
    QRectF ink() const { return m_ink; }

    void paint(QPainter& painter, QPointF origin) const
    {
        painter.setPen(Qt::black);
        for (const Text& text : m_texts) {
            painter.setFont(text.font);
            painter.drawText(text.origin + origin, text.text);
        }
        for (const QRectF& rule : m_rules)
            painter.fillRect(snappedToPixels(rule.translated(origin)), Qt::black);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QPainterPath& shape : m_shapes)
            painter.drawPath(shape.translated(origin));
    }

private:
    struct Text {
        QString text;
        QFont font;
        QPointF origin;
    };

    static QRectF snappedToPixels(const QRectF& rect)
    {
        const qreal top = std::round(rect.top());
        const qreal height = std::max<qreal>(1.0, std::round(rect.height()));
        return QRectF(rect.left(), top, rect.width(), height);
    }

    void uniteInk(const QRectF& rect) { m_ink = m_ink.isNull() ? rect : m_ink.united(rect); }

    std::vector<Text> m_texts;
    std::vector<QRectF> m_rules;
    std::vector<QPainterPath> m_shapes;
    QRectF m_ink;
    qreal m_advance = 0.0;
};

// How far an italic glyph leans past its advance; a superscript or an upright
// character set right after it would otherwise touch it.
qreal italicOverhang(const QString& text, const QFont& font)
{
    QPainterPath outline;
    outline.addText(QPointF(0, 0), font, text);
    return std::max<qreal>(0.0, outline.boundingRect().right() - QFontMetricsF(font).horizontalAdvance(text));
}

// ---------------------------------------------------------------- building blocks

void addItalic(Box& box, const QString& letters, const MathFonts& f)
{
    box.addText(letters, f.italic);
}
void addRoman(Box& box, const QString& text, const MathFonts& f)
{
    box.addText(text, f.roman);
}

void addBinaryOperator(Box& box, const QString& op, const MathFonts& f)
{
    box.addSpace(mediumSpace(f));
    box.addText(op, f.roman);
    box.addSpace(mediumSpace(f));
}

void addRelation(Box& box, const QString& rel, const MathFonts& f)
{
    box.addSpace(thickSpace(f));
    box.addText(rel, f.roman);
    box.addSpace(thickSpace(f));
}

void addComma(Box& box, const MathFonts& f, bool thinSpaceAfter)
{
    box.addText(QStringLiteral(","), f.roman);
    if (thinSpaceAfter)
        box.addSpace(thinSpace(f));
}

// Superscript after the italic `base`: raised by a fixed fraction of an em and
// nudged past the lean of the base letter.
void addSuperscript(Box& box, const QString& base, const Box& script, const MathFonts& f)
{
    box.addSpace(italicOverhang(base, f.italic) + f.em * 0.04);
    box.addBox(script, std::round(f.em * 0.42));
}

Box scriptItalic(const QString& letters, const MathFonts& f)
{
    Box box;
    box.addText(letters, f.scriptItalic);
    return box;
}

Box scriptDigits(const QString& digits, const MathFonts& f)
{
    Box box;
    box.addText(digits, f.scriptRoman);
    return box;
}

Box scriptNegatedItalic(const QString& letters, const MathFonts& f)
{
    Box box;
    box.addText(kMinus, f.scriptRoman);
    box.addText(letters, f.scriptItalic);
    return box;
}

QPainterPath strokedSegment(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

// A radical sign over `radicand`: a short rising tick, a heavy downstroke below
// the baseline, a hairline upstroke to the overbar, and the overbar itself.
Box squareRoot(const Box& radicand, const MathFonts& f)
{
    const QRectF ink = radicand.ink();
    const qreal barTop = std::round(ink.top() - f.em * 0.2) - f.rule;
    const qreal barCentre = barTop + f.rule / 2.0;
    const qreal vertexY = std::max<qreal>(ink.bottom(), 0.0) + f.em * 0.18;
    const qreal height = vertexY - barCentre;

    const QPointF tickStart(f.em * 0.02, vertexY - height * 0.42);
    const QPointF tickTop(f.em * 0.14, vertexY - height * 0.50);
    const QPointF vertex(f.em * 0.34, vertexY);
    const QPointF hook(f.em * 0.66, barCentre);

    Box box;
    box.addShape(strokedSegment(tickStart, tickTop, f.rule * 0.9));
    box.addShape(strokedSegment(tickTop, vertex, f.rule * 2.1));
    box.addShape(strokedSegment(vertex, hook, f.rule));

    const qreal radicandX = hook.x() + f.em * 0.08;
    box.placeBox(radicand, QPointF(radicandX, 0));
    const qreal barEnd = radicandX + radicand.advance() + f.em * 0.06;
    box.addRule(QRectF(hook.x() - f.rule / 2.0, barTop, barEnd - hook.x() + f.rule / 2.0, f.rule));
    box.setAdvance(barEnd);
    return box;
}

// Numerator over denominator, both centred on a bar that sits on the maths axis.
Box fraction(const Box& numerator, const Box& denominator, const MathFonts& f)
{
    const qreal sidePadding = f.em * 0.1;
    const qreal gap = std::max<qreal>(3.0, f.em * 0.2);
    const qreal width = std::max(numerator.ink().width(), denominator.ink().width()) + 2.0 * sidePadding;
    const qreal barTop = std::round(-f.axis - f.rule / 2.0);
    const qreal barBottom = barTop + f.rule;

    const qreal numeratorBaseline = std::round(barTop - gap - numerator.ink().bottom());
    const qreal denominatorBaseline = std::round(barBottom + gap - denominator.ink().top());
    const auto centredX = [&](const Box& part) {
        return sidePadding + (width - 2.0 * sidePadding - part.ink().width()) / 2.0 - part.ink().left();
    };

    const qreal outerSpace = thinSpace(f) * 0.5;
    Box box;
    box.placeBox(numerator, QPointF(outerSpace + centredX(numerator), numeratorBaseline));
    box.placeBox(denominator, QPointF(outerSpace + centredX(denominator), denominatorBaseline));
    box.addRule(QRectF(outerSpace, barTop, width, f.rule));
    box.setAdvance(width + 2.0 * outerSpace);
    return box;
}

qreal braceWidth(const MathFonts& f)
{
    return f.em * 0.6;
}

// Quarter of an ellipse from `from` to `to`, leaving `from` horizontally when
// `startsHorizontal`, otherwise vertically.
void quarterTurn(QPainterPath& path, QPointF from, QPointF to, bool startsHorizontal)
{
    constexpr qreal k = 0.5523; // cubic approximation of a circular quarter
    const QPointF d = to - from;
    if (startsHorizontal)
        path.cubicTo(from + QPointF(k * d.x(), 0), to - QPointF(0, k * d.y()), to);
    else
        path.cubicTo(from + QPointF(0, k * d.y()), to - QPointF(k * d.x(), 0), to);
}

// A left curly brace from `top` to `bottom` whose point is at x = `tipX`. No
// font glyph is tall enough for two rows, so the outline is built from quarter
// ellipses: thin ends curling to the right, two straight arms of full weight,
// and a sharp point on the centre line.
QPainterPath leftCurlyBrace(qreal tipX, qreal top, qreal bottom, const MathFonts& f)
{
    const qreal width = braceWidth(f);
    const qreal halfWeight = f.rule; // arms two rules wide, like the stems of the letters
    const qreal endWeight = f.em * 0.07;
    const qreal endCurl = f.em * 0.36;
    const qreal tipCurl = f.em * 0.4;

    const qreal middle = (top + bottom) / 2.0;
    // The arms are the longest edges, so they sit on whole pixels to stay crisp.
    const qreal armX = std::round(tipX + width / 2.0);
    const qreal endX = tipX + width;
    const qreal leftX = armX - halfWeight;
    const qreal rightX = armX + halfWeight;
    const QPointF tip(tipX, middle);

    QPainterPath path(QPointF(endX, top));
    quarterTurn(path, QPointF(endX, top), QPointF(leftX, top + endCurl), true);
    path.lineTo(leftX, middle - tipCurl);
    quarterTurn(path, QPointF(leftX, middle - tipCurl), tip, false);
    quarterTurn(path, tip, QPointF(leftX, middle + tipCurl), true);
    path.lineTo(leftX, bottom - endCurl);
    quarterTurn(path, QPointF(leftX, bottom - endCurl), QPointF(endX, bottom), false);
    path.lineTo(endX, bottom - endWeight);
    quarterTurn(path, QPointF(endX, bottom - endWeight), QPointF(rightX, bottom - endCurl), true);
    path.lineTo(rightX, middle + tipCurl);
    quarterTurn(path, QPointF(rightX, middle + tipCurl), tip, false);
    quarterTurn(path, tip, QPointF(rightX, middle - tipCurl), true);
    path.lineTo(rightX, top + endCurl);
    quarterTurn(path, QPointF(rightX, top + endCurl), QPointF(endX, top + endWeight), false);
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------- the formulas

// e^(-x) + x^2 - 2 = 0
Box equationFormula(const MathFonts& f)
{
    Box box;
    addItalic(box, QStringLiteral("e"), f);
    addSuperscript(box, QStringLiteral("e"), scriptNegatedItalic(QStringLiteral("x"), f), f);
    addBinaryOperator(box, QStringLiteral("+"), f);
    addItalic(box, QStringLiteral("x"), f);
    addSuperscript(box, QStringLiteral("x"), scriptDigits(QStringLiteral("2"), f), f);
    addBinaryOperator(box, kMinus, f);
    addRoman(box, QStringLiteral("2"), f);
    addRelation(box, QStringLiteral("="), f);
    addRoman(box, QStringLiteral("0"), f);
    return box;
}

// y(x, a, b) =
Box functionHead(const MathFonts& f)
{
    Box box;
    addItalic(box, QStringLiteral("y"), f);
    box.addSpace(f.em * 0.03); // keeps the tail of the y off the parenthesis
    addRoman(box, QStringLiteral("("), f);
    addItalic(box, QStringLiteral("x"), f);
    addComma(box, f, true);
    addItalic(box, QStringLiteral("a"), f);
    addComma(box, f, true);
    addItalic(box, QStringLiteral("b"), f);
    box.addSpace(italicOverhang(QStringLiteral("b"), f.italic));
    addRoman(box, QStringLiteral(")"), f);
    addRelation(box, QStringLiteral("="), f);
    return box;
}

// 4b - e^(ax),
Box firstBranchValue(const MathFonts& f)
{
    Box box;
    addRoman(box, QStringLiteral("4"), f);
    addItalic(box, QStringLiteral("b"), f);
    addBinaryOperator(box, kMinus, f);
    addItalic(box, QStringLiteral("e"), f);
    addSuperscript(box, QStringLiteral("e"), scriptItalic(QStringLiteral("ax"), f), f);
    addComma(box, f, false);
    return box;
}

// x^3 / sqrt(ax + b^2),
Box secondBranchValue(const MathFonts& f)
{
    Box numerator;
    addItalic(numerator, QStringLiteral("x"), f);
    addSuperscript(numerator, QStringLiteral("x"), scriptDigits(QStringLiteral("3"), f), f);

    Box radicand;
    addItalic(radicand, QStringLiteral("ax"), f);
    addBinaryOperator(radicand, QStringLiteral("+"), f);
    addItalic(radicand, QStringLiteral("b"), f);
    addSuperscript(radicand, QStringLiteral("b"), scriptDigits(QStringLiteral("2"), f), f);

    Box box;
    box.addBox(fraction(numerator, squareRoot(radicand, f), f));
    addComma(box, f, false);
    return box;
}

// при x < 1
Box firstBranchCondition(const MathFonts& f)
{
    Box box;
    addRoman(box, QStringLiteral("при"), f);
    box.addSpace(wordSpace(f));
    addItalic(box, QStringLiteral("x"), f);
    addRelation(box, QStringLiteral("<"), f);
    addRoman(box, QStringLiteral("1"), f);
    return box;
}

Box secondBranchCondition(const MathFonts& f)
{
    Box box;
    addRoman(box, QStringLiteral("иначе"), f);
    return box;
}

// Two rows of value and condition, the conditions lined up in a column a quad
// to the right of the longer value, the whole block centred on the maths axis.
Box cases(const Box& value1, const Box& condition1, const Box& value2, const Box& condition2, const MathFonts& f)
{
    const qreal conditionX = std::max(value1.advance(), value2.advance()) + quad(f);
    const qreal rowGap = f.em * 0.6;
    const qreal row1Bottom = std::max({value1.ink().bottom(), condition1.ink().bottom(), f.em * 0.2});
    const qreal row2Top = std::min({value2.ink().top(), condition2.ink().top()});
    const qreal row2Baseline = std::round(row1Bottom + rowGap - row2Top);

    Box rows;
    rows.placeBox(value1, QPointF(0, 0));
    rows.placeBox(condition1, QPointF(conditionX, 0));
    rows.placeBox(value2, QPointF(0, row2Baseline));
    rows.placeBox(condition2, QPointF(conditionX, row2Baseline));
    rows.setAdvance(conditionX + std::max(condition1.advance(), condition2.advance()));

    const qreal shiftToAxis = std::round(-f.axis - rows.ink().center().y());
    const qreal braceOvershoot = f.em * 0.1;
    const qreal braceTop = rows.ink().top() + shiftToAxis - braceOvershoot;
    const qreal braceBottom = rows.ink().bottom() + shiftToAxis + braceOvershoot;

    Box box;
    box.addShape(leftCurlyBrace(0.0, braceTop, braceBottom, f));
    const qreal rowsX = braceWidth(f) + thinSpace(f) * 1.5;
    box.placeBox(rows, QPointF(rowsX, shiftToAxis));
    box.setAdvance(rowsX + rows.advance());
    return box;
}

Box functionFormula(const MathFonts& f)
{
    Box box = functionHead(f);
    box.addSpace(std::ceil(box.advance()) - box.advance()); // lets the brace arms land on whole pixels
    box.addBox(cases(firstBranchValue(f), firstBranchCondition(f), secondBranchValue(f), secondBranchCondition(f), f));
    return box;
}

// ---------------------------------------------------------------- pictures

// Black on white, the formula's ink centred in the picture. The baseline is
// put on a whole pixel so the glyphs are hinted the same way on every run.
QImage renderCentred(const Box& formula, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);

    const QRectF ink = formula.ink();
    const QPointF origin(std::round((size.width() - ink.width()) / 2.0 - ink.left()),
                         std::round((size.height() - ink.height()) / 2.0 - ink.top()));
    if (ink.width() > size.width() || ink.height() > size.height())
        std::fprintf(stderr, "warning: formula (%.0f x %.0f) does not fit the %d x %d picture\n", ink.width(),
                     ink.height(), size.width(), size.height());

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    formula.paint(painter, origin);
    return image;
}

bool saveJpeg(const QImage& image, const QString& path)
{
    if (image.save(path, "JPG", kJpegQuality))
        return true;
    std::fprintf(stderr, "error: could not write %s\n", qPrintable(path));
    return false;
}

void printUsage()
{
    std::fprintf(stderr, "usage: fentra_draw_formulas <output-dir>\n"
                         "       fentra_draw_formulas <equation.jpg> <function.jpg>\n");
}

} // namespace

int main(int argc, char* argv[])
{
    // Only images are drawn, never a window, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments().mid(1);
    QString equationPath;
    QString functionPath;
    if (args.size() == 1) {
        const QDir dir(args[0]);
        equationPath = dir.filePath(QStringLiteral("equation.jpg"));
        functionPath = dir.filePath(QStringLiteral("function.jpg"));
    } else if (args.size() == 2) {
        equationPath = args[0];
        functionPath = args[1];
    } else {
        printUsage();
        return 2;
    }

    const MathFonts equationFonts = makeMathFonts(26);
    const MathFonts functionFonts = makeMathFonts(18);
    warnIfFontIsSubstituted(equationFonts.roman);
    warnIfFontIsSubstituted(equationFonts.italic);

    const bool ok = saveJpeg(renderCentred(equationFormula(equationFonts), QSize(301, 48)), equationPath) &&
                    saveJpeg(renderCentred(functionFormula(functionFonts), QSize(353, 100)), functionPath);
    return ok ? 0 : 1;
}
