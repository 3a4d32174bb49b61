// The console's platform side: the Windows-1251 text of a Windows console and
// a failed write's cause in words.
#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include "console_platform.h"
#include "windows_1251.h"

#if defined(__GLIBC__)
#include <iconv.h>
#endif

namespace {

// Each kind of text the program writes is converted here: the Cyrillic letters become one byte
// each, every "\n" becomes "\r\n", and ASCII, including the bell and a number in exponent form,
// passes through unchanged.
TEST(Windows1251, TheProgramsTextsAsBytes)
{
    EXPECT_EQ(ToWindowsConsoleText("Введите xn: \n"), "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 xn: \r\n");
    EXPECT_EQ(ToWindowsConsoleText("\t\tРЕЗУЛЬТАТЫ\n\nЁё…я"),
              "\t\t\xD0\xC5\xC7\xD3\xCB\xDC\xD2\xC0\xD2\xDB\r\n\r\n\xA8\xB8\x85\xFF");
    EXPECT_EQ(ToWindowsConsoleText("А\a-5.68072e-06;"), "\xC0\a-5.68072e-06;");
}

// Byte 0 is left out of the loop. Every other defined byte must map to a character and back to the
// same byte. It must also survive a read from console text followed by a write back to it.
TEST(Windows1251, EveryByteReadsBackAsItsCharacter)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x98)
            continue; // undefined in the code page
        const char32_t c = Windows1251Character(static_cast<unsigned char>(byte));
        EXPECT_EQ(Windows1251Byte(c), byte) << std::hex << byte;
        const std::string one(1, static_cast<char>(byte));
        if (byte != '\n') { // a line end, written as "\r\n"
            EXPECT_EQ(ToWindowsConsoleText(FromWindowsConsoleText(one)), one) << std::hex << byte;
        }
    }
    // The undefined byte reads as U+FFFD, and Windows1251Byte gives 0 for U+FFFD, so the round
    // trip above cannot hold for 0x98.
    EXPECT_EQ(Windows1251Character(0x98), U'\uFFFD');
    EXPECT_EQ(Windows1251Byte(U'\uFFFD'), 0);
}

#if defined(__GLIBC__)
// The table against the C library's own conversion of the code page.
TEST(Windows1251, AgreesWithTheCLibrarysConversion)
{
    // iconv_open returns (iconv_t)-1 when the C library cannot convert CP1251, and the test is
    // then skipped rather than failed.
    iconv_t toUtf8 = iconv_open("UTF-8", "CP1251");
    if (toUtf8 == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "this C library has no CP1251 conversion (a cross sysroot without its modules)";
    // Only the upper half is compared, because the lower half is plain ASCII in both.
    for (int byte = 0x80; byte < 256; ++byte) {
        if (byte == 0x98)
            continue;
        // Eight output bytes exceed the four a UTF-8 character can take. iconv advances
        // outPointer, so the converted text is the range from out up to outPointer.
        char in[1] = {static_cast<char>(byte)}, out[8];
        char* inPointer = in;
        char* outPointer = out;
        size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(toUtf8, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<size_t>(-1)) << byte;
        EXPECT_EQ(FromWindowsConsoleText(std::string(1, static_cast<char>(byte))), std::string(out, outPointer))
            << std::hex << byte;
    }
    iconv_close(toUtf8);
}
#endif

// The loop tries every cut from 0 to the full length, splitting the text across two Encode calls
// on one encoder. Cuts that fall inside a two-byte Cyrillic letter require the encoder to carry
// the partial letter into the next call. In every case the result must equal the one-shot
// conversion.
TEST(Windows1251, CharactersSplitBetweenWritesAreJoined)
{
    const std::string text = "Невязка: -5.68072e-06\n";
    const std::string whole = ToWindowsConsoleText(text);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        TWindows1251Encoder encoder;
        std::string out;
        encoder.Encode(std::string_view(text).substr(0, cut), out);
        encoder.Encode(std::string_view(text).substr(cut), out);
        EXPECT_EQ(out, whole) << "cut at " << cut;
    }
}

// A character the code page lacks becomes one '?', whatever its UTF-8 length. The euro sign is in
// the code page and keeps its byte.
TEST(Windows1251, WhatTheCodePageLacksIsAQuestionMark)
{
    EXPECT_EQ(ToWindowsConsoleText("√x ≤ 1 €"), "?x ? 1 \x88");
    // Each byte that is not valid UTF-8 becomes one '?'. This includes a lone "\xD0" lead byte
    // followed by an ASCII letter, which does not complete it.
    EXPECT_EQ(ToWindowsConsoleText("a\xFF"
                                   "b\xD0"
                                   "c"),
              "a?b?c");                                         // not UTF-8
    EXPECT_EQ(ToWindowsConsoleText("\xF0\x9F\x98\x80!"), "?!"); // beyond the 16-bit plane
}

TEST(Windows1251, LineEndsBack)
{
    // Only "\r\n" pairs are turned back into "\n". A lone "\r" is kept as it is.
    EXPECT_EQ(FromWindowsConsoleText("a\r\nb\rc\r\n\r\n"), "a\nb\rc\n\n");
}

// Pairs a system error code with the exact words expected for it: Windows error codes under
// _WIN32, errno values elsewhere.
struct ReasonCase {
    unsigned long systemError;
    const char* reason;
};

// The common causes of a failed write by name, in Russian; any other by its number.
TEST(WriteFailureReason, NamesTheCommonCausesAndNumbersTheRest)
{
#ifdef _WIN32
    // Codes with no words of their own fall back to "код ошибки" and the decimal code, as 8 and
    // 121 show here.
    const ReasonCase cases[] = {
        {ERROR_DISK_FULL, "на диске нет места"},
        {ERROR_HANDLE_DISK_FULL, "на диске нет места"},
        {1295, "превышена дисковая квота"}, // ERROR_DISK_QUOTA_EXCEEDED
        {ERROR_FILE_TOO_LARGE, "файл слишком велик"},
        {ERROR_WRITE_FAULT, "ошибка ввода-вывода"},
        {ERROR_IO_DEVICE, "ошибка ввода-вывода"},
        {ERROR_GEN_FAILURE, "ошибка ввода-вывода"},
        {ERROR_INVALID_HANDLE, "неверный дескриптор файла"},
        {ERROR_ACCESS_DENIED, "доступ запрещён"},
        {ERROR_WRITE_PROTECT, "файловая система доступна только для чтения"},
        {ERROR_NOT_ENOUGH_MEMORY, "код ошибки 8"},
        {ERROR_SEM_TIMEOUT, "код ошибки 121"},
    };
#else
    // EACCES and EPERM share one message. ENOMEM and EINVAL take the numeric fallback.
    const ReasonCase cases[] = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "превышена дисковая квота"},
        {EFBIG, "файл слишком велик"},
        {EIO, "ошибка ввода-вывода"},
        {EBADF, "неверный дескриптор файла"},
        {EACCES, "доступ запрещён"},
        {EPERM, "доступ запрещён"},
        {EROFS, "файловая система доступна только для чтения"},
        {ENOMEM, "код ошибки 12"},
        {EINVAL, "код ошибки 22"},
    };
#endif
    // The code streamed after the check labels any mismatch with the error that caused it.
    for (const ReasonCase& c : cases)
        EXPECT_EQ(WriteFailureReason(c.systemError), c.reason) << c.systemError;
}

} // namespace
