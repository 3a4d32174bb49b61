/*
 * Builds the console program's messages that have a run-time part by appending the given pieces to
 * a fixed text. Each call returns a new UTF-8 string.
 */
#include "console_texts.h"

std::string UnreadableValueMessage(std::string_view inputName, std::string_view why, std::string_view stoppedAt)
{
    std::string message = "Не удалось прочитать значение ";
    // The tab-indented line break sets where the reading stopped on a line of its own, under the
    // reason.
    message.append(inputName).append(": ").append(why).append("!\n\t\t").append(stoppedAt);
    return message;
}

std::string ReadStoppedAtText(std::string_view excerpt)
{
    std::string text = "Чтение остановилось на «";
    text.append(excerpt).append("»");
    return text;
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
