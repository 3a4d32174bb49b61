#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "dialogue.h"

int main()
{
    // A reader that goes away early (… | head) must not kill the program.
    std::signal(SIGPIPE, SIG_IGN);
    TFdSink sink(STDOUT_FILENO);
    TOutputWriter out(sink, isatty(STDOUT_FILENO) == 1);
    TFileLines input(stdin);
    TPosixConsole console(out, STDIN_FILENO, STDOUT_FILENO);
    return RunDialogue(input, out, console);
}
