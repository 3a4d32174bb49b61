/*
 * Runs a command in a forked child wired to three pipes, then feeds and drains those pipes from
 * one poll loop until both output pipes close or the deadline passes. ChildExec rewires
 * descriptors 0 to 2 and applies the environment before the exec. The parent writes the input
 * without blocking, keeps standard output up to the limit and standard error in full, then reaps
 * the child and maps its wait status.
 */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process_runner.h"

namespace {

// Runs only in the forked child and never returns: exit status 126 when the output file cannot be
// opened, 127 when the exec fails. The pipes carry O_CLOEXEC, so only the dup2 copies on 0, 1 and
// 2 survive the exec.
void ChildExec(const std::vector<std::string>& command, int inRead, int outWrite, int errWrite,
               const TProcessOptions& options)
{
    dup2(inRead, STDIN_FILENO);
    dup2(errWrite, STDERR_FILENO);
    if (options.output == otRunner) {
        dup2(outWrite, STDOUT_FILENO);
    } else if (options.output == otFile) {
        const int fd = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            _exit(126);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    } else {
        close(STDOUT_FILENO);
    }
    for (const std::string& entry : options.environment)
        putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

} // namespace

TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input,
                          const TProcessOptions& options)
{
    TProcessResult result;
    int toChild[2], fromChild[2], errFromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || pipe2(errFromChild, O_CLOEXEC) != 0)
        return result;
    // With SIGPIPE ignored, writing to a program that has stopped reading fails with an error
    // instead of killing the runner.
    std::signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0)
        ChildExec(command, toChild[0], fromChild[1], errFromChild[1], options);
    // The parent drops the child's ends, because its own copies would otherwise keep the pipes
    // open and no end of file would ever arrive.
    close(toChild[0]);
    close(fromChild[1]);
    close(errFromChild[1]);
    fcntl(toChild[1], F_SETFL, O_NONBLOCK);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.timeoutSeconds);
    size_t sent = 0;
    int inFd = toChild[1], outFd = fromChild[0], errFd = errFromChild[0];
    if (input.empty())
        CloseFd(inFd);
    char buffer[65536];
    while (outFd >= 0 || errFd >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            result.timedOut = true;
            break;
        }
        // A closed descriptor (-1) is left out by poll.
        pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        const int count = poll(fds, 3, static_cast<int>(left.count()));
        if (count < 0 && errno != EINTR)
            break;
        // Write errors other than EAGAIN and EINTR, such as a pipe the program has closed, count
        // as all sent, so the input side is closed.
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(inFd, input.data() + sent, input.size() - sent);
            if (n > 0)
                sent += static_cast<size_t>(n);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                sent = input.size();
            if (sent == input.size())
                CloseFd(inFd);
        }
        if (outFd >= 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            // Reads no further than the limit and then closes the pipe, like a reader that leaves
            // early; later writes by the program then fail.
            const size_t room = options.outputLimit - result.output.size();
            const ssize_t n = read(outFd, buffer, std::min(sizeof buffer, room));
            if (n > 0)
                result.output.append(buffer, static_cast<size_t>(n));
            if (n == 0 || (n < 0 && errno != EINTR) || result.output.size() >= options.outputLimit)
                CloseFd(outFd);
        }
        if (errFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = read(errFd, buffer, sizeof buffer);
            if (n > 0)
                result.errorOutput.append(buffer, static_cast<size_t>(n));
            if (n == 0 || (n < 0 && errno != EINTR))
                CloseFd(errFd);
        }
    }
    CloseFd(inFd);
    CloseFd(outFd);
    CloseFd(errFd);
    int status = 0;
    // The child is reaped even after SIGKILL. A timed-out run is never reported as exited, only
    // with its signal.
    waitpid(pid, &status, 0);
    if (!result.timedOut && WIFEXITED(status)) {
        result.exited = true;
        result.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}
