// The console's fast number conversions and its report, checked against the C
// formatted output with the same format strings, and the whole console program
// checked against a plain scanf/printf rendition of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console_text.h"
#include "flag_cases.h"
#include "input_generator.h"
#include "output_writer.h"
#include "print_format.h"
#include "printf_text.h"
#include "process_runner.h"
#include "report.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One number by the C formatted output, as glibc writes it: the console writes
// its numbers that way on every platform. MinGW's formatted output leaves out the
// sign of a NaN; a negative infinity has the shape glibc gives a negative NaN.
std::string PrintfNumber(const char* format, double value)
{
#ifdef _WIN32
    if (std::isnan(value) && std::signbit(value)) {
        std::string text = Printf(format, -kInf);
        return text.replace(text.find("inf"), 3, "nan");
    }
#endif
    return Printf(format, value);
}

// The values where a conversion can go wrong: signs of zero, rounding at the last
// digit (ties included), widths beyond the field, the ends of the double range,
// integers beyond 64 bits, and the values that are not numbers.
const double kEdgeValues[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    -0.001,
    -0.0049999,
    -0.004,
    -0.005,
    -0.0051,
    -0.0004,
    -0.0005,
    -0.0000004,
    -0.0000005,
    0.125,
    0.375,
    -0.125,
    0.0625,
    0.0005,
    0.0015,
    2.5,
    0.5,
    1.005,
    2.675,
    0.045,
    0.0000005,
    0.0000015,
    0.00000049999999,
    9.9999995,
    9.999995,
    99.995,
    999.9995,
    0.9999995,
    4.9999999999999996,
    1e-4,
    1.23e-5,
    1e-7,
    0.000123,
    5.68072e-6,
    -5.680720e-6,
    1.31597137451171875,
    0.4731301601,
    123456.5,
    1234567.0,
    9999995.0,
    999999.5,
    -14.821651,
    5.128550,
    12345.6789,
    -123456.789,
    1234567.891,
    12345678.9,
    123456789012.345678,
    15625000000000.0,
    31249110521754.066406,
    9007199254740993.0,
    9007199254740992.0,
    18446744073709551615.0,
    18446744073709551616.0,
    36893488147419103232.0,
    123456789012345678901.0,
    1e21,
    -1e21,
    1e22,
    1e23,
    1.5e300,
    1e308,
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    -DBL_MIN,
    4.9406564584124654e-324,
    -4.9406564584124654e-324,
    2.2250738585072009e-308,
    1e-310,
    kInf,
    -kInf,
    kNaN,
    -kNaN,
};

struct TFixedFormat {
    const char* format;
    int precision;
    int width; // 0: no padding
};

// Every fixed-notation format the console prints with.
const TFixedFormat kFixedFormats[] = {
    {"%-15.6lf", 6, 15}, // table cells
    {"%-10.3lf", 3, 10}, // parameter values in the header
    {"%-9.2lf", 2, 9},   // argument values in the labels
    {"%.2lf", 2, 0},     // echo of the reals
    {"%lf", 6, 0},       // echo of the tolerance
};

std::string FastFixed(double value, const TFixedFormat& f)
{
    char buffer[kMaxFormatted];
    char* end = FormatFixed(buffer, value, f.precision);
    if (f.width > 0)
        end = PadRight(buffer, end, f.width);
    return std::string(buffer, end);
}

std::string FastGeneral6(double value)
{
    char buffer[kMaxFormatted];
    return std::string(buffer, FormatGeneral6(buffer, value));
}

void ExpectSameAsPrintf(double value)
{
    for (const TFixedFormat& f : kFixedFormats)
        EXPECT_EQ(FastFixed(value, f), PrintfNumber(f.format, value))
            << f.format << " of " << PrintfNumber("%.17g", value);
    EXPECT_EQ(FastGeneral6(value), PrintfNumber("%g", value)) << "%g of " << PrintfNumber("%.17g", value);
}

TEST(NumberConversion, EdgeValuesMatchPrintfInEveryFormat)
{
    for (double value : kEdgeValues)
        ExpectSameAsPrintf(value);
}

// Doubles spread over the whole range bit pattern by bit pattern; full mantissas
// from 2^-100 to 2^112, through the sizes where the digits outgrow 64 bits and
// where the conversion hands over to std::to_chars; decimal values with their last digits at the rounding
// position of each format; and exact ties half way between two last digits at
// 2, 3 and 6 decimals.
TEST(NumberConversion, RandomValuesMatchPrintfInEveryFormat)
{
    std::mt19937_64 random(20240611);
    for (int k = 0; k < 20000; ++k) {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        ExpectSameAsPrintf(value);
        const double sign = random() % 2 == 0 ? 1.0 : -1.0;
        ExpectSameAsPrintf(sign *
                           std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 213) - 153));
        const double decimal =
            static_cast<double>(static_cast<int64_t>(random() % 2000000001) - 1000000000) / std::pow(10.0, k % 12);
        ExpectSameAsPrintf(decimal);
        const int tieBits[] = {3, 4, 7}; // 1/8 = 0.125, 1/16 = 0.0625, 1/128 = 0.0078125
        const auto odd = static_cast<double>(2 * (random() % (uint64_t{1} << 40)) + 1);
        ExpectSameAsPrintf(sign * std::ldexp(odd, -tieBits[k % 3]));
        if (::testing::Test::HasFailure())
            return; // the first values that differ say enough
    }
}

TEST(NumberConversion, IntegersMatchPrintf)
{
    const int32_t values[] = {0,    1,      7,       9,         10, 11, 99,  100,  101,      999,
                              1000, 999999, 1000000, INT32_MAX, -1, -9, -10, -100, INT32_MIN};
    for (int32_t value : values) {
        char buffer[kMaxFormatted];
        EXPECT_EQ(std::string(buffer, FormatInt(buffer, value)), Printf("%i", value));
        EXPECT_EQ(std::string(buffer, FormatInt2(buffer, value)), Printf("%02i", value));
    }
}

// ---- The report as a whole ------------------------------------------------

struct TTable {
    int32_t ParamCount = 0;
    int32_t N = 0;
    std::vector<double> X, A, YCells, FlagCells;
    std::vector<const double*> Y, Flag;
};

// A table of `rows` parameter values and `n` argument values whose cells run
// through the edge values, and whose flags run through every flag a cell may hold.
TTable EdgeTable(int32_t rows, int32_t n)
{
    TTable t;
    t.ParamCount = rows;
    t.N = n;
    const size_t count = std::size(kEdgeValues);
    for (int32_t j = 0; j < n; ++j)
        t.X.push_back(kEdgeValues[static_cast<size_t>(j * 7 + 3) % count]);
    for (int32_t i = 0; i < rows; ++i)
        t.A.push_back(kEdgeValues[static_cast<size_t>(i * 5 + 1) % count]);
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            const int32_t k = i * n + j;
            t.YCells.push_back(kEdgeValues[static_cast<size_t>(k) % count]);
            t.FlagCells.push_back(kFlagCases[static_cast<size_t>(k) % std::size(kFlagCases)].flag);
        }
    }
    for (int32_t i = 0; i < rows; ++i) {
        t.Y.push_back(t.YCells.data() + static_cast<size_t>(i) * static_cast<size_t>(n));
        t.Flag.push_back(t.FlagCells.data() + static_cast<size_t>(i) * static_cast<size_t>(n));
    }
    return t;
}

// The report as the standard output stream and the C formatted output write it.
std::string PrintfReport(double root, double residual, const TTable& t)
{
    std::string text = "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: " + PrintfNumber("%g", root) +
                       "; Невязка: " + PrintfNumber("%g", residual) + "\n" + "\nТаблица значений функции:\n\n";
    text += Printf("%-15s", "X/A");
    for (int32_t i = 0; i < t.ParamCount; ++i)
        text += Printf("%2s%i%2s", "A[", i, "]=") + PrintfNumber("%-10.3lf", t.A[i]);
    text += "\n";
    for (int32_t j = 0; j < t.N; ++j) {
        text += Printf("%2s%02i%2s", "X[", j, "]=") + PrintfNumber("%-9.2lf", t.X[j]);
        for (int32_t i = 0; i < t.ParamCount; ++i) {
            // Only the flag written for a value shows the value.
            if (t.Flag[i][j] == 0.0)
                text += PrintfNumber("%-15.6lf", t.Y[i][j]);
            else
                text += Printf("%-15s", "Err");
        }
        text += "\n";
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end + 1 - begin));
    lines.push_back(text.substr(begin));
    return lines;
}

// Compares line by line, so that a difference shows as the one line it is in.
void ExpectSameLines(const std::string& actual, const std::string& expected)
{
    const std::vector<std::string> a = Lines(actual), e = Lines(expected);
    for (size_t k = 0; k < std::min(a.size(), e.size()); ++k) {
        if (a[k] != e[k]) {
            EXPECT_EQ(a[k], e[k]) << "line " << k;
            return;
        }
    }
    EXPECT_EQ(a.size(), e.size()) << "number of lines";
}

std::string FastReport(double root, double residual, const TTable& t, size_t capacity, bool flushEachLine)
{
    TStringSink sink;
    {
        TOutputWriter out(sink, flushEachLine, capacity);
        PrintReport(out, root, residual, t.X.data(), t.A.data(), t.Y.data(), t.Flag.data(), t.ParamCount, t.N);
    }
    return sink.text;
}

// Header cells from index 10 on and labels from index 100 on are one character
// wider than their columns; the report must print them whole all the same.
TEST(Report, MatchesPrintfForWideIndicesAndEdgeValues)
{
    const TTable t = EdgeTable(12, 105);
    const struct {
        double root, residual;
    } results[] = {{1.31597137451171875, -5.680720e-6},
                   {1.5, 0.4731301601},
                   {0.0, -0.0},
                   {0.000123, 0.0000123},
                   {1e21, -kInf},
                   {kNaN, 123456.5}};
    for (const auto& r : results)
        ExpectSameLines(FastReport(r.root, r.residual, t, TOutputWriter::kDefaultCapacity, false),
                        PrintfReport(r.root, r.residual, t));
}

// The buffer's size and the flushing per line change when characters leave, not which.
TEST(Report, SameTextWhateverTheBufferAndFlushing)
{
    const TTable t = EdgeTable(5, 40);
    const std::string expected = PrintfReport(1.31597137451171875, -5.680720e-6, t);
    const size_t capacities[] = {1, 16, 100, 600, 4096, TOutputWriter::kDefaultCapacity};
    for (size_t capacity : capacities) {
        for (bool flushEachLine : {false, true}) {
            SCOPED_TRACE("capacity " + std::to_string(capacity) + (flushEachLine ? ", flushed per line" : ""));
            ExpectSameLines(FastReport(1.31597137451171875, -5.680720e-6, t, capacity, flushEachLine), expected);
        }
    }
}

// One parameter value, one argument line per flag: each line shows the value or
// "Err" as the flag says (the window shows the same cells the same way).
TEST(Report, EveryFlagButZeroShowsErr)
{
    TTable t;
    t.ParamCount = 1;
    t.N = static_cast<int32_t>(std::size(kFlagCases));
    for (const TFlagCase& c : kFlagCases) {
        t.X.push_back(static_cast<double>(t.X.size()));
        t.YCells.push_back(0.5);
        t.FlagCells.push_back(c.flag);
    }
    t.A.push_back(1.0);
    t.Y.push_back(t.YCells.data());
    t.Flag.push_back(t.FlagCells.data());
    const std::vector<std::string> lines = Lines(FastReport(1.5, 0.25, t, 4096, false));
    ASSERT_EQ(lines.size(), 6 + std::size(kFlagCases) + 1);
    for (size_t j = 0; j < std::size(kFlagCases); ++j) {
        const std::string cell = lines[6 + j].substr(15, 15);
        EXPECT_EQ(cell, kFlagCases[j].hasValue ? "0.500000       " : "Err            ") << kFlagCases[j].name;
    }
}

TEST(Report, NoParameterValuesOrNoArguments)
{
    for (const auto& [rows, n] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        const TTable t = EdgeTable(rows, n);
        SCOPED_TRACE(std::to_string(rows) + " rows, " + std::to_string(n) + " arguments");
        ExpectSameLines(FastReport(2.0, 0.0, t, TOutputWriter::kDefaultCapacity, false), PrintfReport(2.0, 0.0, t));
    }
}

TEST(Report, EchoMatchesPrintf)
{
    const size_t count = std::size(kEdgeValues);
    for (size_t k = 0; k < count; ++k) {
        TCalcInput in;
        double* const reals[] = {&in.Xn, &in.Dx, &in.An, &in.Ak, &in.Da, &in.C, &in.D, &in.Eps};
        for (size_t r = 0; r < std::size(reals); ++r)
            *reals[r] = kEdgeValues[(k + r * 11) % count];
        in.N = static_cast<int32_t>(k) * 1001 - 7;
        in.Km = k % 2 == 0 ? INT32_MIN : INT32_MAX;
        TStringSink sink;
        {
            TOutputWriter out(sink, false);
            PrintEcho(out, in);
        }
        // The format "\t\tВХОДНЫЕ ДАННЫЕ\nXn=%.2lf Dx=%.2lf An=%.2lf Ak=%.2lf Da=%.2lf C=%.2lf D=%.2lf Eps=%lf
        // N=%i Km=%i\n\n\n", one conversion at a time.
        const std::string expected = "\t\tВХОДНЫЕ ДАННЫЕ\nXn=" + PrintfNumber("%.2lf", in.Xn) +
                                     " Dx=" + PrintfNumber("%.2lf", in.Dx) + " An=" + PrintfNumber("%.2lf", in.An) +
                                     " Ak=" + PrintfNumber("%.2lf", in.Ak) + " Da=" + PrintfNumber("%.2lf", in.Da) +
                                     " C=" + PrintfNumber("%.2lf", in.C) + " D=" + PrintfNumber("%.2lf", in.D) +
                                     " Eps=" + PrintfNumber("%lf", in.Eps) + Printf(" N=%i Km=%i\n\n\n", in.N, in.Km);
        EXPECT_EQ(sink.text, expected);
    }
}

// ---- The whole program against the plain rendition ------------------------

// The plain rendition's output with LF line ends: on Windows its standard output
// is in text mode, which writes "\n" as "\r\n" (its texts stay UTF-8).
std::string PlainText(std::string output)
{
#ifdef _WIN32
    size_t kept = 0;
    for (size_t k = 0; k < output.size(); ++k) {
        if (!(output[k] == '\r' && k + 1 < output.size() && output[k + 1] == '\n'))
            output[kept++] = output[k];
    }
    output.resize(kept);
#endif
    return output;
}

TEST(ConsoleProgram, SameOutputAsThePlainRendition)
{
    TInputGenerator inputs(kComparisonSeed);
    int reports = 0, errorCells = 0, messages = 0, refused = 0;
    int mismatches = 0;
    for (int k = 0; k < kComparisonInputs && mismatches < 5; ++k) {
        const std::string input = inputs.Next();
        SCOPED_TRACE("input: " + input);
        TProcessResult plain = RunProcess(FENTRA_PLAIN_CONSOLE_PROGRAM, input);
        TProcessResult real = RunProcess(FENTRA_CONSOLE_PROGRAM, input);
        ASSERT_TRUE(plain.exited && real.exited);
        plain.output = PlainText(plain.output);
        real.output = AsUtf8(real.output);
        if (plain.exitStatus != 0) {
            // Storage that cannot be had: the plain rendition stops after the echo,
            // the real program goes on with its message.
            ++refused;
            EXPECT_EQ(real.exitStatus, 1);
            EXPECT_EQ(real.output.compare(0, plain.output.size(), plain.output), 0);
            continue;
        }
        EXPECT_EQ(real.exitStatus, 0);
        ExpectSameLines(real.output, plain.output);
        mismatches += real.output != plain.output;
        reports += plain.output.find("РЕЗУЛЬТАТЫ") != std::string::npos;
        errorCells += plain.output.find("Err ") != std::string::npos;
        messages += plain.output.find("\a") != std::string::npos;
    }
    // The inputs must have reached every kind of output, or the comparison says little.
    EXPECT_GT(reports, 100);
    EXPECT_GT(errorCells, 10);
    EXPECT_GT(messages, 20);
    EXPECT_GT(refused, 0);
}

} // namespace
