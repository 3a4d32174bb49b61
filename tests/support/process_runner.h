#pragma once

#include <string>
#include <vector>

struct TProcessResult {
    std::string output;  // standard output
    int exitStatus = -1; // valid when exited
    bool exited = false; // false: killed by a signal or by the time limit
    int signal = 0;
    bool timedOut = false;
};

// Runs `program` with `input` as its standard input (closed afterwards) and
// collects its standard output. The process is killed after `timeoutSeconds`.
// `environment` entries ("NAME=value") are added to the inherited environment.
TProcessResult RunProcess(const std::string& program, const std::string& input, double timeoutSeconds = 30,
                          const std::vector<std::string>& environment = {});

// The same for a program with arguments: command[0] is the program.
TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input, double timeoutSeconds = 30,
                          const std::vector<std::string>& environment = {});
