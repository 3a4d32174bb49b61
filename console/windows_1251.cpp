/*
 * Converts text between UTF-8 and the single bytes of code page 1251 for a Windows console.
 * Mapping splits the upper half in two. Bytes 0xC0 to 0xFF are the 64 letters from U+0410, counted
 * arithmetically, and bytes 0x80 to 0xBF go through the kUpperHalf table. The encoder decodes
 * UTF-8 byte by byte, holding an unfinished character in partial_ and missing_ between Encode
 * calls, and maps each finished one through Windows1251Byte. The way back drops the CR of each
 * CRLF and writes each byte's character as UTF-8.
 */
#include "windows_1251.h"

#include <array>

namespace {

// 0x80 … 0xBF. From 0xC0 on the code page holds А … я in the order of Unicode.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char32_t kFirstLetter = 0x0410; // А, at 0xC0
constexpr char32_t kLastLetter = 0x044F;  // я, at 0xFF

// Up to three bytes, enough for every character Windows1251Character returns; e.g. U+0410 gives
// 0xD0 0x90.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

unsigned char Windows1251Byte(char32_t character)
{
    if (character < 0x80)
        return static_cast<unsigned char>(character);
    if (character >= kFirstLetter && character <= kLastLetter)
        return static_cast<unsigned char>(0xC0 + (character - kFirstLetter));
    for (size_t k = 0; k < kUpperHalf.size(); ++k) {
        // U+FFFD is skipped so that no character maps to the table's undefined slot.
        if (kUpperHalf[k] == character && character != 0xFFFD)
            return static_cast<unsigned char>(0x80 + k);
    }
    return 0;
}

char32_t Windows1251Character(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return kFirstLetter + (byte - 0xC0u);
    return kUpperHalf[byte - 0x80u];
}

void TWindows1251Encoder::Finish(std::string& out)
{
    const unsigned char byte = Windows1251Byte(partial_);
    // Windows1251Byte's 0 means no byte, so an assembled U+0000 also becomes '?'.
    out.push_back(byte != 0 ? static_cast<char>(byte) : '?');
}

void TWindows1251Encoder::Encode(std::string_view utf8, std::string& out)
{
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (missing_ > 0) {
            if ((b & 0xC0) == 0x80) {
                // For D0 90: partial_ starts at 0x10, then (0x10 << 6) | 0x10 = 0x410, which
                // Finish writes as 0xC0.
                partial_ = (partial_ << 6) | (b & 0x3Fu);
                if (--missing_ == 0)
                    Finish(out);
                continue;
            }
            missing_ = 0;
            out.push_back('?'); // a character cut short; the byte is read afresh
        }
        if (b < 0x80) {
            if (b == '\n')
                out.push_back('\r');
            out.push_back(ch);
        } else if ((b & 0xE0) == 0xC0) {
            partial_ = b & 0x1Fu, missing_ = 1;
        } else if ((b & 0xF0) == 0xE0) {
            partial_ = b & 0x0Fu, missing_ = 2;
        } else if ((b & 0xF8) == 0xF0) {
            partial_ = b & 0x07u, missing_ = 3;
        } else {
            // A stray continuation byte, or a lead byte of 0xF8 or above.
            out.push_back('?');
        }
    }
}

std::string ToWindowsConsoleText(std::string_view utf8)
{
    TWindows1251Encoder encoder;
    std::string out;
    encoder.Encode(utf8, out);
    return out;
}

std::string FromWindowsConsoleText(std::string_view text)
{
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        // Only a CR before an LF is dropped; a lone CR is decoded as itself.
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
            continue;
        AppendUtf8(Windows1251Character(static_cast<unsigned char>(text[k])), out);
    }
    return out;
}
