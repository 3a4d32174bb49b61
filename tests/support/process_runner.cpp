#include "process_runner.h"

TProcessResult RunProcess(const std::string& program, const std::string& input, double timeoutSeconds,
                          const std::vector<std::string>& environment)
{
    return RunCommand({program}, input, timeoutSeconds, environment);
}

TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input, double timeoutSeconds,
                          const std::vector<std::string>& environment)
{
    TProcessOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.environment = environment;
    return RunCommand(command, input, options);
}
