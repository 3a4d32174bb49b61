#include "input_excerpt.h"

#include "windows_1251.h"

namespace {

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Characters that a terminal acts on, or that hide or reorder the text around them.
bool IsUnsafeCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

void AppendEscaped(unsigned char byte, std::string& out)
{
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\v':
        out += "\\v";
        return;
    case '\f':
        out += "\\f";
        return;
    default:
        break;
    }
    static const char kHexDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out.push_back(kHexDigits[byte >> 4]);
    out.push_back(kHexDigits[byte & 0xF]);
}

// The length of the well-formed UTF-8 character at the start of `text`, with the
// character in `c`; 0 when it does not start with one (a stray or missing
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
size_t Utf8CharacterLength(std::string_view text, char32_t& c)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    size_t length;
    char32_t smallest;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, c = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(k) & 0x3Fu);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

// Appends the character at the start of `text` as it is shown and says how many
// bytes it took.
size_t AppendShownCharacter(std::string_view text, TInputEncoding encoding, std::string& out)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (encoding == ieWindows1251) {
        const char32_t c = Windows1251Character(lead);
        if (IsUnsafeCharacter(c) || c == 0xFFFD) // 0x98 stands for no character
            AppendEscaped(lead, out);
        else
            out += FromWindowsConsoleText(text.substr(0, 1));
        return 1;
    }
    char32_t c = 0;
    const size_t length = Utf8CharacterLength(text, c);
    if (length == 0) {
        AppendEscaped(lead, out);
        return 1;
    }
    if (IsUnsafeCharacter(c)) {
        for (size_t k = 0; k < length; ++k)
            AppendEscaped(static_cast<unsigned char>(text[k]), out);
    } else {
        out.append(text.substr(0, length));
    }
    return length;
}

} // namespace

std::string InputExcerpt(std::string_view input, bool goesOn, TInputEncoding encoding)
{
    if (!goesOn) {
        while (!input.empty() && IsWhitespace(input.back()))
            input.remove_suffix(1);
    }
    std::string shown;
    size_t characters = 0;
    while (!input.empty() && characters < kExcerptCharacters) {
        input.remove_prefix(AppendShownCharacter(input, encoding, shown));
        ++characters;
    }
    if (!input.empty() || goesOn)
        shown += "…";
    return shown;
}
