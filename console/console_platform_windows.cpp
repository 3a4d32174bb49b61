// The console program in a Windows console: code page 1251 for input and output,
// the texts (UTF-8 in the program) written as Windows-1251 bytes with CRLF line
// ends, as a console program in text mode writes them.
#include "console_platform.h"

#include <windows.h>

#include "console_texts.h"
#include "windows_1251.h"

namespace {

// A disk quota used up; not every SDK's headers name it (MinGW-w64's do not).
constexpr DWORD kErrorDiskQuotaExceeded = 1295;

bool IsConsole(HANDLE handle)
{
    DWORD mode;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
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
    std::string FailureReason() const override { return WriteFailureReason(error_); }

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
    // The console's input code page; files and pipes are taken to be in it too, as
    // the program's output is.
    TInputEncoding InputEncoding() const override { return ieWindows1251; }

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
    // Nothing to prepare: Windows reports a pipe whose reader has gone as a
    // failed write, with no signal.
}

std::string WriteFailureReason(unsigned long systemError)
{
    switch (systemError) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::string(kWriteNoSpace);
    case kErrorDiskQuotaExceeded:
        return std::string(kWriteQuotaExceeded);
    case ERROR_FILE_TOO_LARGE:
        return std::string(kWriteFileTooLarge);
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE: // a device that does not work; also Wine's word for a POSIX error it has no name for
        return std::string(kWriteIoError);
    case ERROR_INVALID_HANDLE:
        return std::string(kWriteBadDescriptor);
    case ERROR_ACCESS_DENIED:
        return std::string(kWriteAccessDenied);
    case ERROR_WRITE_PROTECT:
        return std::string(kWriteReadOnly);
    }
    return ErrorNumberText(systemError);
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
