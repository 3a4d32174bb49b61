#include "dialogue.h"

#include "outcome_messages.h"
#include "report.h"

std::string ReadFailureMessage(const TReadFailure& failure)
{
    const std::string start = std::string("Не удалось прочитать значение ") + InputName(failure.position) + ": ";
    switch (failure.problem) {
    case rpEndOfInput:
        return start + "ввод закончился раньше, чем были введены все десять значений!";
    case rpNotANumber:
        return start + "это не число (дробная часть отделяется точкой)!";
    case rpOutOfRange:
        return start + "целое число вне диапазона от -2147483648 до 2147483647!";
    case rpNotFinite:
        return start + "число должно быть конечным и не больше 1.7e308 по модулю!";
    case rpTooLong:
        return start + "запись числа слишком длинная!";
    case rpNone:
        break;
    }
    return start + "ошибка ввода!";
}

std::string WriteFailureMessage(const std::string& reason)
{
    return "Ошибка записи в стандартный вывод: " + reason + "; вывод прерван и может быть неполным.\n";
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
    return outcome == coNoStorage ? kExitRefused : kExitDone;
}

int RunDialogue(TLineSource& source, TOutputWriter& out, TConsolePlatform& console)
{
    console.SetConsoleCP(1251);
    console.SetConsoleOutputCP(1251);
    out.Text("Введите xn,dx,an,ak,da,c,d,eps,n,km: ");
    out.EndLine();
    out.Flush(); // the user must see the prompt before typing, also in a pipe
    if (out.Stopped())
        return kExitWriteFailed; // no one would see the rest

    TCalcInput input;
    TReadFailure failure;
    int status;
    if (!ReadInputs(source, input, failure)) {
        // The screen is kept, so the typed line stays in view above the message.
        PrintMessage(out, ReadFailureMessage(failure));
        status = kExitRefused;
    } else {
        console.RunCommand("cls");
        PrintEcho(out, input);
        TCalcResult result;
        const TCalcOutcome outcome = RunCalculation(input, result);
        status = PresentOutcome(outcome, input, result, out);
    } // the run's storage is released here, before the pause
    out.Flush();
    if (!out.Stopped())
        console.RunCommand("pause");
    return status;
}
