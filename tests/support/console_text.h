#pragma once

#include <string>
#include <string_view>

#include "windows_1251.h"

// A UTF-8 text with LF line ends as the console program writes it here: as it
// is on POSIX; in Windows-1251 with CRLF line ends on Windows.
inline std::string AsWritten(std::string_view text)
{
#ifdef _WIN32
    return ToWindowsConsoleText(text);
#else
    return std::string(text);
#endif
}

// A UTF-8 text with LF line ends as a user's input reaches the console program
// here: as it is on POSIX; in Windows-1251 (the console's input code page) with
// CRLF line ends on Windows.
inline std::string AsTyped(std::string_view text)
{
    return AsWritten(text);
}

// The console program's output as UTF-8 with LF line ends, the form of the expectations.
inline std::string AsUtf8(std::string_view written)
{
#ifdef _WIN32
    return FromWindowsConsoleText(written);
#else
    return std::string(written);
#endif
}
