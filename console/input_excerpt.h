#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the bytes of standard input stand for characters.
enum TInputEncoding {
    ieUtf8,        // a POSIX terminal, and files and pipes there
    ieWindows1251, // a Windows console with code page 1251, and files and pipes there
};

// How many characters of the input an excerpt shows at most.
inline constexpr size_t kExcerptCharacters = 20;

// The first characters of `input` (bytes in `encoding`) as UTF-8 text that is safe
// to print on a terminal, for showing a user where the reading of their input
// stopped. At most kExcerptCharacters characters are shown, never part of one, and
// an ellipsis "…" follows when `input` holds more or `goesOn` says that more
// follows it; where it ends the input, trailing whitespace is left out. A byte of
// a control character (C0, DEL, C1), of a character that reorders or hides text
// (bidirectional controls, zero-width characters, line and paragraph separators),
// or that is no character of the encoding, is shown as \xHH; tab, carriage return,
// vertical tab and form feed as \t, \r, \v and \f. Such a character counts as one.
std::string InputExcerpt(std::string_view input, bool goesOn, TInputEncoding encoding);
