#pragma once

#include <string>
#include <string_view>

// The texts of the console program that a person reads, in UTF-8 (a Windows console
// gets them in code page 1251). The lines of the echo and of the report belong to
// their layout and stand with the report writer.

// The prompt for the ten inputs; a line end follows it.
inline constexpr std::string_view kInputPrompt = "Введите xn,dx,an,ak,da,c,d,eps,n,km: ";

// What the pause shows while it waits for a key.
inline constexpr std::string_view kPausePrompt = "Для продолжения нажмите любую клавишу . . . ";

// The message for a value of the input that could not be read: the value's name as
// the prompt gives it ("xn" … "km") and why, one of the reasons below; then, on a
// line of its own, where the reading stopped (ReadStoppedAtText or kReadStoppedAtEnd).
std::string UnreadableValueMessage(std::string_view inputName, std::string_view why, std::string_view stoppedAt);

// Where the reading stopped: the input from there on, an excerpt safe to print.
std::string ReadStoppedAtText(std::string_view excerpt);
inline constexpr std::string_view kReadStoppedAtEnd = "Чтение остановилось в конце ввода";

inline constexpr std::string_view kUnreadableInputEnded =
    "ввод закончился раньше, чем были введены все десять значений";
inline constexpr std::string_view kUnreadableNotANumber = "это не число (дробная часть отделяется точкой)";
// n and km are whole numbers: a fraction there is no slip of the decimal separator.
inline constexpr std::string_view kUnreadableNotAnInteger = "это не целое число";
inline constexpr std::string_view kUnreadableOutOfRange = "целое число вне диапазона от -2147483648 до 2147483647";
inline constexpr std::string_view kUnreadableNotFinite = "число должно быть конечным и не больше 1.7e308 по модулю";
inline constexpr std::string_view kUnreadableTooLong = "запись числа слишком длинная";
inline constexpr std::string_view kUnreadableOther = "ошибка ввода";

// The line for standard error when standard output could not be written, with why:
// one of the common causes below, or any other by its error number.
std::string WriteFailureMessage(std::string_view why);

inline constexpr std::string_view kWriteNoSpace = "на диске нет места";
inline constexpr std::string_view kWriteQuotaExceeded = "превышена дисковая квота";
inline constexpr std::string_view kWriteFileTooLarge = "файл слишком велик";
inline constexpr std::string_view kWriteIoError = "ошибка ввода-вывода";
inline constexpr std::string_view kWriteBadDescriptor = "неверный дескриптор файла";
inline constexpr std::string_view kWriteAccessDenied = "доступ запрещён";
inline constexpr std::string_view kWriteReadOnly = "файловая система доступна только для чтения";
// Any other cause, by the system's error number: "код ошибки 12".
std::string ErrorNumberText(unsigned long number);
