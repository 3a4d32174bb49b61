#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "calculation.h"

// Lines of standard input, or of a text in memory; each line keeps its '\n'.
class TLineSource {
public:
    virtual ~TLineSource() = default;
    virtual bool NextLine(std::string& line) = 0; // false at the end of input
};

// A line longer than the piece length (input without line ends: a binary file,
// /dev/zero) is handed on in pieces, so the reading holds bounded memory. Past the
// piece length a piece ends after the next blank, which no value spans; only a run
// of non-blank characters is cut in the middle, at twice the piece length.
class TFileLines : public TLineSource {
public:
    static constexpr size_t kDefaultPieceLength = 64 * 1024;

    explicit TFileLines(std::FILE* file, size_t pieceLength = kDefaultPieceLength)
        : file_(file), pieceLength_(pieceLength)
    {
    }
    bool NextLine(std::string& line) override;

private:
    std::FILE* file_;
    size_t pieceLength_;
};

class TTextLines : public TLineSource {
public:
    explicit TTextLines(std::string_view text) : rest_(text) {}
    bool NextLine(std::string& line) override;

private:
    std::string_view rest_;
};

enum TReadProblem {
    rpNone,
    rpEndOfInput, // the input ended before the value
    rpNotANumber, // the text at that place is not a number of the required kind
    rpOutOfRange, // an integer outside the 32-bit range
    rpNotFinite,  // a real that is infinite, not a number, or too large for a double
    rpTooLong,    // the value runs on past a piece of a line (see TFileLines)
};

// How much of the input a read failure keeps: more than the characters a message
// shows of it, also when each of them takes four bytes.
inline constexpr size_t kFailureRestBytes = 128;

struct TReadFailure {
    TReadProblem problem = rpNone;
    int position = 0; // 0 for xn … 9 for km
    // The input from where the value that could not be read starts to the end of
    // its line, the line end left out; at most kFailureRestBytes bytes, as they
    // came. Empty when the input ended before the value.
    std::string rest = {};
    bool restGoesOn = false; // the line holds more than `rest`
};

inline constexpr int kInputCount = 10;

// The name of the input at `position` as the prompt gives it: "xn" … "km".
const char* InputName(int position);

// Reads Xn, Dx, An, Ak, Da, C, D, Eps, N, Km as the single formatted read
// "%lf %lf %lf %lf %lf %lf %lf %lf %i %i" would: values separated by any
// whitespace, line ends included; reals with a point; integers with the base
// prefixes 0x and 0. Unlike that read it checks every value: on the first one that
// cannot be read it stops and describes it in `failure`, with the rest of the line
// from that value on (reading on to the end of that line when the line came in pieces).
bool ReadInputs(TLineSource& source, TCalcInput& input, TReadFailure& failure);
