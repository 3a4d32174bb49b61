#include <cstring>

#include "console_platform.h"

void TInteractiveConsole::RunCommand(const char* command)
{
    if (std::strcmp(command, "cls") == 0)
        ClearScreen();
    else if (std::strcmp(command, "pause") == 0)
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
    out_.Text("Для продолжения нажмите любую клавишу . . . ");
    out_.Flush();
    WaitForKey();
    out_.Text("\n");
    out_.Flush();
}
