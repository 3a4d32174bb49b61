// Feeds arbitrary bytes to the console program's path: the reading of the ten
// values, and for values that read, the calculation run and the report into a
// sink that drops them. Besides the sanitizers it checks what no input may break:
// the reading agrees with the single formatted read, the echo with the C library's
// formatted output, a run's result with its outcome, and the message for a value
// that could not be read shows a part of the input and nothing a terminal acts on.

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calculation.h"
#include "dialogue.h"
#include "input_reader.h"
#include "output_writer.h"
#include "report.h"

namespace {

// Sizes that keep one input cheap: N is clamped, and the storage ceiling lets a
// table hold only a few thousand cells; a larger table is refused like one that
// does not fit the machine.
constexpr int32_t kMaxN = 300;
constexpr uint64_t kStorageLimit = 256 * 1024;
// Lines are handed on in pieces of this length, cut after a blank (or, in a run of
// non-blank characters, at twice this length).
constexpr size_t kPieceLength = 16;
// A small buffer: the writer's default megabyte would be cleared on every input.
constexpr size_t kWriterCapacity = 4096;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The single formatted read the console's reading stands for, over the same text.
int FormattedRead(const std::string& text, TCalcInput& in)
{
    int n = 0, km = 0;
    const int count = std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %i %i", &in.Xn, &in.Dx, &in.An, &in.Ak,
                                  &in.Da, &in.C, &in.D, &in.Eps, &n, &km);
    in.N = n;
    in.Km = km;
    return count < 0 ? 0 : count;
}

bool HasRunLongerThanPiece(const std::string& text)
{
    size_t run = 0;
    for (const char c : text) {
        run = std::isspace(static_cast<unsigned char>(c)) ? 0 : run + 1;
        if (run > kPieceLength)
            return true;
    }
    return false;
}

void CheckReadAgainstFormattedRead(const std::string& text, bool read, const TCalcInput& input,
                                   const TReadFailure& failure)
{
    TCalcInput reference;
    const int converted = FormattedRead(text, reference);
    if (read) {
        Require(converted == kInputCount, "the formatted read converts fewer values than were read");
        const double mine[] = {input.Xn, input.Dx, input.An, input.Ak, input.Da, input.C, input.D, input.Eps};
        const double theirs[] = {reference.Xn, reference.Dx, reference.An, reference.Ak,
                                 reference.Da, reference.C,  reference.D,  reference.Eps};
        for (int i = 0; i < 8; ++i)
            Require(SameBits(mine[i], theirs[i]), "a real differs from the formatted read");
        Require(input.N == reference.N && input.Km == reference.Km, "an integer differs from the formatted read");
        return;
    }
    // A run of non-blank characters longer than a piece may be cut in the middle;
    // a value there is refused, as too long or, cut short, as no number.
    if (failure.problem == rpTooLong || HasRunLongerThanPiece(text))
        Require(converted >= failure.position, "the formatted read stops before a value the reading refused");
    // A value refused for its size did convert; a missing or malformed one did not.
    else if (failure.problem == rpNotFinite || failure.problem == rpOutOfRange)
        Require(converted > failure.position, "a refused value did not convert in the formatted read");
    else
        Require(converted == failure.position, "the formatted read stops elsewhere than the reading");
}

// Reads as the program reads standard input, with pieces short enough that
// inputs of a few hundred bytes are cut into many.
bool ReadFromStream(const std::string& text, TCalcInput& input, TReadFailure& failure)
{
    std::string bytes = text;
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "r");
    Require(stream != nullptr, "fmemopen failed");
    TFileLines lines(stream, kPieceLength);
    const bool read = ReadInputs(lines, input, failure);
    std::fclose(stream);
    return read;
}

// The code point of the well-formed UTF-8 character at text[k], advancing k; -1
// where there is none.
long NextCodePoint(const std::string& text, size_t& k)
{
    const auto lead = static_cast<unsigned char>(text[k++]);
    if (lead < 0x80)
        return lead;
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || k + static_cast<size_t>(length - 1) > text.size())
        return -1;
    long c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[k++]);
        if ((next & 0xC0) != 0x80)
            return -1;
        c = (c << 6) | (next & 0x3F);
    }
    const long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return -1;
    return c;
}

// Characters a terminal acts on, or that hide or reorder the text around them.
bool IsUnsafe(long c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

void CheckReadFailureMessage(const std::string& text, const TReadFailure& failure)
{
    const std::string& rest = failure.rest;
    Require(rest.size() <= kFailureRestBytes, "the rest of the line is longer than a failure keeps");
    Require(rest.find('\n') == std::string::npos, "the rest runs past its line end");
    if (failure.problem == rpEndOfInput) {
        Require(rest.empty() && !failure.restGoesOn, "a rest of the line after the end of input");
    } else {
        Require(!rest.empty() && !std::isspace(static_cast<unsigned char>(rest[0])),
                "the rest of the line does not start at a value");
        Require(text.find(rest) != std::string::npos, "the rest of the line is not a part of the input");
    }
    for (const TInputEncoding encoding : {ieUtf8, ieWindows1251}) {
        const std::string message = ReadFailureMessage(failure, encoding);
        // The one line end and its two tabs of the layout are the only controls.
        const size_t lineEnd = message.find("!\n\t\t");
        Require(lineEnd != std::string::npos, "no second line in the message");
        for (size_t k = 0; k < message.size();) {
            const size_t at = k;
            const long c = NextCodePoint(message, k);
            Require(c >= 0, "the message is not UTF-8");
            Require(!IsUnsafe(c) || (at > lineEnd && at <= lineEnd + 3), "a control character in the message");
        }
    }
}

void CheckEcho(const TCalcInput& in)
{
    TStringSink sink;
    {
        TOutputWriter out(sink, false, kWriterCapacity);
        PrintEcho(out, in);
    }
    static char expected[8192];
    std::snprintf(expected, sizeof expected,
                  "\t\tВХОДНЫЕ ДАННЫЕ\nXn=%.2lf Dx=%.2lf An=%.2lf Ak=%.2lf Da=%.2lf C=%.2lf D=%.2lf Eps=%lf N=%i "
                  "Km=%i\n\n\n",
                  in.Xn, in.Dx, in.An, in.Ak, in.Da, in.C, in.D, in.Eps, in.N, in.Km);
    Require(sink.text == expected, "the echo differs from the formatted output");
}

void CheckResult(const TCalcInput& in, TCalcOutcome outcome, const TCalcResult& r)
{
    Require((outcome == coNoStorage) == (r.StorageFailure != sfNone), "storage failure without coNoStorage");
    if (outcome == coNoStorage)
        return;
    const bool toleranceAccepted = in.Eps > 0 && in.Eps < 1;
    Require((outcome == coBadTolerance) == !toleranceAccepted, "tolerance outcome disagrees with Eps");
    Require(r.X.size() == static_cast<size_t>(in.N), "X vector does not hold N values");
    Require(r.A.size() == static_cast<size_t>(r.StorageRows), "A vector does not hold one value per row");
    if (outcome != coSolved)
        return;
    Require(std::fabs(r.residual) <= in.Eps, "a root whose residual misses the tolerance");
    Require(r.ParamCount >= 0 && r.ParamCount <= r.StorageRows, "more rows shown than the storage holds");
    for (int32_t i = 0; i < r.ParamCount; ++i)
        for (int32_t j = 0; j < r.N; ++j)
            Require(r.Flag[i][j] == 0.0 || r.Flag[i][j] == 1.0, "a flag that is neither 0 nor 1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TCalcInput input;
    TReadFailure failure;
    const bool read = ReadFromStream(text, input, failure);
    CheckReadAgainstFormattedRead(text, read, input, failure);

    TNullSink sink;
    TOutputWriter out(sink, false, kWriterCapacity);
    if (!read) {
        CheckReadFailureMessage(text, failure);
        PrintMessage(out, ReadFailureMessage(failure, ieUtf8));
        return 0;
    }
    CheckEcho(input);
    if (input.N > kMaxN)
        input.N = kMaxN;
    PrintEcho(out, input);
    TCalcResult result;
    const TCalcOutcome outcome = RunCalculation(input, result, kStorageLimit);
    CheckResult(input, outcome, result);
    PresentOutcome(outcome, input, result, out);
    return 0;
}
