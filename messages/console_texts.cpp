#include "console_texts.h"

std::string UnreadableValueMessage(std::string_view inputName, std::string_view why)
{
    std::string message = "Не удалось прочитать значение ";
    message.append(inputName).append(": ").append(why).append("!");
    return message;
}

std::string WriteFailureMessage(std::string_view why)
{
    std::string message = "Ошибка записи в стандартный вывод: ";
    message.append(why).append("; вывод прерван и может быть неполным.\n");
    return message;
}

std::string ErrorNumberText(unsigned long number)
{
    return "код ошибки " + std::to_string(number);
}
