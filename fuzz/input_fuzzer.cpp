// Feeds arbitrary bytes to the console program's path: the reading of the ten
// values, and for values that read, the calculation run and the report into a
// sink that drops them. Besides the sanitizers it checks what no input may break:
// the reading agrees with the single formatted read, the echo with the C library's
// formatted output, and a run's result with its outcome.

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
