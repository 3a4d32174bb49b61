/*
 * Turns a program of this build into its command words and passes the shorter runner calls on to
 * the platform's RunCommand that takes TProcessOptions. RunProcess goes through ProgramCommand;
 * the shorter RunCommand sets only the time limit and environment and keeps the default output
 * handling.
 */
#include "process_runner.h"

#include <algorithm>

std::vector<std::string> ProgramCommand(const std::string& program)
{
    std::vector<std::string> command;
#ifdef FENTRA_PROGRAM_EMULATOR
    const std::string emulator = FENTRA_PROGRAM_EMULATOR; // words separated by '|'
    // Empty words are skipped, so "a||b" gives "a" and "b". Letting begin reach the size keeps the
    // last word, which has no '|' after it.
    for (size_t begin = 0; begin <= emulator.size();) {
        const size_t end = std::min(emulator.find('|', begin), emulator.size());
        if (end > begin)
            command.push_back(emulator.substr(begin, end - begin));
        begin = end + 1;
    }
#endif
    command.push_back(program);
    return command;
}

TProcessResult RunProcess(const std::string& program, const std::string& input, double timeoutSeconds,
                          const std::vector<std::string>& environment)
{
    return RunCommand(ProgramCommand(program), input, timeoutSeconds, environment);
}

TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input, double timeoutSeconds,
                          const std::vector<std::string>& environment)
{
    TProcessOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.environment = environment;
    return RunCommand(command, input, options);
}
