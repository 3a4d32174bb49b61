// Feeds arbitrary bytes to the window's text/number conversions, under a locale
// whose decimal separator is the comma and one whose separator is the point:
// - the bytes as UTF-8 text through StrToFloat and StrToInt: every text gives a
//   number (finite, reading back the same through its own text) or the conversion
//   error, never anything else;
// - the first eight bytes as a double through FloatToStrF with a precision and an
//   exponent width taken from the next two: at precision 17 the text reads back
//   to the same double; at any precision it reads back to a number whose text is
//   the same (below the normal range: to a number within a unit of the last
//   digit), unless the rounded text lies beyond the double range; the texts of
//   NaN and the infinities are refused by StrToFloat.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <QLocale>
#include <QString>

#include "toolkit/conversions.h"
#include "toolkit/exception.h"

namespace {

void Require(bool condition, const char* what, const QString& text)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s: '%s'\n", what, text.toUtf8().constData());
        __builtin_trap();
    }
}

const QLocale& CommaLocale()
{
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

const QLocale& PointLocale()
{
    static const QLocale locale = QLocale::c();
    return locale;
}

bool TryStrToFloat(const QString& text, const QLocale& locale, double& value)
{
    try {
        value = StrToFloat(text, locale);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool TryStrToInt(const QString& text, const QLocale& locale, int32_t& value)
{
    try {
        value = StrToInt(text, locale);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

void CheckTextToNumbers(const QString& text, const QLocale& locale)
{
    double real = 0;
    if (TryStrToFloat(text, locale, real)) {
        Require(std::isfinite(real), "StrToFloat gave a value that is not finite", text);
        const QString shown = FloatToStrF(real, ffGeneral, 17, 0, locale);
        double again = 0;
        Require(TryStrToFloat(shown, locale, again) && again == real, "a read real does not survive its own text",
                shown);
    }
    int32_t integer = 0;
    if (TryStrToInt(text, locale, integer)) {
        int32_t again = 0;
        Require(TryStrToInt(IntToStr(integer), locale, again) && again == integer,
                "a read integer does not survive its own text", text);
    }
}

// Whether `value` taken to `precision` significant digits lies beyond the double
// range, so that its text cannot be read back.
bool RoundsBeyondRange(double value, int precision)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, value);
    return std::isinf(std::strtod(text, nullptr));
}

void CheckNumberToText(double value, int precision, int digits, const QLocale& locale)
{
    const QString text = FloatToStrF(value, ffGeneral, precision, digits, locale);
    double read = 0;
    const bool accepted = TryStrToFloat(text, locale, read);
    if (!std::isfinite(value)) {
        Require(!accepted, "the text of a value that is not finite was read as a number", text);
        return;
    }
    if (precision == 17) {
        Require(accepted && read == value, "the text at precision 17 does not read back to the same double", text);
        return;
    }
    if (!accepted) {
        Require(RoundsBeyondRange(value, precision), "a shown number cannot be read back", text);
        return;
    }
    // Below the normal range doubles lie a fixed 2^-1074 apart, coarser than the
    // shown digits can be: the number read is then the double nearest the text,
    // within a unit of its last digit (and one such step) of the value shown.
    if (std::fabs(value) < DBL_MIN) {
        const double unit = std::fabs(value) * std::pow(10.0, 1 - precision);
        Require(std::fabs(read - value) <= unit + std::numeric_limits<double>::denorm_min(),
                "a shown number below the normal range reads back too far from it", text);
        return;
    }
    Require(FloatToStrF(read, ffGeneral, precision, digits, locale) == text,
            "a shown number reads back to one shown differently", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    const int precision = size > 8 ? data[8] % 17 + 1 : 17;
    const int digits = size > 9 ? data[9] % 21 : 0;
    for (const QLocale* locale : {&CommaLocale(), &PointLocale()}) {
        CheckTextToNumbers(text, *locale);
        CheckNumberToText(value, precision, digits, *locale);
    }
    return 0;
}
