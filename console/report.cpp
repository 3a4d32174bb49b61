/*
 * Writes the run's console text through TOutputWriter: the input echo, the root and residual, and
 * the value table. Each number follows one pattern. The code reserves a block of kMaxFormatted
 * bytes, formats into it, then commits the pointer just past the last byte written, so a formatter
 * must never write more than that block holds. The table takes its rows from the argument index j
 * and its columns from the parameter index i, and ends early once the writer reports Stopped.
 */
#include "report.h"

#include <cstring>

#include "cell_flag.h"
#include "print_format.h"

namespace {

void Fixed(TOutputWriter& out, double value, int precision)
{
    char* begin = out.Reserve(kMaxFormatted);
    out.Commit(FormatFixed(begin, value, precision));
}

void FixedLeft(TOutputWriter& out, double value, int precision, int width)
{
    char* begin = out.Reserve(kMaxFormatted);
    // The end that gets committed is the one PadRight returns, so whatever PadRight adds up to
    // width belongs to the field.
    out.Commit(PadRight(begin, FormatFixed(begin, value, precision), width));
}

void General6(TOutputWriter& out, double value)
{
    char* begin = out.Reserve(kMaxFormatted);
    out.Commit(FormatGeneral6(begin, value));
}

void Int(TOutputWriter& out, int32_t value)
{
    char* begin = out.Reserve(kMaxFormatted);
    out.Commit(FormatInt(begin, value));
}

// For the short texts of the report ("X/A", "Err"), which fit the room Reserve gives.
void TextLeft(TOutputWriter& out, std::string_view text, int width)
{
    char* begin = out.Reserve(kMaxFormatted);
    std::memcpy(begin, text.data(), text.size());
    out.Commit(PadRight(begin, begin + text.size(), width));
}

void PrintHeader(TOutputWriter& out, const double* A, int32_t ParamCount)
{
    TextLeft(out, "X/A", 15);
    for (int32_t i = 0; i < ParamCount; ++i) {
        out.Text("A[");
        Int(out, i);
        out.Text("]=");
        FixedLeft(out, A[i], 3, 10);
    }
    out.EndLine();
}

void PrintTableLine(TOutputWriter& out, int32_t j, double x, const double* const* Y, const double* const* Flag,
                    int32_t ParamCount)
{
    // The label and the argument share one reserved block and one Commit: "X[", FormatInt2's
    // digits for j, "]=", then x with two decimals padded to 9, e.g. 0.50 for x = 0.5.
    char* begin = out.Reserve(kMaxFormatted);
    char* p = begin;
    *p++ = 'X';
    *p++ = '[';
    p = FormatInt2(p, j);
    *p++ = ']';
    *p++ = '=';
    char* value = p;
    p = PadRight(value, FormatFixed(value, x, 2), 9);
    out.Commit(p);
    for (int32_t i = 0; i < ParamCount; ++i) {
        // Y[i][j] is read only when its flag says it was written; any other flag value prints Err
        // instead.
        if (CellHasValue(Flag[i][j]))
            FixedLeft(out, Y[i][j], 6, 15);
        else
            TextLeft(out, "Err", 15);
    }
    out.EndLine();
}

} // namespace

void PrintEcho(TOutputWriter& out, const TCalcInput& in)
{
    out.Text("\t\tВХОДНЫЕ ДАННЫЕ\n");
    const struct {
        const char* label;
        double value;
    } reals[] = {{"Xn=", in.Xn},  {" Dx=", in.Dx}, {" An=", in.An}, {" Ak=", in.Ak},
                 {" Da=", in.Da}, {" C=", in.C},   {" D=", in.D}};
    for (const auto& r : reals) {
        out.Text(r.label);
        Fixed(out, r.value, 2);
    }
    out.Text(" Eps=");
    Fixed(out, in.Eps, 6);
    out.Text(" N=");
    Int(out, in.N);
    out.Text(" Km=");
    Int(out, in.Km);
    out.Text("\n\n\n");
}

void PrintReport(TOutputWriter& out, double root, double residual, const double* X, const double* A,
                 const double* const* Y, const double* const* Flag, int32_t ParamCount, int32_t N)
{
    out.Text("\t\tРЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЯ\nКорень уранения: ");
    General6(out, root);
    out.Text("; Невязка: ");
    General6(out, residual);
    out.EndLine();
    out.Text("\nТаблица значений функции:\n");
    out.EndLine();
    PrintHeader(out, A, ParamCount);
    // Stopped is checked before each row, so a writer that stops ends the table early; the header
    // is always written.
    for (int32_t j = 0; j < N && !out.Stopped(); ++j)
        PrintTableLine(out, j, X[j], Y, Flag, ParamCount);
}

void PrintMessage(TOutputWriter& out, const std::string& text)
{
    // The \a rings the console bell before the message.
    out.Text("\n\a\t\t");
    out.Text(text);
    out.Text("\n");
}
