#include "print_format.h"

#include <charconv>
#include <cstring>

// std::to_chars with an explicit precision is defined to give what printf gives
// in the "C" locale, including "-0.00", "inf" and "-nan".

char* FormatFixed(char* out, double value, int precision)
{
    return std::to_chars(out, out + kMaxFormatted, value, std::chars_format::fixed, precision).ptr;
}

char* FormatGeneral6(char* out, double value)
{
    return std::to_chars(out, out + kMaxFormatted, value, std::chars_format::general, 6).ptr;
}

char* FormatInt(char* out, int32_t value) { return std::to_chars(out, out + kMaxFormatted, value).ptr; }

char* FormatInt2(char* out, int32_t value)
{
    if (value >= 0 && value < 10) {
        out[0] = '0';
        out[1] = static_cast<char>('0' + value);
        return out + 2;
    }
    return FormatInt(out, value);
}

char* PadRight(char* begin, char* end, int width)
{
    const auto length = end - begin;
    if (length >= width)
        return end;
    std::memset(end, ' ', static_cast<size_t>(width - length));
    return begin + width;
}
