#pragma once

#include "output_writer.h"

// What the dialogue needs of the console it runs in: the code pages and the
// command processor's "cls" and "pause".
class TConsolePlatform {
public:
    virtual ~TConsolePlatform() = default;
    virtual bool SetConsoleCP(unsigned codePage) = 0;
    virtual bool SetConsoleOutputCP(unsigned codePage) = 0;
    // "cls" clears the screen; "pause" waits for a key. Other commands do nothing.
    virtual void RunCommand(const char* command) = 0;
};

// A POSIX terminal. Texts are UTF-8, which is what the terminal shows, so the code
// pages need no switching. "cls" clears only a terminal, and "pause" waits only
// when standard input is a terminal, so the program also works in pipes and scripts.
class TPosixConsole : public TConsolePlatform {
public:
    TPosixConsole(TOutputWriter& out, int inputFd, int outputFd);
    bool SetConsoleCP(unsigned) override { return true; }
    bool SetConsoleOutputCP(unsigned) override { return true; }
    void RunCommand(const char* command) override;

private:
    void ClearScreen();
    void Pause();

    TOutputWriter& out_;
    int inputFd_;
    bool inputIsTerminal_;
    bool outputIsTerminal_;
};

// A console that does nothing: for running the dialogue without a terminal.
class TSilentConsole : public TConsolePlatform {
public:
    bool SetConsoleCP(unsigned) override { return true; }
    bool SetConsoleOutputCP(unsigned) override { return true; }
    void RunCommand(const char*) override {}
};

// Waits for one key press on the terminal `fd` without echo, restoring the
// terminal afterwards, also when the wait is ended by a signal such as Ctrl-C.
void WaitForKey(int fd);
