#include "outcome_messages.h"

std::string ToleranceMessage()
{
    return "Погрешность должна быть < 1 и > 0!";
}

std::string NoRootMessage(int32_t Km)
{
    return "Решение не найдено за " + std::to_string(Km) + " итераций";
}

std::string StorageMessage(const TCalcResult& result)
{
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
    return "Не удалось выделить память для таблицы!";
}
