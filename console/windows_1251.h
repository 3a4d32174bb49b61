#pragma once

#include <string>
#include <string_view>

// Windows-1251, the code page of a Russian Windows console.

// The byte for a Unicode character; 0 when the code page has none (ASCII stays itself).
unsigned char Windows1251Byte(char32_t character);

// The Unicode character of a byte; U+FFFD for 0x98, which the code page leaves undefined.
char32_t Windows1251Character(unsigned char byte);

// UTF-8 text as a Windows console program writes it in text mode under code page
// 1251: each character as its Windows-1251 byte, each "\n" as "\r\n". A character
// the code page lacks, and a byte that is not part of a UTF-8 character, is
// written as '?'. A character split between two calls is joined.
class TWindows1251Encoder {
public:
    // Appends the encoded `utf8` to `out`.
    void Encode(std::string_view utf8, std::string& out);

private:
    void Finish(std::string& out);

    char32_t partial_ = 0;
    int missing_ = 0; // continuation bytes the partial character still needs
};

// The whole of a text at once, and the way back (CRLF to LF, Windows-1251 to UTF-8).
std::string ToWindowsConsoleText(std::string_view utf8);
std::string FromWindowsConsoleText(std::string_view text);
