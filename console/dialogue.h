#pragma once

#include "console_platform.h"
#include "input_excerpt.h"
#include "input_reader.h"
#include "output_writer.h"

// Exit statuses of the console program.
inline constexpr int kExitDone = 0;        // a run ended in one of its three outcomes
inline constexpr int kExitRefused = 1;     // unreadable input, or storage that cannot be had
inline constexpr int kExitWriteFailed = 1; // standard output could not be written

// The console dialogue from the prompt to the pause: reads the ten inputs, echoes
// them, runs the calculation and prints its message or its report.
int RunDialogue(TLineSource& input, TOutputWriter& out, TConsolePlatform& console);

// The report of a solved run, or the message of any other outcome; returns the
// program's exit status for that outcome.
int PresentOutcome(TCalcOutcome outcome, const TCalcInput& input, const TCalcResult& result, TOutputWriter& out);

// The message for input that could not be read, showing where the reading stopped
// with the input's characters taken in `encoding`.
std::string ReadFailureMessage(const TReadFailure& failure, TInputEncoding encoding);

// The program's exit status: the dialogue's, unless its output failed (the failure
// is then written to standard error) or its reader went away (quietly, 0: the
// reader had what it wanted).
int FinalStatus(int dialogueStatus, const TOutputSink& output);
