#pragma once

#include <string_view>

// The texts of the windowed program that a person reads, besides the run's
// outcomes (outcome_messages.h) and what its stored design holds: errors, menu
// items, dialog titles and file filters, in UTF-8. "%1" stands for the text or
// the file name the window puts in.

// A command that ends in an error of the program.
inline constexpr std::string_view kOutOfMemoryText = "Недостаточно памяти: команда не выполнена до конца.";
inline constexpr std::string_view kInternalErrorText = "Внутренняя ошибка программы: команда прервана.";

// A field's text that is no number of the required kind (%1: the text).
inline constexpr std::string_view kNotARealNumberText = "'%1' не является правильным числом";
inline constexpr std::string_view kNotAnIntegerText = "'%1' не является правильным целым числом";

// The grid's context menu and its Save as CSV (%1: the file's name).
inline constexpr std::string_view kCopyCellsText = "Копировать";
inline constexpr std::string_view kSelectAllCellsText = "Выделить всё";
inline constexpr std::string_view kSaveTableAsCsvText = "Сохранить как CSV…";
inline constexpr std::string_view kSaveTableDialogTitle = "Сохранить таблицу как CSV";
inline constexpr std::string_view kCsvFilesFilter = "Файлы CSV (*.csv)";
inline constexpr std::string_view kAllFilesFilter = "Все файлы (*)";
inline constexpr std::string_view kTableNotSavedText = "Не удалось сохранить таблицу в файл «%1».";

// The chart's context menu and its Save picture (%1: the file's name).
inline constexpr std::string_view kCopyPictureText = "Копировать изображение";
inline constexpr std::string_view kSavePictureText = "Сохранить изображение…";
inline constexpr std::string_view kSavePictureDialogTitle = "Сохранить изображение";
inline constexpr std::string_view kPngPicturesFilter = "Рисунок PNG (*.png)";
inline constexpr std::string_view kSvgPicturesFilter = "Рисунок SVG (*.svg)";
inline constexpr std::string_view kPictureNotSavedText = "Не удалось сохранить изображение в файл «%1».";

// What a screen reader says of the formula pictures, the table and the chart.
inline constexpr std::string_view kEquationPictureName = "Уравнение";
inline constexpr std::string_view kEquationPictureDescription =
    "e^(−x) + x² − 2 = 0: экспонента в степени минус x плюс x в квадрате минус 2 равно нулю.";
inline constexpr std::string_view kFunctionPictureName = "Функция";
inline constexpr std::string_view kFunctionPictureDescription =
    "y(x, a, b) = 4b − e^(a·x), при x < 1; x³ / √(a·x + b²), иначе. Игрек от x, a, b равен 4b минус "
    "экспонента в степени a на x при x меньше 1, иначе x в кубе, делённое на корень из a на x плюс b в "
    "квадрате.";
inline constexpr std::string_view kTableName = "Таблица значений функции";
// The chart's description (%1: how many lines, %2: their titles, %3 .. %6: the
// ranges shown on the X and Y axes), and that of a chart with no line.
inline constexpr std::string_view kChartDescriptionText = "Линий: %1 (%2). Ось X от %3 до %4, ось Y от %5 до %6.";
inline constexpr std::string_view kEmptyChartDescriptionText = "Линий нет.";
