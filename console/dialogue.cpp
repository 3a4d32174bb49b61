/*
 * Runs one console session: it sets the console code pages, prompts and reads the ten inputs. On
 * unreadable input it prints a message naming the value and where reading stopped. Otherwise it
 * clears the screen, echoes the inputs, runs the calculation and presents the outcome; it then
 * pauses. The status from a read refusal or from PresentOutcome is returned, and FinalStatus may
 * replace it by the sink's state once the writer has been destroyed and its last text written.
 */
#include "dialogue.h"

#include "console_texts.h"
#include "outcome_messages.h"
#include "report.h"
#include "storage_limit.h"

namespace {

// n and km are the last two values, read as integers.
bool IsIntegerInput(int position)
{
    return position >= 8;
}

std::string_view ReadProblemText(TReadProblem problem, int position)
{
    switch (problem) {
    case rpEndOfInput:
        return kUnreadableInputEnded;
    case rpNotANumber:
        // Only a non-number depends on the kind of value: positions 0 to 7 are reals, so there it
        // reads as not a number.
        return IsIntegerInput(position) ? kUnreadableNotAnInteger : kUnreadableNotANumber;
    case rpOutOfRange:
        return kUnreadableOutOfRange;
    case rpNotFinite:
        return kUnreadableNotFinite;
    case rpTooLong:
        return kUnreadableTooLong;
    case rpNone:
        break;
    }
    return kUnreadableOther;
}

} // namespace

std::string ReadFailureMessage(const TReadFailure& failure, TInputEncoding encoding)
{
    // At the end of input there is no text to excerpt, since DescribeRest was not called and rest
    // is empty.
    const std::string stoppedAt = failure.problem == rpEndOfInput
                                      ? std::string(kReadStoppedAtEnd)
                                      : ReadStoppedAtText(InputExcerpt(failure.rest, failure.restGoesOn, encoding));
    return UnreadableValueMessage(InputName(failure.position), ReadProblemText(failure.problem, failure.position),
                                  stoppedAt);
}

int FinalStatus(int dialogueStatus, const TOutputSink& output)
{
    switch (output.State()) {
    case wsWriting:
        break;
    case wsReaderGone:
        return kExitDone;
    case wsFailed:
        WriteStandardError(WriteFailureMessage(output.FailureReason()));
        return kExitWriteFailed;
    }
    return dialogueStatus;
}

int PresentOutcome(TCalcOutcome outcome, const TCalcInput& input, const TCalcResult& r, TOutputWriter& out)
{
    if (outcome == coSolved)
        PrintReport(out, r.root, r.residual, r.X.data(), r.A.data(), r.Y.data(), r.Flag.data(), r.ParamCount, r.N);
    else
        PrintMessage(out, OutcomeMessage(outcome, input, r));
    // Every outcome but coNoStorage, solved or not, ends with kExitDone.
    return outcome == coNoStorage ? kExitRefused : kExitDone;
}

int RunDialogue(TLineSource& source, TOutputWriter& out, TConsolePlatform& console)
{
    console.SetConsoleCP(1251);
    console.SetConsoleOutputCP(1251);
    out.Text(kInputPrompt);
    out.EndLine();
    // If the prompt could not be written, reading input would wait for a user who sees nothing.
    out.Flush(); // the user must see the prompt before typing, also in a pipe
    if (out.Stopped())
        return kExitWriteFailed; // no one would see the rest

    TCalcInput input;
    TReadFailure failure;
    int status;
    if (!ReadInputs(source, input, failure)) {
        // The screen is kept, so the typed line stays in view above the message.
        PrintMessage(out, ReadFailureMessage(failure, console.InputEncoding()));
        status = kExitRefused;
    } else {
        // The clear comes only after a successful read and before the echo, so the echo and the
        // report start on a fresh screen.
        console.RunCommand(kClearScreenCommand);
        PrintEcho(out, input);
        TCalcResult result;
        // The calculation's storage is capped by StorageLimitBytes with the console's headroom;
        // exceeding it gives coNoStorage.
        const TCalcOutcome outcome = RunCalculation(input, result, StorageLimitBytes(kConsoleHeadroom));
        status = PresentOutcome(outcome, input, result, out);
    } // the run's storage is released here, before the pause
    out.Flush();
    // Once the sink takes nothing more, the pause prompt would go unseen, so the pause is skipped.
    if (!out.Stopped())
        console.RunCommand(kPauseCommand);
    return status;
}
