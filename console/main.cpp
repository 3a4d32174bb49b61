/*
 * Wires standard output, standard input and the console into one dialogue; the writer lives in an
 * inner scope so its final flush reaches the sink before FinalStatus reads its state.
 */
#include <cstdio>
#include <memory>

#include "console_platform.h"
#include "dialogue.h"

int main()
{
    PrepareProcess();
    const std::unique_ptr<TOutputSink> output = OpenStandardOutput();
    int status;
    {
        TOutputWriter out(*output, StandardOutputIsInteractive());
        TFileLines input(stdin);
        const std::unique_ptr<TConsolePlatform> console = OpenStandardConsole(out);
        status = RunDialogue(input, out, *console);
    } // the last of the output is written here
    return FinalStatus(status, *output);
}
