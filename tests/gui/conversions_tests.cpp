/*
 * Checks the toolkit's number-to-text and text-to-number conversions under two fixed locales, a
 * Russian comma locale and the C locale, and then under the environment's default. Formatting
 * cases are written once with commas. The point-locale expectation comes from swapping each comma
 * for a point. Reading cases list the value each locale gives, or kRefused, and a refusal is
 * checked through the EConvertError message, which quotes the text. The last test ties the
 * overloads without a locale argument to whichever of the two locales CommaLocale() reports.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

#include "gui_test_support.h"
#include "toolkit/conversions.h"
#include "toolkit/exception.h"

namespace {

const QLocale kComma(QLocale::Russian, QLocale::Russia);
const QLocale kPoint = QLocale::c();

// Replaces every comma, so a table text must use a comma only as the decimal separator; for
// example "2,5" becomes "2.5".
QString WithPoint(QString commaText)
{
    return commaText.replace(',', '.');
}

// ---------------------------------------------------------------- FloatToStrF, general format

struct FormatCase {
    double value;
    // The number of significant digits written, as the table's comments describe.
    int precision;
    // The least number of exponent digits, padded with zeros: 6 gives E-000006, 5 gives E-00006,
    // and 0 gives no padding, as in E-5.
    int digits;
    const char* commaText;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " p" << c.precision << " d" << c.digits;
}

class GeneralFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, WritesTheLocalesSeparator)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, ffGeneral, c.precision, c.digits, kComma), QString::fromUtf8(c.commaText));
    EXPECT_EQ(FloatToStrF(c.value, ffGeneral, c.precision, c.digits, kPoint), WithPoint(c.commaText));
}

const double kInf = std::numeric_limits<double>::infinity();

// 999999.5 at 6 digits rounds to 1000000, which needs 7 digits, so it is written "1E00006".
// Positive exponents carry no plus sign, and -0.0 is written without a minus.
INSTANTIATE_TEST_SUITE_P(Table, GeneralFormat,
                         testing::Values(
                             // the result fields: 10 significant digits, exponents of at least 6 digits
                             FormatCase{1.31597137451171875, 10, 6, "1,315971375"},
                             FormatCase{-5.6807200991e-6, 10, 6, "-5,680720099E-000006"},
                             // the value cells: 6 significant digits, exponents of at least 5 digits
                             FormatCase{-14.82170001, 6, 5, "-14,8217"}, FormatCase{5.128551, 6, 5, "5,12855"},
                             FormatCase{1.5e-6, 6, 5, "1,5E-00006"}, FormatCase{1234567, 6, 5, "1,23457E00006"},
                             FormatCase{123456, 6, 5, "123456"}, FormatCase{999999.5, 6, 5, "1E00006"},
                             // fixed down to 0.0001, scientific below
                             FormatCase{0.0001, 6, 5, "0,0001"}, FormatCase{0.00012345678, 6, 5, "0,000123457"},
                             FormatCase{0.00001, 6, 5, "1E-00005"}, FormatCase{-0.000099999, 6, 0, "-9,9999E-5"},
                             // no trailing zeros, no separator without decimals
                             FormatCase{100, 6, 5, "100"}, FormatCase{2.5, 6, 5, "2,5"}, FormatCase{0, 6, 5, "0"},
                             FormatCase{-0.0, 6, 5, "0"},
                             // FloatToStr's setting
                             FormatCase{0.1 + 0.2, 15, 0, "0,3"}, FormatCase{1.0 / 3, 15, 0, "0,333333333333333"},
                             FormatCase{123456789012345.0, 15, 0, "123456789012345"}, FormatCase{1e15, 15, 0, "1E15"},
                             FormatCase{1e-300, 15, 0, "1E-300"}, FormatCase{-1.75, 15, 0, "-1,75"},
                             // values without digits
                             FormatCase{std::nan(""), 6, 5, "NAN"}, FormatCase{kInf, 6, 5, "INF"},
                             FormatCase{-kInf, 6, 5, "-INF"}));

TEST(FloatToStr, IsTheGeneralFormatWithFifteenDigits)
{
    for (double v : {1.31597137451171875, -1.75, 0.30000000000000004, 2.75e-7})
        EXPECT_EQ(FloatToStr(v, kComma), FloatToStrF(v, ffGeneral, 15, 0, kComma));
    // 1.31597137451171875 written to 15 significant digits rounds to 1,31597137451172.
    EXPECT_EQ(FloatToStr(1.31597137451171875, kComma), "1,31597137451172");
}

TEST(IntToStr, WritesDigitsAndAMinus)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(19), "19");
    // The 32-bit minimum is written with all its digits.
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

// ---------------------------------------------------------------- StrToFloat, StrToInt

struct ReadCase {
    const char* text;
    std::optional<double> underComma;
    std::optional<double> underPoint;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '\'' << c.text << '\'';
}

class ReadFloat : public testing::TestWithParam<ReadCase> {};

// An expected value is compared exactly. Otherwise the read must throw EConvertError with a
// message quoting the text; if it throws nothing, the failure names the locale.
void ExpectRead(const QString& text, const QLocale& locale, std::optional<double> expected)
{
    if (expected) {
        EXPECT_EQ(StrToFloat(text, locale), *expected) << locale.name().toStdString();
        return;
    }
    try {
        StrToFloat(text, locale);
        ADD_FAILURE() << "accepted under " << locale.name().toStdString();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' не является правильным числом");
    }
}

TEST_P(ReadFloat, AcceptsOnlyWholeNumbersInTheLocalesNotation)
{
    const ReadCase& c = GetParam();
    ExpectRead(QString::fromUtf8(c.text), kComma, c.underComma);
    ExpectRead(QString::fromUtf8(c.text), kPoint, c.underPoint);
}

// Names the absent value in the table: that locale must refuse the text.
const std::nullopt_t kRefused = std::nullopt;

// "1,000" is one under the comma locale and refused under the point locale. Blanks around a number
// are allowed, but blanks inside it are refused; nan, inf and out-of-range 1e999 are refused too.
INSTANTIATE_TEST_SUITE_P(Table, ReadFloat,
                         testing::Values(ReadCase{"0,25", 0.25, kRefused}, ReadCase{"0.25", kRefused, 0.25},
                                         ReadCase{"0,00001", 0.00001, kRefused}, ReadCase{"-2", -2.0, -2.0},
                                         ReadCase{"+5", 5.0, 5.0}, ReadCase{" 8 ", 8.0, 8.0},
                                         ReadCase{"1e-5", 1e-5, 1e-5}, ReadCase{"1E5", 1e5, 1e5},
                                         // a comma is the point locale's group separator, refused
                                         ReadCase{"1,000", 1.0, kRefused}, ReadCase{"1 000", kRefused, kRefused},
                                         ReadCase{"1\u00a0000", kRefused, kRefused}, ReadCase{"", kRefused, kRefused},
                                         ReadCase{" ", kRefused, kRefused}, ReadCase{"abc", kRefused, kRefused},
                                         ReadCase{"12abc", kRefused, kRefused}, ReadCase{"2-", kRefused, kRefused},
                                         ReadCase{"nan", kRefused, kRefused}, ReadCase{"inf", kRefused, kRefused},
                                         ReadCase{"1e999", kRefused, kRefused}));

TEST(StrToInt, ReadsDecimal32BitIntegers)
{
    // Leading zeros are accepted. Both 32-bit limits are read exactly, in either locale.
    EXPECT_EQ(StrToInt("050", kComma), 50);
    EXPECT_EQ(StrToInt("-19", kPoint), -19);
    EXPECT_EQ(StrToInt("-2147483648", kComma), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StrToInt("2147483647", kPoint), std::numeric_limits<int32_t>::max());
}

TEST(StrToInt, RefusesWhatIsNoIntegerQuotingTheText)
{
    // 2147483648 is one above the 32-bit maximum. Every text must be refused in both locales with
    // the same message quoting it.
    for (const char* text : {"20,5", "20.5", "", "2147483648", "0x14", "1e3", "1 000", "abc"}) {
        for (const QLocale& locale : {kComma, kPoint}) {
            try {
                StrToInt(QString::fromUtf8(text), locale);
                ADD_FAILURE() << "accepted '" << text << "'";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), "'" + QString::fromUtf8(text) + "' не является правильным целым числом");
            }
        }
    }
}

TEST(Conversions, FollowTheEnvironmentsLocale)
{
    // The overloads without a locale must match the locale CommaLocale() reports. A text using the
    // other locale's separator must throw.
    const QLocale& expected = CommaLocale() ? kComma : kPoint;
    EXPECT_EQ(FloatToStr(-1.75), FloatToStr(-1.75, expected));
    EXPECT_EQ(StrToFloat(Localized("0,25")), 0.25);
    EXPECT_THROW(StrToFloat(CommaLocale() ? "0.25" : "0,25"), EConvertError);
}

} // namespace
