/*
 * Turns a run's outcome into the text a front end shows. Storage failures get their own text,
 * chosen by the result's StorageFailure; the two memory cases quote the table's size.
 */
#include "outcome_messages.h"

namespace {

std::string StorageMessage(const TCalcResult& result)
{
    // Formed for every case but read only by sfTooLarge and sfAllocationFailed, e.g. StorageRows
    // 1000 and N 50 quote 1000 parameter values on 50 argument values.
    const std::string size = std::to_string(result.StorageRows) + " значений параметра на " + std::to_string(result.N) +
                             " значений аргумента";
    switch (result.StorageFailure) {
    case sfNegativeN:
        return "Число значений аргумента N не может быть отрицательным!";
    case sfParamCountUndefined:
        return "Число значений параметра (Ak - An) / Da + 1 не определено: проверьте An, Ak и шаг Da!";
    case sfParamCountOutOfRange:
        return "Число значений параметра (Ak - An) / Da + 1 слишком велико: проверьте An, Ak и шаг Da!";
    case sfParamCountNegative:
        return "Число значений параметра (Ak - An) / Da + 1 отрицательно: проверьте An, Ak и шаг Da!";
    case sfTooLarge:
        return "Недостаточно памяти для таблицы из " + size + "!";
    case sfAllocationFailed:
        return "Не удалось выделить память для таблицы из " + size + "!";
    case sfNone:
        break;
    }
    // Reached for sfNone or an unnamed value: a storage outcome with no recorded reason still gets
    // a general text.
    return "Не удалось выделить память для таблицы!";
}

} // namespace

std::string OutcomeMessage(TCalcOutcome outcome, const TCalcInput& input, const TCalcResult& result)
{
    switch (outcome) {
    case coBadTolerance:
        return "Погрешность должна быть < 1 и > 0!";
    case coNoRoot:
        return "Решение не найдено за " + std::to_string(input.Km) + " итераций";
    case coNoStorage:
        return StorageMessage(result);
    case coSolved:
        break;
    }
    // Empty for coSolved and any outcome not named above.
    return {};
}
