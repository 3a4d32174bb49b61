#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

struct TProcessResult {
    std::string output;      // standard output (when it goes to the runner)
    std::string errorOutput; // standard error
    int exitStatus = -1;     // valid when exited
    bool exited = false;     // false: killed by a signal or by the time limit
    int signal = 0;
    bool timedOut = false;
};

// Where the program's standard output goes.
enum TOutputTarget {
    otRunner, // a pipe the runner reads
    otFile,   // the file TProcessOptions::outputFile, opened for writing
    otClosed, // nowhere: the program starts without a standard output
};

struct TProcessOptions {
    double timeoutSeconds = 30;           // then the process is killed
    std::vector<std::string> environment; // "NAME=value", added to the inherited environment
    TOutputTarget output = otRunner;
    std::string outputFile; // for otFile
    // For otRunner: the runner closes its end of the pipe after this many bytes,
    // like a reader that leaves early (… | head -c).
    size_t outputLimit = std::numeric_limits<size_t>::max();
};

// Runs command[0] with the arguments that follow it and `input` as its standard
// input (closed afterwards), collecting its standard output and standard error.
// On Windows a program path in the POSIX form (/work/…, as the build gives it to a
// program running under Wine) is taken as the same path on drive Z:.
TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input,
                          const TProcessOptions& options);

// The words that start `program`, one of the programs of this build: under the
// build's emulator in a cross build for another processor (qemu-user, which the
// system does not start by itself), the program alone otherwise.
std::vector<std::string> ProgramCommand(const std::string& program);

// A program of this build (see ProgramCommand), without arguments.
TProcessResult RunProcess(const std::string& program, const std::string& input, double timeoutSeconds = 30,
                          const std::vector<std::string>& environment = {});

// The same with a time limit and environment entries only.
TProcessResult RunCommand(const std::vector<std::string>& command, const std::string& input, double timeoutSeconds = 30,
                          const std::vector<std::string>& environment = {});
