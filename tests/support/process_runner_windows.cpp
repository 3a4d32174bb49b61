/*
 * Runs a command through CreateProcessA with inheritable pipe or file handles as its standard
 * streams. During a timed wait on the process, separate threads write the input and read standard
 * error and, for otRunner, standard output. POSIX-form paths are mapped to drive Z:, and each
 * argument is quoted so that the program's runtime splits the command line back into the same
 * words. Environment entries are set in this process around CreateProcessA and restored
 * afterwards, so the child inherits them.
 */
#include <windows.h>

#include <algorithm>
#include <thread>

#include "process_runner.h"

namespace {

// "/work/x/y.exe" → "Z:\work\x\y.exe": Wine shows the POSIX root as drive Z:.
std::string WindowsPath(const std::string& path)
{
    std::string result = !path.empty() && path[0] == '/' ? "Z:" + path : path;
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

// One argument as the C runtime's command-line parsing reads it back.
std::string Quoted(const std::string& argument)
{
    // Backslashes are held back until the next character is known. Before a quote they are
    // doubled, and one more escapes the quote; before other characters they stay as they are. At
    // the end they are doubled because the closing quote follows. For example, x\" becomes
    // "x\\\"".
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

void WriteAllAndClose(HANDLE handle, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<size_t>(data.size() - sent, 65536));
        if (!WriteFile(handle, data.data() + sent, piece, &written, nullptr))
            break; // the program no longer reads
        sent += written;
    }
    CloseHandle(handle);
}

void ReadAllAndClose(HANDLE handle, std::string& into, size_t limit)
{
    char buffer[65536];
    while (into.size() < limit) {
        DWORD count = 0;
        const auto want = static_cast<DWORD>(std::min(sizeof buffer, limit - into.size()));
        // A failed read or zero bytes means the program has closed its end. Stopping at the limit
        // and closing the handle makes the program's further writes fail.
        if (!ReadFile(handle, buffer, want, &count, nullptr) || count == 0)
            break;
        into.append(buffer, count);
    }
    CloseHandle(handle);
}

// Adds "NAME=value" entries to this process's environment, which the program
// inherits, and puts back the old values afterwards.
class TEnvironmentEntries {
public:
    explicit TEnvironmentEntries(const std::vector<std::string>& entries)
    {
        for (const std::string& entry : entries) {
            const size_t equals = entry.find('=');
            const std::string name = entry.substr(0, equals);
            char old[32768];
            // The old value is kept only when it fits in the buffer. An entry without '=' is set
            // to an empty value, and a name that was not set before is removed again in the
            // destructor by passing nullptr.
            const DWORD length = GetEnvironmentVariableA(name.c_str(), old, sizeof old);
            saved_.push_back({name, std::string(old, length < sizeof old ? length : 0), length > 0});
            SetEnvironmentVariableA(name.c_str(), equals == std::string::npos ? "" : entry.c_str() + equals + 1);
        }
    }
    ~TEnvironmentEntries()
    {
        for (const TSaved& s : saved_)
            SetEnvironmentVariableA(s.name.c_str(), s.existed ? s.value.c_str() : nullptr);
    }

private:
    struct TSaved {
        std::string name, value;
        bool existed;
    };
    std::vector<TSaved> saved_;
};

bool MakePipe(HANDLE& childEnd, HANDLE& ourEnd, bool childReads)
{
    // Both ends start out inheritable, and then our end is taken out of inheritance. The child
    // holds only its own end, so our reads see end of file once the child and our copy of its end
    // are closed.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read, write;
    if (!CreatePipe(&read, &write, &inherit, 0))
        return false;
    childEnd = childReads ? read : write;
    ourEnd = childReads ? write : read;
    SetHandleInformation(ourEnd, HANDLE_FLAG_INHERIT, 0);
    return true;
}

HANDLE OpenOutputFile(const std::string& path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const std::string name = WindowsPath(path);
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) // a device, such as a full one, is only opened
        file = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return file;
}

} // namespace

TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input,
                          const TProcessOptions& options)
{
    TProcessResult result;
    HANDLE childIn, toChild, childOut = nullptr, fromChild = nullptr, childErr, errFromChild;
    if (!MakePipe(childIn, toChild, true) || !MakePipe(childErr, errFromChild, false))
        return result;
    if (options.output == otRunner) {
        if (!MakePipe(childOut, fromChild, false))
            return result;
    } else if (options.output == otFile) {
        childOut = OpenOutputFile(options.outputFile);
        if (childOut == INVALID_HANDLE_VALUE)
            return result;
    }

    std::string commandLine;
    for (size_t k = 0; k < command.size(); ++k)
        commandLine += (k == 0 ? "" : " ") + Quoted(k == 0 ? WindowsPath(command[k]) : command[k]);
    const std::string program = WindowsPath(command[0]);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut; // none at all for otClosed
    startup.hStdError = childErr;
    PROCESS_INFORMATION process{};
    BOOL started;
    {
        // The scope restores the environment right after CreateProcessA, which gives the child the
        // environment as it is at that moment.
        const TEnvironmentEntries environment(options.environment);
        started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &process);
    }
    // Our copies of the child's ends are closed at once; otherwise the reader threads would never
    // see end of file.
    CloseHandle(childIn);
    CloseHandle(childErr);
    if (childOut != nullptr)
        CloseHandle(childOut);
    if (!started) {
        CloseHandle(toChild);
        CloseHandle(errFromChild);
        if (fromChild != nullptr)
            CloseHandle(fromChild);
        return result;
    }
    CloseHandle(process.hThread);

    // Separate threads keep a full pipe in one direction from blocking the other. After a timeout,
    // the terminated process's ends close, which ends each thread's loop before the joins.
    std::thread writer(WriteAllAndClose, toChild, std::cref(input));
    std::thread errorReader(ReadAllAndClose, errFromChild, std::ref(result.errorOutput), size_t(-1));
    std::thread outputReader;
    if (fromChild != nullptr)
        outputReader = std::thread(ReadAllAndClose, fromChild, std::ref(result.output), options.outputLimit);

    // The time limit is cut to whole milliseconds. The exit code is reported only when the wait
    // did not time out; a terminated process keeps timedOut set and exited false.
    const auto milliseconds = static_cast<DWORD>(options.timeoutSeconds * 1000);
    if (WaitForSingleObject(process.hProcess, milliseconds) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        result.timedOut = true;
    }
    writer.join();
    errorReader.join();
    if (outputReader.joinable())
        outputReader.join();
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    if (!result.timedOut) {
        result.exited = true;
        result.exitStatus = static_cast<int>(code);
    }
    return result;
}
