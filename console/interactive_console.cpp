/*
 * Carries out the two commands the dialogue issues, clearing the screen and pausing, each after
 * flushing the writer so earlier text appears first; any other command string does nothing.
 */
#include <cstring>

#include "console_platform.h"
#include "console_texts.h"

void TInteractiveConsole::RunCommand(const char* command)
{
    if (std::strcmp(command, kClearScreenCommand) == 0)
        ClearScreen();
    else if (std::strcmp(command, kPauseCommand) == 0)
        Pause();
}

void TInteractiveConsole::ClearScreen()
{
    out_.Flush();
    if (OutputIsInteractive())
        EraseScreen();
}

void TInteractiveConsole::Pause()
{
    out_.Flush();
    if (!InputIsInteractive())
        return;
    out_.Text(kPausePrompt);
    out_.Flush();
    WaitForKey();
    out_.Text("\n");
    out_.Flush();
}
