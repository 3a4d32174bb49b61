#include "input_reader.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

bool TFileLines::NextLine(std::string& line)
{
    line.clear();
    int c;
    while ((c = std::getc(file_)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n')
            return true;
        if (line.size() >= pieceLength_ && (std::isspace(c) || line.size() >= 2 * pieceLength_))
            return true;
    }
    return !line.empty();
}

bool TTextLines::NextLine(std::string& line)
{
    if (rest_.empty())
        return false;
    const size_t end = rest_.find('\n');
    const size_t length = end == std::string_view::npos ? rest_.size() : end + 1;
    line.assign(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
}

const char* InputName(int position)
{
    static const char* const names[kInputCount] = {"xn", "dx", "an", "ak", "da", "c", "d", "eps", "n", "km"};
    return position >= 0 && position < kInputCount ? names[position] : "?";
}

namespace {

// Walks the input line by line. Each value is converted by the C library's own
// formatted read on the current line, so exactly the characters that reading
// standard input would take are taken (for example "08" as 0 followed by 8).
class TScanner {
public:
    explicit TScanner(TLineSource& source) : source_(source) {}

    // Skips whitespace across lines; false at the end of input.
    bool SkipSpace()
    {
        for (;;) {
            while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_])))
                ++pos_;
            if (pos_ < line_.size())
                return true;
            if (!NextPiece())
                return false;
        }
    }

    // Skips to the start of the next value and keeps the input from there, which
    // the message shows should the value not read; false at the end of input.
    bool StartValue()
    {
        if (!SkipSpace())
            return false;
        valueStart_.assign(line_, pos_, kFailureRestBytes + 1);
        valueStartPiece_ = pieces_;
        return true;
    }

    // The input from the start of the value that could not be read to the end of
    // its line. Where that line came in pieces, the next ones are read for it: the
    // reading ends here anyway.
    void DescribeRest(TReadFailure& failure)
    {
        std::string text = valueStart_;
        if (!HoldsWholeRest(text) && pieces_ != valueStartPiece_)
            text += line_; // the value ran into the piece read after it
        while (!HoldsWholeRest(text) && NextPiece())
            text += line_;
        size_t end = text.find('\n');
        const bool lineEnds = end != std::string::npos;
        if (!lineEnds)
            end = text.size();
        failure.restGoesOn = end > kFailureRestBytes;
        if (failure.restGoesOn)
            end = kFailureRestBytes;
        else if (lineEnds && end > 0 && text[end - 1] == '\r')
            --end; // a CRLF line end
        failure.rest.assign(text, 0, end);
    }

    TReadProblem ReadReal(double& value)
    {
        if (!StartValue())
            return rpEndOfInput;
        int consumed = -1;
        double v = 0;
        // A NUL inside the line ends the C string: nothing converts there, as on a stream.
        if (std::sscanf(line_.c_str() + pos_, "%lf%n", &v, &consumed) != 1 || consumed <= 0)
            return rpNotANumber;
        pos_ += static_cast<size_t>(consumed);
        if (ValueWasCut())
            return rpTooLong;
        if (!std::isfinite(v))
            return rpNotFinite;
        value = v;
        return rpNone;
    }

    TReadProblem ReadInteger(int32_t& value)
    {
        if (!StartValue())
            return rpEndOfInput;
        int consumed = -1;
        // Only the extent of the number is taken from the C library; its value is
        // worked out below, where a number beyond 32 bits can be noticed.
        std::sscanf(line_.c_str() + pos_, "%*i%n", &consumed);
        if (consumed <= 0)
            return rpNotANumber;
        const std::string_view text(line_.data() + pos_, static_cast<size_t>(consumed));
        pos_ += static_cast<size_t>(consumed);
        int32_t v = 0;
        const TReadProblem problem = IntegerValue(text, v); // before the next piece replaces the text
        if (ValueWasCut())
            return rpTooLong;
        if (problem == rpNone)
            value = v;
        return problem;
    }

private:
    // A value that ends exactly where a piece of a line was cut may go on in the
    // next piece; it is then too long to be read whole. The current piece is used
    // up at that point, so the next one can take its place.
    bool ValueWasCut()
    {
        if (pos_ < line_.size() || std::isspace(static_cast<unsigned char>(line_.back())))
            return false;
        if (!NextPiece())
            return false;
        return !std::isspace(static_cast<unsigned char>(line_[0]));
    }

    // The next line or piece of one in place of the current; false, with nothing
    // left, at the end of input (and on every call after it).
    bool NextPiece()
    {
        pos_ = 0;
        if (ended_ || !source_.NextLine(line_)) {
            ended_ = true;
            line_.clear();
            return false;
        }
        ++pieces_;
        return true;
    }

    // Whether `text`, read from a value's start, reaches the end of its line or
    // more than a failure keeps.
    static bool HoldsWholeRest(const std::string& text)
    {
        return text.size() > kFailureRestBytes || text.find('\n') != std::string::npos;
    }

    static int DigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 10;
        return 99;
    }

    // The value of an integer in the form the "%i" conversion took: a sign, then
    // 0x/0X and hexadecimal digits, 0 and octal digits, or decimal digits.
    static TReadProblem IntegerValue(std::string_view text, int32_t& value)
    {
        size_t i = 0;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        int base = 10;
        if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (i < text.size() && text[i] == '0') {
            base = 8;
        }
        int64_t magnitude = 0;
        for (; i < text.size(); ++i) {
            const int digit = DigitValue(text[i]);
            if (digit >= base)
                break;
            magnitude = magnitude * base + digit;
            if (magnitude > int64_t{1} << 31)
                return rpOutOfRange;
        }
        const int64_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue > INT32_MAX || signedValue < INT32_MIN)
            return rpOutOfRange;
        value = static_cast<int32_t>(signedValue);
        return rpNone;
    }

    TLineSource& source_;
    std::string line_;
    size_t pos_ = 0;
    bool ended_ = false;
    unsigned pieces_ = 0;          // pieces read so far
    std::string valueStart_;       // the input from the current value's start, in its piece
    unsigned valueStartPiece_ = 0; // the piece in which the current value starts
};

} // namespace

bool ReadInputs(TLineSource& source, TCalcInput& input, TReadFailure& failure)
{
    TScanner scanner(source);
    double* const reals[] = {&input.Xn, &input.Dx, &input.An, &input.Ak, &input.Da, &input.C, &input.D, &input.Eps};
    int32_t* const integers[] = {&input.N, &input.Km};
    int position = 0;
    const auto refuse = [&](TReadProblem problem) {
        failure = {problem, position};
        if (problem != rpEndOfInput)
            scanner.DescribeRest(failure);
        return false;
    };
    for (double* real : reals) {
        const TReadProblem problem = scanner.ReadReal(*real);
        if (problem != rpNone)
            return refuse(problem);
        ++position;
    }
    for (int32_t* integer : integers) {
        const TReadProblem problem = scanner.ReadInteger(*integer);
        if (problem != rpNone)
            return refuse(problem);
        ++position;
    }
    failure = {};
    return true;
}
