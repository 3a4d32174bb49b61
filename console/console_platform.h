#pragma once

#include <memory>
#include <string>

#include "input_excerpt.h"
#include "output_writer.h"

// The command processor's commands that the dialogue runs.
inline constexpr const char* kClearScreenCommand = "cls";
inline constexpr const char* kPauseCommand = "pause";

// What the dialogue needs of the console it runs in: the code pages and the
// command processor's "cls" and "pause".
class TConsolePlatform {
public:
    virtual ~TConsolePlatform() = default;
    virtual bool SetConsoleCP(unsigned codePage) = 0;
    virtual bool SetConsoleOutputCP(unsigned codePage) = 0;
    // "cls" clears the screen; "pause" waits for a key. Other commands do nothing.
    virtual void RunCommand(const char* command) = 0;
    // How standard input's bytes stand for characters once the input code page is set.
    virtual TInputEncoding InputEncoding() const = 0;
};

// The terminal or console the program runs in. "cls" clears it when standard
// output is one, and "pause" shows the prompt and waits for one key when standard
// input is one, so the program also works in pipes and scripts. Each platform
// says what it has and how to erase the screen and take a key.
class TInteractiveConsole : public TConsolePlatform {
public:
    explicit TInteractiveConsole(TOutputWriter& out) : out_(out) {}
    void RunCommand(const char* command) override;

protected:
    virtual bool OutputIsInteractive() const = 0;
    virtual bool InputIsInteractive() const = 0;
    // Erases what is shown and puts the cursor home; what was written is flushed.
    virtual void EraseScreen() = 0;
    // Waits for one key press without echo.
    virtual void WaitForKey() = 0;

    TOutputWriter& out_;

private:
    void ClearScreen();
    void Pause();
};

// The program's own standard streams and the terminal or console behind them.
// Each platform has its file: console_platform_posix.cpp (a POSIX terminal: UTF-8
// text, LF line ends) and console_platform_windows.cpp (a Windows console: code
// page 1251, CRLF line ends). In both, the screen is cleared only on a terminal or
// console, and the pause waits only when standard input is one, so the program
// also works in pipes and scripts.

// Sets up the process before anything is written: on POSIX, a broken pipe is
// reported by write, not by a signal.
void PrepareProcess();

// Standard output as the console writes it, reporting what became of the writes.
std::unique_ptr<TOutputSink> OpenStandardOutput();

// Whether standard output is a terminal or console, where each line is shown at once.
bool StandardOutputIsInteractive();

// The terminal or console behind the standard streams, clearing and pausing through `out`.
std::unique_ptr<TConsolePlatform> OpenStandardConsole(TOutputWriter& out);

// Why a write failed, in words, from the system's error number (errno on POSIX, the
// error code on Windows): the common causes by name, any other by its number.
std::string WriteFailureReason(unsigned long systemError);

// Writes a UTF-8 text to standard error, in the encoding and with the line ends of
// standard output. Errors are ignored: there is nowhere left to report them.
void WriteStandardError(const std::string& text);
