// Whatever is typed into the fields, Execute either refuses it with the
// conversion error or the storage message, and the window keeps what it showed.

#include "calculation.h"
#include "gui_test_support.h"
#include "storage_limit.h"
#include "window_fixture.h"

namespace {

// 4000 digits is longer than the 64 characters the error message quotes, so the cut made by Quoted
// is exercised.
const QString kLongNumber = QString(4000, QLatin1Char('7'));

struct HostileText {
    const char* name;
    QString text;
};

void PrintTo(const HostileText& c, std::ostream* os)
{
    *os << c.name;
}

// "1", the locale's group separator and "000", as a user of that locale might write a thousand.
QString GroupedThousand()
{
    return QStringLiteral("1") + QLocale::system().groupSeparator() + QStringLiteral("000");
}

// The text as the conversion error quotes it.
QString Quoted(const QString& text)
{
    // Texts over 64 characters are cut to their first 64 plus an ellipsis; shorter texts are kept
    // whole.
    return text.size() <= 64 ? text : text.left(64) + QStringLiteral("…");
}

class HostileFields : public MainWindow, public testing::WithParamInterface<HostileText> {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        EnterInputs(TInputs{});
        // A successful run comes first, so the refusal can be checked to leave its results
        // unchanged.
        ASSERT_EQ(Click(Form1->Button2), ""); // the results of a run are on show
    }

    void ExpectRefused(TEdit* field, const QString& message)
    {
        // Every field is reset to its stored text, so only the one hostile field is at fault.
        EnterInputs(TInputs{});
        field->SetText(GetParam().text);
        ExpectExecuteRefusedWith(message);
    }
};

TEST_P(HostileFields, AreRefusedAsARealAndChangeNothing)
{
    // Edit1 holds Xn and is read as a real; Edit3 holds N and is read as an integer, which gives a
    // different message.
    ExpectRefused(Form1->Edit1, "'" + Quoted(GetParam().text) + "' не является правильным числом");
}

TEST_P(HostileFields, AreRefusedAsAnIntegerAndChangeNothing)
{
    ExpectRefused(Form1->Edit3, "'" + Quoted(GetParam().text) + "' не является правильным целым числом");
}

// The last argument names each instance after its case, such as
// Table/HostileFields.AreRefusedAsARealAndChangeNothing/Overflow.
INSTANTIATE_TEST_SUITE_P(Table, HostileFields,
                         testing::Values(HostileText{"Empty", ""}, HostileText{"Blank", " "},
                                         HostileText{"Overflow", "1e999"}, HostileText{"NotANumber", "nan"},
                                         HostileText{"Infinity", "inf"}, HostileText{"HexPrefix", "0x10"},
                                         HostileText{"FourThousandDigits", kLongNumber},
                                         HostileText{"Cyrillic", "двадцать"},
                                         HostileText{"GroupSeparator", GroupedThousand()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StorageCase {
    const char* name;
    TInputs inputs;
    // The values follow the order Xn, Dx, An, Ak, Da, C, D, Eps, N, Km, as ZeroStep's Da and
    // ReversedRange's An show.
    TCalcInput run; // the same inputs as numbers
    QString message;
};

void PrintTo(const StorageCase& c, std::ostream* os)
{
    *os << c.name;
}

class StorageRefusals : public MainWindow, public testing::WithParamInterface<StorageCase> {};

TEST_P(StorageRefusals, ShowTheStorageMessageAndChangeNothing)
{
    EnterInputs(TInputs{});
    ASSERT_EQ(Click(Form1->Button2), "");
    TCalcResult result;
    // Confirms through the calculation itself that these inputs are refused for storage, before
    // the window's message for them is checked.
    ASSERT_EQ(RunCalculation(GetParam().run, result, StorageLimitBytes()), coNoStorage);
    EnterInputs(GetParam().inputs);
    ExpectExecuteRefusedWith(GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StorageRefusals,
    testing::Values(
        StorageCase{"ZeroStep",
                    With([](TInputs& in) { in.Da = "0"; }),
                    {-2, 0.25, 1, 4, 0, 0, 8, 0.00001, 20, 50},
                    "Число значений параметра (Ak - An) / Da + 1 не определено: проверьте An, Ak и шаг Da!"},
        StorageCase{"ReversedRange",
                    With([](TInputs& in) { in.An = "7"; }),
                    {-2, 0.25, 7, 4, 1, 0, 8, 0.00001, 20, 50},
                    "Число значений параметра (Ak - An) / Da + 1 отрицательно: проверьте An, Ak и шаг Da!"},
        StorageCase{"CountBeyond32Bits",
                    With([](TInputs& in) { in.Da = "1e-300"; }),
                    {-2, 0.25, 1, 4, 1e-300, 0, 8, 0.00001, 20, 50},
                    "Число значений параметра (Ak - An) / Da + 1 слишком велико: проверьте An, Ak и шаг Da!"},
        StorageCase{"NegativeN",
                    With([](TInputs& in) { in.N = "-1"; }),
                    {-2, 0.25, 1, 4, 1, 0, 8, 0.00001, -1, 50},
                    "Число значений аргумента N не может быть отрицательным!"},
        StorageCase{"Terabytes",
                    With([](TInputs& in) {
                        // With An 1, Ak 4 and Da 0.000001, (4 - 1) / 0.000001 + 1 gives the
                        // 3000001 parameter values the message names.
                        in.N = "2000000000";
                        in.Da = "0,000001";
                    }),
                    {-2, 0.25, 1, 4, 0.000001, 0, 8, 0.00001, 2000000000, 50},
                    "Недостаточно памяти для таблицы из 3000001 значений параметра на 2000000000 значений аргумента!"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A table that fits the machine's memory but not the window's display of it
// (grid cells and chart points on top of the run's storage) is refused before
// its storage is taken.
TEST_F(MainWindow, ARunTooLargeToShowIsRefused)
{
    const uint64_t halfTheMemory = StorageLimitBytes() / 2;
    // Each argument takes three doubles (X, and one row of Y and Flag). For example, with 8-byte
    // doubles a limit of 4800 bytes gives 2400 / 24 = 100 arguments.
    const uint64_t arguments = halfTheMemory / (3 * sizeof(double)); // X and one row of Y and Flag
    // N is a 32-bit integer, so a larger count cannot be entered and the test is skipped.
    if (arguments > static_cast<uint64_t>(INT32_MAX))
        GTEST_SKIP() << "this machine's memory holds any one-row table";
    TInputs inputs;
    // Ak equal to An gives exactly one parameter value.
    inputs.Ak = inputs.An; // one parameter value
    inputs.N = QString::number(arguments);
    EnterInputs(inputs);
    const TCalcInput run{-2, 0.25, 1, 1, 1, 0, 8, 0.00001, static_cast<int32_t>(arguments), 50};
    TCalcResult result;
    // The calculation refuses this run when given a quarter of the limit, while its storage alone
    // takes half of it.
    ASSERT_EQ(RunCalculation(run, result, StorageLimitBytes() / 4), coNoStorage);
    ExpectExecuteRefusedWith("Недостаточно памяти для таблицы из 1 значений параметра на " +
                             QString::number(arguments) + " значений аргумента!");
}

} // namespace
