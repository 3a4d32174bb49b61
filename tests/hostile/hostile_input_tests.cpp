// Hostile input for the console program, run as a process: every input ends
// within a few seconds, by itself (no signal), with its exit status and its
// message. Status 1 is a refusal, 0 one of the three outcomes of a run.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console_text.h"
#include "default_inputs.h"
#include "input_reader.h"
#include "process_runner.h"

namespace {

constexpr double kFewSeconds = 5;

std::string Message(const std::string& text)
{
    return "\n\a\t\t" + text + "\n";
}

const std::array<const char*, 8> kRealNames = {"xn", "dx", "an", "ak", "da", "c", "d", "eps"};

std::string Unreadable(const std::string& name, const std::string& why)
{
    return Message("Не удалось прочитать значение " + name + ": " + why);
}

// The same with the line below it: where the reading stopped. `why` ends with its "!".
std::string UnreadableAt(const std::string& name, const std::string& why, const std::string& excerpt)
{
    return Message("Не удалось прочитать значение " + name + ": " + why + "\n\t\tЧтение остановилось на «" + excerpt +
                   "»");
}

const std::string kEnded = "ввод закончился раньше, чем были введены все десять значений!";
const std::string kNotANumber = "это не число (дробная часть отделяется точкой)!";
const std::string kNotAnInteger = "это не целое число!";
const std::string kOutOfRange = "целое число вне диапазона от -2147483648 до 2147483647!";
const std::string kNotFinite = "число должно быть конечным и не больше 1.7e308 по модулю!";
const std::string kTooLong = "запись числа слишком длинная!";

const std::string kParamCountUndefined =
    "Число значений параметра (Ak - An) / Da + 1 не определено: проверьте An, Ak и шаг Da!";
const std::string kParamCountNegative =
    "Число значений параметра (Ak - An) / Da + 1 отрицательно: проверьте An, Ak и шаг Da!";
const std::string kParamCountTooLarge =
    "Число значений параметра (Ak - An) / Da + 1 слишком велико: проверьте An, Ak и шаг Da!";

const std::string kResultsHeading = "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\n";
const std::string kDefaultResults = kResultsHeading + "Корень уранения: 1.31597; Невязка: -5.68072e-06\n";

// The default inputs with the value named `name` typed otherwise.
std::string DefaultWith(std::string_view name, std::string_view value)
{
    return DefaultInputLine({{name, value}}) + "\n";
}

// The default line, blanks before it, such that Km begins a piece of its own.
std::string LongLineEndingInKm()
{
    const std::string line = DefaultInputLine();
    const size_t km = line.rfind(' ') + 1;
    return std::string(TFileLines::kDefaultPieceLength - km, ' ') + line;
}

struct THostileCase {
    std::string name;
    std::string input;
    int status;
    std::string fragment; // exact text that must occur in the output
    double seconds = kFewSeconds;
};

void PrintTo(const THostileCase& c, std::ostream* os)
{
    *os << c.name;
}

void ExpectEndsWith(const TProcessResult& r, const THostileCase& c)
{
    ASSERT_FALSE(r.timedOut) << "still running after " << c.seconds << " s";
    ASSERT_TRUE(r.exited) << "killed by signal " << r.signal;
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_NE(r.output.find(AsWritten(c.fragment)), std::string::npos) << "output:\n"
                                                                       << AsUtf8(r.output.substr(0, 2000));
    // Whatever the input, the output holds no control character but the line
    // ends, tabs and bell of its layout: nothing typed reaches the terminal raw.
    const std::string output = AsUtf8(r.output);
    for (size_t k = 0; k < output.size(); ++k) {
        const auto byte = static_cast<unsigned char>(output[k]);
        const bool c0 = (byte < 0x20 && byte != '\n' && byte != '\t' && byte != '\a') || byte == 0x7F;
        const bool c1 = byte == 0xC2 && k + 1 < output.size() && static_cast<unsigned char>(output[k + 1]) <= 0x9F;
        ASSERT_FALSE(c0 || c1) << "control character at byte " << k << " of the output";
    }
}

class HostileInput : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileInput, EndsInTimeWithItsStatusAndMessage)
{
    const THostileCase& c = GetParam();
    ExpectEndsWith(RunProcess(FENTRA_CONSOLE_PROGRAM, c.input, c.seconds), c);
}

// How the bytes of the two cases below are shown: bytes that are no UTF-8 on
// POSIX are Windows-1251 letters on Windows.
#ifdef _WIN32
const std::string kBinaryBytesShown = "яю\\x01\\x02\\x00\\x1B[2J";
const std::string kTerminalControlsShown = "В›2JвЂ®x";
#else
const std::string kBinaryBytesShown = "\\xFF\\xFE\\x01\\x02\\x00\\x1B[2J";
const std::string kTerminalControlsShown = "\\xC2\\x9B2J\\xE2\\x80\\xAEx";
#endif

std::vector<THostileCase> Unreadables()
{
    return {
        {"EndOfInputAtOnce", "", 1, Unreadable("xn", kEnded)},
        {"Letters", "abc\n", 1, Unreadable("xn", kNotANumber)},
        {"LettersForN", DefaultWith("n", "twenty"), 1, Unreadable("n", kNotAnInteger)},
        {"CommaDecimals", DefaultInputLine({{"dx", "0,25"}, {"eps", "0,00001"}}) + "\n", 1,
         Unreadable("an", kNotANumber)},
        {"SevenValues", "1 2 3 4 5 6 7\n", 1, Unreadable("eps", kEnded)},
        {"BinaryBytes", std::string("\xff\xfe\x01\x02\x00\x1b[2J", 9), 1,
         UnreadableAt("xn", kNotANumber, kBinaryBytesShown)},
        // The terminals' one-byte CSI (U+009B) and a right-to-left override (U+202E).
        {"TerminalControlsInUtf8",
         "1 \xC2\x9B"
         "2J\xE2\x80\xAE"
         "x\n",
         1, UnreadableAt("dx", kNotANumber, kTerminalControlsShown)},
        {"NBeyond32Bits", DefaultWith("n", "2147483648"), 1, Unreadable("n", kOutOfRange)},
        {"KmBelow32Bits", DefaultWith("km", "-2147483649"), 1, Unreadable("km", kOutOfRange)},
        {"HexNBeyond32Bits", DefaultWith("n", "0x80000000"), 1, Unreadable("n", kOutOfRange)},
        {"KmElevenDigits", DefaultWith("km", "99999999999"), 1, Unreadable("km", kOutOfRange)},
        {"RealBeyondDouble", DefaultWith("ak", "1e999"), 1, Unreadable("ak", kNotFinite)},
        // A line with no end: read in pieces, so a value that never ends is refused
        // and blanks of any length are only separators.
        {"DigitsWithoutEnd", std::string(1 << 20, '7'), 1, UnreadableAt("xn", kTooLong, std::string(20, '7') + "…")},
        {"NulBytesWithoutEnd", std::string(1 << 22, '\0'), 1, Unreadable("xn", kNotANumber)},
        {"LongBlanksBeforeValues", std::string(300000, ' ') + DefaultInputLine() + "\n", 0, kDefaultResults},
        // Km alone in the last piece, with no line end after it.
        {"LastValueStartsAPiece", LongLineEndingInKm(), 0, kDefaultResults},
    };
}

// NaN and infinity in each of the eight real positions: refused, naming the value.
std::vector<THostileCase> NonFiniteReals()
{
    std::vector<THostileCase> cases;
    for (int position = 0; position < 8; ++position) {
        const std::string name = kRealNames[static_cast<size_t>(position)];
        cases.push_back({"NanIn_" + name, DefaultWith(name, "nan"), 1, Unreadable(name, kNotFinite)});
        cases.push_back({"InfIn_" + name, DefaultWith(name, "-inf"), 1, Unreadable(name, kNotFinite)});
    }
    return cases;
}

std::vector<THostileCase> StorageRefusals()
{
    return {
        {"DaZero", DefaultWith("da", "0"), 1, Message(kParamCountUndefined)},
        {"DaNegativeAnBelowAk", DefaultWith("da", "-1"), 1, Message(kParamCountNegative)},
        {"NNegative", DefaultWith("n", "-1"), 1, Message("Число значений аргумента N не может быть отрицательным!")},
        {"NTwoBillion", DefaultWith("n", "2000000000"), 1,
         Message("Недостаточно памяти для таблицы из 4 значений параметра на 2000000000 значений аргумента!")},
        {"DaSoSmallThatPLeaves32Bits", DefaultInputLine({{"an", "0"}, {"ak", "1"}, {"da", "1e-10"}}) + "\n", 1,
         Message(kParamCountTooLarge)},
        {"Terabytes", DefaultInputLine({{"ak", "1000000"}, {"n", "2000000"}}) + "\n", 1,
         Message("Недостаточно памяти для таблицы из 1000000 значений параметра на 2000000 значений аргумента!")},
    };
}

std::vector<THostileCase> RunsThatEnd()
{
    return {
        // One parameter value: the sweep starts at Ak and never steps back up to it.
        {"AnEqualsAkDaNegative", DefaultInputLine({{"an", "4"}, {"da", "-1"}, {"n", "3"}}) + "\n", 0,
         "\nX/A            A[0]=4.000     \nX[00]=-2.00    5.263550       \n"},
        {"KmSmallestInteger", DefaultWith("km", "-2147483648"), 0,
         Message("Решение не найдено за -2147483648 итераций")},
        // The bisection stops once its ends no longer move, not after 2^31 passes.
        {"UnreachableEpsLargestKm", DefaultInputLine({{"eps", "1e-300"}, {"km", "2147483647"}}) + "\n", 0,
         Message("Решение не найдено за 2147483647 итераций"), 2},
        {"XnAtTheTopOfDouble", DefaultInputLine({{"xn", "1e308"}, {"n", "3"}}) + "\n", 0, kResultsHeading},
        {"ExpOverflow", "-1e308 1 -1 -1 1 0 8 0.00001 1 50\n", 0, "-inf           \n"},
        {"DxZero", DefaultInputLine({{"dx", "0"}, {"n", "3"}}) + "\n", 0,
         "X[02]=-2.00    5.128550       5.245570       5.261407       5.263550       \n"},
    };
}

std::vector<THostileCase> Join(std::vector<std::vector<THostileCase>> groups)
{
    std::vector<THostileCase> all;
    for (auto& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileInput,
                         testing::ValuesIn(Join({Unreadables(), NonFiniteReals(), StorageRefusals(), RunsThatEnd()})),
                         [](const testing::TestParamInfo<THostileCase>& info) { return info.param.name; });

#ifndef _WIN32 // a POSIX shell feeds the input
// Standard input that never ends: the first value is refused at once, and the
// reading does not collect the endless line in memory first.
struct TEndlessCase {
    const char* name;
    const char* shellInput; // the command that feeds standard input
    std::string fragment;
};

void PrintTo(const TEndlessCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostileEndlessInput : public testing::TestWithParam<TEndlessCase> {};

TEST_P(HostileEndlessInput, IsRefusedAtOnce)
{
    const TEndlessCase& c = GetParam();
    const std::string script = std::string(c.shellInput) + " | \"$@\"";
    std::vector<std::string> command = {"/bin/sh", "-c", script, "sh"};
    for (const std::string& word : ProgramCommand(FENTRA_CONSOLE_PROGRAM))
        command.push_back(word);
    const THostileCase expected{c.name, "", 1, c.fragment};
    ExpectEndsWith(RunCommand(command, "", kFewSeconds), expected);
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileEndlessInput,
                         testing::Values(TEndlessCase{"ZeroBytes", "cat /dev/zero", Unreadable("xn", kNotANumber)},
                                         TEndlessCase{"Digits", "yes 1 | tr -d '\\n'", Unreadable("xn", kTooLong)}),
                         [](const testing::TestParamInfo<TEndlessCase>& info) { return std::string(info.param.name); });

#endif

} // namespace
