#include "conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "exception.h"
#include "window_texts.h"

namespace {

// The strict reading of a number: surrounding blanks are allowed, group
// separators are not.
QLocale StrictLocale(const QLocale& locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    return strict;
}

// The refused text as the message quotes it: a very long one is cut, so that
// the message box stays on the screen.
QString Quoted(const QString& text)
{
    constexpr qsizetype kLongest = 64;
    if (text.size() <= kLongest)
        return text;
    return text.left(kLongest) + QStringLiteral("…");
}

[[noreturn]] void RaiseNotAFloat(const QString& text)
{
    throw EConvertError(QString::fromUtf8(kNotARealNumberText).arg(Quoted(text)));
}

[[noreturn]] void RaiseNotAnInteger(const QString& text)
{
    throw EConvertError(QString::fromUtf8(kNotAnIntegerText).arg(Quoted(text)));
}

// The value rounded to `precision` significant digits: the digits without
// trailing zeros and the decimal exponent of the first one (d.ddd × 10^exponent).
struct TDecimalDigits {
    std::string digits;
    int exponent = 0;
};

TDecimalDigits RoundToSignificant(double magnitude, int precision)
{
    // "d.ddde+XX"; to_chars ignores the C library's locale, which the
    // toolkit's application changes at start.
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision - 1);
    const std::string_view all(text, static_cast<size_t>(written.ptr - text));
    const size_t e = all.find('e');
    TDecimalDigits rounded;
    for (char c : all.substr(0, e))
        if (c != '.')
            rounded.digits += c;
    rounded.exponent = std::atoi(std::string(all.substr(e + 1)).c_str());
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    return rounded;
}

QString ScientificText(const TDecimalDigits& d, int digits, const QString& separator)
{
    QString text = QString::fromLatin1(d.digits.substr(0, 1));
    if (d.digits.size() > 1)
        text += separator + QString::fromLatin1(d.digits.substr(1));
    text += QLatin1Char('E');
    if (d.exponent < 0)
        text += QLatin1Char('-');
    text += QString::number(std::abs(d.exponent)).rightJustified(digits, QLatin1Char('0'));
    return text;
}

QString FixedText(const TDecimalDigits& d, const QString& separator)
{
    const QString all = QString::fromLatin1(d.digits);
    if (d.exponent < 0)
        return QStringLiteral("0") + separator + QString(-d.exponent - 1, QLatin1Char('0')) + all;
    const qsizetype integerDigits = d.exponent + 1;
    if (all.size() <= integerDigits)
        return all + QString(integerDigits - all.size(), QLatin1Char('0'));
    return all.left(integerDigits) + separator + all.mid(integerDigits);
}

QString GeneralText(double value, int precision, int digits, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    const TDecimalDigits d = RoundToSignificant(std::fabs(value), precision);
    const QString separator = locale.decimalPoint();
    // Fixed notation while it needs no more digits before the separator than
    // the precision and no more than three zeros after it.
    const bool scientific = d.exponent < -4 || d.exponent >= precision;
    const QString magnitude = scientific ? ScientificText(d, digits, separator) : FixedText(d, separator);
    return value < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

} // namespace

double StrToFloat(const QString& text)
{
    return StrToFloat(text, QLocale::system());
}

double StrToFloat(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = StrictLocale(locale).toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        RaiseNotAFloat(text);
    return value;
}

int32_t StrToInt(const QString& text)
{
    return StrToInt(text, QLocale::system());
}

int32_t StrToInt(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const int value = StrictLocale(locale).toInt(text, &ok);
    if (!ok)
        RaiseNotAnInteger(text);
    return value;
}

QString IntToStr(int64_t value)
{
    return QString::number(value);
}

QString FloatToStr(double value)
{
    return FloatToStr(value, QLocale::system());
}

QString FloatToStr(double value, const QLocale& locale)
{
    return FloatToStrF(value, ffGeneral, 15, 0, locale);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, QLocale::system());
}

QString FloatToStrF(double value, TFloatFormat /*format: ffGeneral is the only one*/, int precision, int digits,
                    const QLocale& locale)
{
    return GeneralText(value, std::clamp(precision, 1, 17), std::clamp(digits, 0, 20), locale);
}
