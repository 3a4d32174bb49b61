/*
 * Runs "cls" and "pause" on a POSIX terminal. WaitForKey turns off line mode and echo for one read
 * and then restores the saved settings. Handlers on the listed signals also restore them and
 * re-raise the signal, so an interrupted wait leaves the terminal usable. Whether input and output
 * are terminals is tested once, at construction.
 */
#include "console_platform.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kRestoringSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};

termios savedTerminal;
// It is -1 while no wait is running, so the handler then leaves the terminal settings alone.
volatile sig_atomic_t savedTerminalFd = -1;

void RestoreTerminalAndResignal(int signal)
{
    if (savedTerminalFd >= 0)
        tcsetattr(savedTerminalFd, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    // The default action is reinstated first, so the re-raised signal ends or stops the process as
    // it would without the handler.
    std::raise(signal);
}

} // namespace

void WaitForKey(int fd)
{
    if (tcgetattr(fd, &savedTerminal) != 0)
        return;
    struct sigaction previous[std::size(kRestoringSignals)];
    struct sigaction restoring {};
    restoring.sa_handler = RestoreTerminalAndResignal;
    sigemptyset(&restoring.sa_mask);
    savedTerminalFd = fd;
    for (size_t i = 0; i < std::size(kRestoringSignals); ++i)
        sigaction(kRestoringSignals[i], &restoring, &previous[i]);

    termios raw = savedTerminal;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // With VMIN 1 and VTIME 0, read blocks until at least one byte arrives, with no timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
    // One read takes a whole key, also one that sends several bytes (arrows, F-keys).
    char key[32];
    // The read is retried only after a signal interruption; any other error ends the wait.
    while (::read(fd, key, sizeof key) < 0 && errno == EINTR) {
    }
    tcsetattr(fd, TCSANOW, &savedTerminal);

    savedTerminalFd = -1;
    for (size_t i = 0; i < std::size(kRestoringSignals); ++i)
        sigaction(kRestoringSignals[i], &previous[i], nullptr);
}

TPosixConsole::TPosixConsole(TOutputWriter& out, int inputFd, int outputFd)
    : out_(out), inputFd_(inputFd), inputIsTerminal_(isatty(inputFd) == 1), outputIsTerminal_(isatty(outputFd) == 1)
{
}

void TPosixConsole::RunCommand(const char* command)
{
    if (std::strcmp(command, "cls") == 0)
        ClearScreen();
    else if (std::strcmp(command, "pause") == 0)
        Pause();
}

void TPosixConsole::ClearScreen()
{
    if (!outputIsTerminal_)
        return;
    // Cursor home, erase the screen and the scroll-back.
    out_.Text("\x1b[H\x1b[2J\x1b[3J");
    out_.Flush();
}

void TPosixConsole::Pause()
{
    // Pending output is flushed even when no prompt is shown.
    out_.Flush();
    if (!inputIsTerminal_)
        return;
    out_.Text("Для продолжения нажмите любую клавишу . . . ");
    out_.Flush();
    WaitForKey(inputFd_);
    out_.Text("\n");
    out_.Flush();
}
