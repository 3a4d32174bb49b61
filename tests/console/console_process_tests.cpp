#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "console_text.h"
#include "default_inputs.h"
#include "input_generator.h"
#include "process_runner.h"

namespace {

const std::string kPrompt = "Введите xn,dx,an,ak,da,c,d,eps,n,km: \n";

std::string Expected(const std::string& file)
{
    std::ifstream in(std::string(FENTRA_EXPECTED_DIR) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Echo(const std::string& values)
{
    return "\t\tВХОДНЫЕ ДАННЫЕ\n" + values + "\n\n\n";
}

std::string Message(const std::string& text)
{
    return "\n\a\t\t" + text + "\n";
}

// The message for a value that could not be read, and where the reading stopped.
std::string Unreadable(const std::string& name, const std::string& why, const std::string& stoppedAt)
{
    return Message("Не удалось прочитать значение " + name + ": " + why + "!\n\t\t" + stoppedAt);
}

std::string StoppedAt(const std::string& excerpt)
{
    return "Чтение остановилось на «" + excerpt + "»";
}

const std::string kStoppedAtEnd = "Чтение остановилось в конце ввода";
const std::string kNotANumber = "это не число (дробная часть отделяется точкой)";
const std::string kNotAnInteger = "это не целое число";

// Bytes that are no UTF-8 on POSIX are Windows-1251 letters on Windows.
#ifdef _WIN32
const std::string kBytesOfNoCharacterShown = "яюГ(";
#else
const std::string kBytesOfNoCharacterShown = "\\xFF\\xFE\\xC3(";
#endif

const std::string kDefaultEcho = Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=50");

struct ConsoleCase {
    const char* name;
    std::string input;
    std::string output; // everything after the prompt
    int status;
};

void PrintTo(const ConsoleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConsoleProgram : public testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleProgram, PrintsExactlyAndExits)
{
    const ConsoleCase& c = GetParam();
    const TProcessResult r = RunProcess(FENTRA_CONSOLE_PROGRAM, c.input, 20);
    ASSERT_TRUE(r.exited) << "signal " << r.signal << (r.timedOut ? ", timed out" : "");
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(r.output, AsWritten(kPrompt + c.output));
}

const std::string kDefaultReport = Expected("default_inputs.txt").substr(kPrompt.size());

INSTANTIATE_TEST_SUITE_P(
    Table, ConsoleProgram,
    testing::Values(
        ConsoleCase{"DefaultInputs", DefaultInputLine() + "\n", kDefaultReport, 0},
        ConsoleCase{"OneValuePerLine", "-2\n0.25\n1\n4\n1\n0\n8\n0.00001\n20\n50\n", kDefaultReport, 0},
        ConsoleCase{"CrLfLineEnds", "-2 0.25\r\n1 4 1 0 8\r\n\r\n0.00001 20 50\r\n", kDefaultReport, 0},
        ConsoleCase{"SplitLinesNoFinalNewline", "-2 0.25 1\n\n4 1 0 8\t0.00001\n  20 50", kDefaultReport, 0},
        ConsoleCase{"HexN", DefaultInputLine({{"n", "0x14"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=50") +
                        kDefaultReport.substr(kDefaultEcho.size()),
                    0},
        ConsoleCase{"ErrorPoints", "1 1 -2 -1 1 0 8 0.00001 2 50\n",
                    Expected("error_points.txt").substr(kPrompt.size()), 0},
        ConsoleCase{"Km19", DefaultInputLine({{"km", "19"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=19") +
                        Message("Решение не найдено за 19 итераций"),
                    0},
        ConsoleCase{"KmZero", DefaultInputLine({{"km", "0"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=0") +
                        Message("Решение не найдено за 0 итераций"),
                    0},
        ConsoleCase{"KmNegative", DefaultInputLine({{"km", "-5"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=-5") +
                        Message("Решение не найдено за -5 итераций"),
                    0},
        // "08" is 0 and the 8 becomes Km.
        ConsoleCase{"EightAfterZero", DefaultInputLine({{"n", "08"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=0 Km=8") +
                        Message("Решение не найдено за 8 итераций"),
                    0},
        ConsoleCase{"EpsOne", DefaultInputLine({{"eps", "1"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=1.000000 N=20 Km=50") +
                        Message("Погрешность должна быть < 1 и > 0!"),
                    0},
        ConsoleCase{"EpsZero", DefaultInputLine({{"eps", "0"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.000000 N=20 Km=50") +
                        Message("Погрешность должна быть < 1 и > 0!"),
                    0},
        ConsoleCase{"EpsNegativeSmallReals", DefaultInputLine({{"xn", "-0.001"}, {"eps", "-0.5"}}) + "\n",
                    Echo("Xn=-0.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=-0.500000 N=20 Km=50") +
                        Message("Погрешность должна быть < 1 и > 0!"),
                    0},
        ConsoleCase{"EpsHalf", DefaultInputLine({{"eps", "0.5"}, {"n", "0"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=1.00 C=0.00 D=8.00 Eps=0.500000 N=0 Km=50") +
                        "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: 1.5; Невязка: 0.47313\n"
                        "\nТаблица значений функции:\n\n"
                        "X/A            A[0]=1.000     A[1]=2.000     A[2]=3.000     A[3]=4.000     \n",
                    0},
        // The echo shows six decimals, but the tolerance is accepted.
        ConsoleCase{"EpsTiny", DefaultInputLine({{"an", "1.5"}, {"ak", "1"}, {"eps", "0.0000001"}, {"n", "2"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.50 Ak=1.00 Da=1.00 C=0.00 D=8.00 Eps=0.000000 N=2 Km=50") +
                        "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: 1.31597; Невязка: -4.51444e-08\n"
                        "\nТаблица значений функции:\n\n"
                        "X/A            \nX[00]=-2.00    \nX[01]=-1.75    \n",
                    0},
        // Eleven parameter values: the header cells from index 10 on are one character wider.
        ConsoleCase{"ElevenParameters", "3 1 0 10 1 0 8 0.00001 1 50\n",
                    Echo("Xn=3.00 Dx=1.00 An=0.00 Ak=10.00 Da=1.00 C=0.00 D=8.00 Eps=0.000010 N=1 Km=50") +
                        "\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: 1.31597; Невязка: -5.68072e-06\n"
                        "\nТаблица значений функции:\n\n"
                        "X/A            A[0]=0.000     A[1]=1.000     A[2]=2.000     A[3]=3.000     A[4]=4.000     "
                        "A[5]=5.000     A[6]=6.000     A[7]=7.000     A[8]=8.000     A[9]=9.000     A[10]=10.000    \n"
                        "X[00]=3.00     20.517164      12.412277      9.710107       8.241910       7.286187       "
                        "6.600741       6.078279       5.663006       5.322661       5.037122       4.793101       \n",
                    0},
        ConsoleCase{"Letters", "abc\n", Unreadable("xn", kNotANumber, StoppedAt("abc")), 1},
        // dx takes the 0 of "0,25", and an meets ",25".
        ConsoleCase{"CommaDecimal", "-2 0,25 1 4 1 0 8 0.00001 20 50\n",
                    Unreadable("an", kNotANumber, StoppedAt(",25 1 4 1 0 8 0.0000…")), 1},
        // n takes the 5 of "5.5", and km meets ".5".
        ConsoleCase{"FractionalN", "-2 0.25 1 4 1 0 8 0.00001 5.5 50\n",
                    Unreadable("km", kNotAnInteger, StoppedAt(".5 50")), 1},
        ConsoleCase{"EndOfInput", "",
                    Unreadable("xn", "ввод закончился раньше, чем были введены все десять значений", kStoppedAtEnd), 1},
        ConsoleCase{"SevenValues", "1 2 3 4 5 6 7\n\n",
                    Unreadable("eps", "ввод закончился раньше, чем были введены все десять значений", kStoppedAtEnd),
                    1},
        ConsoleCase{
            "NOutOfRange", DefaultInputLine({{"n", "3000000000"}}) + "\n",
            Unreadable("n", "целое число вне диапазона от -2147483648 до 2147483647", StoppedAt("3000000000 50")), 1},
        ConsoleCase{"RealBeyondDouble", "-2 0.25 1 1e999 1 0 8 0.00001 20 50\n",
                    Unreadable("ak", "число должно быть конечным и не больше 1.7e308 по модулю",
                               StoppedAt("1e999 1 0 8 0.00001 …")),
                    1},
        // Only the line of the value is shown, without its line end.
        ConsoleCase{"RestOfItsLineOnly", "-2\n0,25 1\r\n4 1 0 8 0.00001 20 50\n",
                    Unreadable("an", kNotANumber, StoppedAt(",25 1")), 1},
        ConsoleCase{"LongLine", "-2 0.25 " + std::string(100000, 'q') + "\n",
                    Unreadable("an", kNotANumber, StoppedAt(std::string(20, 'q') + "…")), 1},
        // Twenty-one letters: cut after the twentieth, never inside a letter.
        ConsoleCase{"CyrillicCut", AsTyped("-2 0.25 одиннадцатый параметр\n"),
                    Unreadable("an", kNotANumber, StoppedAt("одиннадцатый парамет…")), 1},
        ConsoleCase{"ControlBytes", std::string("1 2 x\x01\x1b[2J\x7f\0\ty\n", 14),
                    Unreadable("an", kNotANumber, StoppedAt("x\\x01\\x1B[2J\\x7F\\x00\\ty")), 1},
        ConsoleCase{"BytesOfNoCharacter", "1 2 \xFF\xFE\xC3(\n",
                    Unreadable("an", kNotANumber, StoppedAt(kBytesOfNoCharacterShown)), 1},
        ConsoleCase{"ZeroStep", DefaultInputLine({{"da", "0"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=1.00 Ak=4.00 Da=0.00 C=0.00 D=8.00 Eps=0.000010 N=20 Km=50") +
                        Message("Число значений параметра (Ak - An) / Da + 1 не определено: проверьте An, Ak и "
                                "шаг Da!"),
                    1},
        ConsoleCase{"Terabytes",
                    DefaultInputLine({{"an", "0"}, {"ak", "1"}, {"da", "0.000001"}, {"n", "2000000000"}}) + "\n",
                    Echo("Xn=-2.00 Dx=0.25 An=0.00 Ak=1.00 Da=0.00 C=0.00 D=8.00 Eps=0.000010 N=2000000000 "
                         "Km=50") +
                        Message("Недостаточно памяти для таблицы из 1000001 значений параметра на 2000000000 "
                                "значений аргумента!"),
                    1}),
    [](const testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.name); });

// ---- Standard output that cannot be written ---------------------------------

const std::string kLongRun = DefaultInputLine({{"n", "200000"}}) + "\n"; // about 16 MB of table

#ifndef _WIN32
// A bash script that starts the console program with "$@"; `zero` is its $0.
std::vector<std::string> Shell(const std::string& script, const std::string& zero = "bash")
{
    std::vector<std::string> command = {"/bin/bash", "-c", script, zero};
    for (const std::string& word : ProgramCommand(FENTRA_CONSOLE_PROGRAM))
        command.push_back(word);
    return command;
}
#endif

// The program ends with status 1 and says on standard error why the output failed.
void ExpectWriteFailureReported(const TProcessResult& r, const std::string& why)
{
    ASSERT_TRUE(r.exited) << "signal " << r.signal << (r.timedOut ? ", timed out" : "");
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(AsUtf8(r.errorOutput),
              "Ошибка записи в стандартный вывод: " + why + "; вывод прерван и может быть неполным.\n");
}

TEST(ConsoleProgramOutput, NoStandardOutputIsReported)
{
    TProcessOptions options;
    options.output = otClosed;
    ExpectWriteFailureReported(RunCommand(ProgramCommand(FENTRA_CONSOLE_PROGRAM), kLongRun, options),
                               "неверный дескриптор файла");
}

// Wine passes the full device's "no space" on to the Windows program as a full disk.
TEST(ConsoleProgramOutput, AFullDiskIsReported)
{
    TProcessOptions options;
    options.output = otFile;
    options.outputFile = "/dev/full";
    const TProcessResult r = RunCommand(ProgramCommand(FENTRA_CONSOLE_PROGRAM), kLongRun, options);
    ExpectWriteFailureReported(r, "на диске нет места");
}

#ifndef _WIN32
// The file may grow to 4 KiB: the prompt and the start of the report are written,
// then the writing fails (EFBIG), and the program says so.
TEST(ConsoleProgramOutput, AFailureAfterPartOfTheReportIsReported)
{
    const std::string file = testing::TempDir() + "fentra_partial_report.txt";
    const TProcessResult r = RunCommand(Shell("ulimit -f 4; trap '' XFSZ; exec \"$@\" >\"$0\"", file), kLongRun, 60);
    ExpectWriteFailureReported(r, "файл слишком велик");
    std::ifstream in(file, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str().size(), 4096u);
    EXPECT_EQ(written.str().substr(0, kPrompt.size()), kPrompt);
    std::remove(file.c_str());
}

// Under an address-space limit of 400 MB a table of 640 MB (ten million
// arguments, four parameter values) is refused with the storage message before
// any of it is taken: a failed allocation would say "Не удалось выделить".
TEST(ConsoleProgramMemory, ARunBeyondTheAddressSpaceLimitIsRefused)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no address-space limit can be set under it";
#endif
    const TProcessResult r = RunCommand(Shell("ulimit -v 400000; exec \"$@\""),
                                        DefaultInputLine({{"dx", "0.0000005"}, {"n", "10000000"}}) + "\n", 60);
    ASSERT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.output.find(Message("Недостаточно памяти для таблицы из 4 значений параметра на 10000000 значений "
                                    "аргумента!")),
              std::string::npos)
        << r.output;
}

TEST(ConsoleProgramOutput, AReaderThatLeavesEarlyDoesNotKillIt)
{
    // A long table into a pipe whose reader stops after a few bytes: the program
    // must end normally, not by a broken-pipe signal.
    const TProcessResult r =
        RunCommand(Shell("\"$@\" | head -c 100 >/dev/null; echo \"${PIPESTATUS[0]}\""), kLongRun, 60);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.output, "0\n");
    EXPECT_EQ(r.errorOutput, "");
}
#endif

// The reader closes the pipe once it has the prompt line: the rest of the report
// is not wanted, which is no failure.
TEST(ConsoleProgramOutput, AReaderThatLeavesAfterTheFirstLineEndsItQuietly)
{
    TProcessOptions options;
    options.outputLimit = AsWritten(kPrompt).size();
    options.timeoutSeconds = 60;
    const TProcessResult r = RunCommand(ProgramCommand(FENTRA_CONSOLE_PROGRAM), kLongRun, options);
    ASSERT_TRUE(r.exited) << "signal " << r.signal << (r.timedOut ? ", timed out" : "");
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.output, AsWritten(kPrompt));
    EXPECT_EQ(r.errorOutput, "");
}

#ifdef FENTRA_CONSOLE_PROGRAM_STARTED_53
// A process that starts with 53-bit x87 precision (the program linked with MinGW's
// CRT_fp8.o) prints what the program prints with 64 bits: the program sets 64 bits
// before the calculation. Without that, 5 of these 100 inputs print differently.
TEST(ConsoleProgram, StartedWithDoublePrecisionPrintsTheSame)
{
    TInputGenerator inputs(kComparisonSeed);
    int differing = 0;
    for (int k = 0; k < 100 && differing < 3; ++k) {
        const std::string input = inputs.Next();
        SCOPED_TRACE("input: " + input);
        const TProcessResult usual = RunProcess(FENTRA_CONSOLE_PROGRAM, input);
        const TProcessResult started53 = RunProcess(FENTRA_CONSOLE_PROGRAM_STARTED_53, input);
        ASSERT_TRUE(usual.exited && started53.exited);
        EXPECT_EQ(started53.exitStatus, usual.exitStatus);
        EXPECT_EQ(AsUtf8(started53.output), AsUtf8(usual.output));
        differing += started53.output != usual.output;
    }
}
#endif

} // namespace
