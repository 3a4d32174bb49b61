#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

#include "float_format.h"

// Conversions between texts and numbers. The decimal separator is the one of
// the user's locale, taken from the environment (LC_ALL, LC_NUMERIC, LANG);
// the overloads with a locale are for callers that need another one.
// Texts that are no number of the required kind raise EConvertError.
double StrToFloat(const QString& text);
double StrToFloat(const QString& text, const QLocale& locale);
int32_t StrToInt(const QString& text);
int32_t StrToInt(const QString& text, const QLocale& locale);

QString IntToStr(int64_t value);

// General format with 15 significant digits.
QString FloatToStr(double value);
QString FloatToStr(double value, const QLocale& locale);

// precision: the most significant digits shown (1 to 17); digits: the least
// number of digits of an exponent (0 to 20).
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const QLocale& locale);
