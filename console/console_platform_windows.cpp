// The console program in a Windows console: code page 1251 for input and output,
// the texts (UTF-8 in the program) written as Windows-1251 bytes with CRLF line
// ends, as a console program in text mode writes them.
#include "console_platform.h"

#include <windows.h>

#include <cctype>

#include "windows_1251.h"
#include "x87_precision.h"

namespace {

bool IsConsole(HANDLE handle)
{
    DWORD mode;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// The system's description of an error, in UTF-8, without its final period.
std::string SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8;
    if (length > 0) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        utf8.resize(static_cast<size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr, nullptr);
    }
    LocalFree(text);
    while (!utf8.empty() && (std::isspace(static_cast<unsigned char>(utf8.back())) || utf8.back() == '.'))
        utf8.pop_back();
    if (utf8.empty())
        utf8 = "код ошибки " + std::to_string(error);
    return utf8;
}

// A standard handle written as text. The first failed write ends the writing: a
// pipe whose reader has gone (ERROR_NO_DATA, ERROR_BROKEN_PIPE; under Wine a POSIX
// pipe gives ERROR_PIPE_NOT_CONNECTED) is no failure, anything else (no handle, a
// full disk, an I/O error) is.
class THandleSink : public TOutputSink {
public:
    explicit THandleSink(HANDLE handle) : handle_(handle) {}

    void Write(const char* data, size_t size) override
    {
        if (state_ != wsWriting)
            return;
        encoded_.clear();
        encoder_.Encode(std::string_view(data, size), encoded_);
        const char* p = encoded_.data();
        size_t left = encoded_.size();
        while (left > 0) {
            // Pieces a console also takes in one write.
            const DWORD piece = static_cast<DWORD>(left < 32768 ? left : 32768);
            DWORD written = 0;
            if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) {
                Fail(ERROR_INVALID_HANDLE);
                return;
            }
            if (!WriteFile(handle_, p, piece, &written, nullptr)) {
                Fail(GetLastError());
                return;
            }
            if (written == 0) {
                Fail(ERROR_WRITE_FAULT);
                return;
            }
            p += written;
            left -= written;
        }
    }

    TWriteState State() const override { return state_; }
    std::string FailureReason() const override { return SystemMessage(error_); }

private:
    void Fail(DWORD error)
    {
        error_ = error;
        const bool readerGone =
            error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
        state_ = readerGone ? wsReaderGone : wsFailed;
    }

    HANDLE handle_;
    TWindows1251Encoder encoder_;
    std::string encoded_;
    TWriteState state_ = wsWriting;
    DWORD error_ = 0;
};

bool IsModifierKey(WORD key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_CAPITAL || key == VK_NUMLOCK ||
           key == VK_SCROLL || key == VK_LWIN || key == VK_RWIN;
}

// Waits for one key press on the console input; Shift, Ctrl and Alt alone are no key.
void WaitForConsoleKey(HANDLE input)
{
    for (;;) {
        INPUT_RECORD record;
        DWORD count = 0;
        if (!ReadConsoleInputW(input, &record, 1, &count) || count == 0)
            return;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
            !IsModifierKey(record.Event.KeyEvent.wVirtualKeyCode))
            return;
    }
}

class TWindowsConsole : public TInteractiveConsole {
public:
    explicit TWindowsConsole(TOutputWriter& out)
        : TInteractiveConsole(out), input_(GetStdHandle(STD_INPUT_HANDLE)), output_(GetStdHandle(STD_OUTPUT_HANDLE))
    {
    }

    bool SetConsoleCP(unsigned codePage) override { return ::SetConsoleCP(codePage) != 0; }
    bool SetConsoleOutputCP(unsigned codePage) override { return ::SetConsoleOutputCP(codePage) != 0; }

protected:
    bool OutputIsInteractive() const override { return IsConsole(output_); }
    bool InputIsInteractive() const override { return IsConsole(input_); }

    void EraseScreen() override
    {
        CONSOLE_SCREEN_BUFFER_INFO screen;
        if (!GetConsoleScreenBufferInfo(output_, &screen))
            return;
        const DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
        const COORD home = {0, 0};
        DWORD done;
        FillConsoleOutputCharacterA(output_, ' ', cells, home, &done);
        FillConsoleOutputAttribute(output_, screen.wAttributes, cells, home, &done);
        SetConsoleCursorPosition(output_, home);
    }

    void WaitForKey() override { WaitForConsoleKey(input_); }

private:
    HANDLE input_;
    HANDLE output_;
};

} // namespace

void PrepareProcess()
{
    EnsureX87ExtendedPrecision();
}

std::unique_ptr<TOutputSink> OpenStandardOutput()
{
    return std::make_unique<THandleSink>(GetStdHandle(STD_OUTPUT_HANDLE));
}

bool StandardOutputIsInteractive()
{
    return IsConsole(GetStdHandle(STD_OUTPUT_HANDLE));
}

std::unique_ptr<TConsolePlatform> OpenStandardConsole(TOutputWriter& out)
{
    return std::make_unique<TWindowsConsole>(out);
}

void WriteStandardError(const std::string& text)
{
    THandleSink sink(GetStdHandle(STD_ERROR_HANDLE));
    sink.Write(text.data(), text.size());
}
