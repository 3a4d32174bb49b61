// The console program on a POSIX terminal. Texts are UTF-8, which is what the
// terminal shows, so the code pages need no switching.
#include "console_platform.h"

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

#include "console_texts.h"

namespace {

constexpr int kRestoringSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};

termios savedTerminal;
volatile sig_atomic_t savedTerminalFd = -1;

void RestoreTerminalAndResignal(int signal)
{
    if (savedTerminalFd >= 0)
        tcsetattr(savedTerminalFd, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Waits for one key press on the terminal `fd` without echo, restoring the
// terminal afterwards, also when the wait is ended by a signal such as Ctrl-C.
void WaitForTerminalKey(int fd)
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
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &raw);
    // One read takes a whole key, also one that sends several bytes (arrows, F-keys).
    char key[32];
    while (::read(fd, key, sizeof key) < 0 && errno == EINTR) {
    }
    tcsetattr(fd, TCSANOW, &savedTerminal);

    savedTerminalFd = -1;
    for (size_t i = 0; i < std::size(kRestoringSignals); ++i)
        sigaction(kRestoringSignals[i], &previous[i], nullptr);
}

// A file descriptor. The first failed write ends the writing: EPIPE means the
// reader has gone, anything else (ENOSPC, EBADF, EIO, …) is a failure.
class TFdSink : public TOutputSink {
public:
    explicit TFdSink(int fd) : fd_(fd) {}

    void Write(const char* data, size_t size) override
    {
        while (size > 0 && state_ == wsWriting) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                error_ = errno;
                state_ = errno == EPIPE ? wsReaderGone : wsFailed;
                return;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
    }

    TWriteState State() const override { return state_; }
    std::string FailureReason() const override { return WriteFailureReason(static_cast<unsigned long>(error_)); }

private:
    int fd_;
    TWriteState state_ = wsWriting;
    int error_ = 0;
};

class TPosixConsole : public TInteractiveConsole {
public:
    TPosixConsole(TOutputWriter& out, int inputFd, int outputFd)
        : TInteractiveConsole(out), inputFd_(inputFd), inputIsTerminal_(isatty(inputFd) == 1),
          outputIsTerminal_(isatty(outputFd) == 1)
    {
    }

    bool SetConsoleCP(unsigned) override { return true; }
    bool SetConsoleOutputCP(unsigned) override { return true; }
    TInputEncoding InputEncoding() const override { return ieUtf8; }

protected:
    bool OutputIsInteractive() const override { return outputIsTerminal_; }
    bool InputIsInteractive() const override { return inputIsTerminal_; }

    void EraseScreen() override
    {
        // Cursor home, erase the screen and the scroll-back.
        out_.Text("\x1b[H\x1b[2J\x1b[3J");
        out_.Flush();
    }

    void WaitForKey() override { WaitForTerminalKey(inputFd_); }

private:
    int inputFd_;
    bool inputIsTerminal_;
    bool outputIsTerminal_;
};

} // namespace

void PrepareProcess()
{
    // A reader that goes away early (… | head) must not kill the program: the
    // failed write says so instead.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string WriteFailureReason(unsigned long systemError)
{
    switch (systemError) {
    case ENOSPC:
        return std::string(kWriteNoSpace);
    case EDQUOT:
        return std::string(kWriteQuotaExceeded);
    case EFBIG:
        return std::string(kWriteFileTooLarge);
    case EIO:
        return std::string(kWriteIoError);
    case EBADF:
        return std::string(kWriteBadDescriptor);
    case EACCES:
    case EPERM:
        return std::string(kWriteAccessDenied);
    case EROFS:
        return std::string(kWriteReadOnly);
    }
    return ErrorNumberText(systemError);
}

std::unique_ptr<TOutputSink> OpenStandardOutput()
{
    return std::make_unique<TFdSink>(STDOUT_FILENO);
}

bool StandardOutputIsInteractive()
{
    return isatty(STDOUT_FILENO) == 1;
}

std::unique_ptr<TConsolePlatform> OpenStandardConsole(TOutputWriter& out)
{
    return std::make_unique<TPosixConsole>(out, STDIN_FILENO, STDOUT_FILENO);
}

void WriteStandardError(const std::string& text)
{
    TFdSink sink(STDERR_FILENO);
    sink.Write(text.data(), text.size());
}
