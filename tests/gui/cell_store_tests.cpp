// The grid's cell store on its own, with a text type that is not Qt's.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/cell_store.h"

namespace {

using TCells = TCellStore<std::string>;

// Formats as text the test can trace: std::to_string's six decimals cut to `precision` characters,
// then the digits, so 2.5 with {3, 5} gives "2.5/5".
std::string Formatted(double value, const TNumberFormat& f)
{
    return std::to_string(value).substr(0, static_cast<size_t>(f.precision)) + "/" + std::to_string(f.digits);
}

std::string TextOf(const TCells& cells, int32_t col, int32_t row)
{
    return cells.Text(col, row, Formatted);
}

TEST(CellStore, EachKindOfCellGivesWayToTheNext)
{
    TCells cells;
    cells.Resize(2, 3);
    // The function's copies share this counter, so use_count tells whether the store still keeps
    // one: 2 means it does.
    auto rowsSeen = std::make_shared<int>(0);
    cells.SetTextsOfRows(0, 0, 2, [rowsSeen](int32_t row) { return "row " + std::to_string(row); });
    // By the checks below, the function gives rows 0 to 2 of column 0.
    EXPECT_EQ(TextOf(cells, 0, 1), "row 1");

    cells.SetText(0, 0, "a text longer than eight");
    cells.SetNumber(0, 1, 2.5, {ffGeneral, 3, 5});
    EXPECT_EQ(TextOf(cells, 0, 0), "a text longer than eight");
    EXPECT_EQ(TextOf(cells, 0, 1), "2.5/5");
    EXPECT_EQ(TextOf(cells, 0, 2), "row 2");
    EXPECT_EQ(rowsSeen.use_count(), 2) << "the function stays while a cell shows its text";
    cells.SetText(0, 2, "Err");
    EXPECT_EQ(rowsSeen.use_count(), 1) << "and goes with the last one";

    cells.SetText(0, 0, "");
    cells.SetText(0, 1, "Err");
    EXPECT_EQ(TextOf(cells, 0, 0), "");
    EXPECT_EQ(TextOf(cells, 0, 1), "Err");
    EXPECT_EQ(TextOf(cells, 0, 2), "Err");
    // Column 1 was never set and column 2 lies past the two columns; both read as empty.
    EXPECT_EQ(TextOf(cells, 1, 1), "") << "untouched";
    EXPECT_EQ(TextOf(cells, 2, 0), "") << "outside";
}

TEST(CellStore, ANumberBeyondTheFormatsItKeepsIsLeftToTheCaller)
{
    TCells cells;
    cells.Resize(1, 40);
    int32_t row = 0;
    for (; row < 40; ++row)
        if (!cells.SetNumber(0, row, row, {ffGeneral, 6, row}))
            break;
    // Rows 0 to 31 each need a new digits value; the 33rd format is refused, so SetNumber returns
    // false at row 32.
    EXPECT_EQ(row, 32) << "formats kept";
    EXPECT_EQ(TextOf(cells, 0, 31), "31.000/31");
    // Precision 6 with 3 digits was kept at row 3, so no new format is needed.
    EXPECT_TRUE(cells.SetNumber(0, 35, 1, {ffGeneral, 6, 3})) << "a format it keeps already";
    EXPECT_EQ(TextOf(cells, 0, 35), "1.0000/3");
}

TEST(CellStore, ManyTextsOfAColumnAndAnEmptyCopy)
{
    TCells cells;
    cells.Resize(1, 1000);
    for (int32_t row = 0; row < 1000; ++row)
        cells.SetText(0, row, "text " + std::to_string(row));
    cells.SetText(0, 500, "");
    EXPECT_EQ(TextOf(cells, 0, 999), "text 999");
    EXPECT_EQ(TextOf(cells, 0, 500), "");

    // The copy has the same rows but no texts, and the original keeps its own.
    const TCells empty = cells.EmptyCopy();
    EXPECT_EQ(empty.RowCount(), 1000);
    EXPECT_EQ(TextOf(empty, 0, 999), "");
    EXPECT_EQ(TextOf(cells, 0, 999), "text 999");

    cells.Resize(1, 10);
    cells.Resize(1, 1000);
    EXPECT_EQ(TextOf(cells, 0, 9), "text 9");
    // Shrinking to 10 rows dropped rows 10 and on; growing back brings them back empty.
    EXPECT_EQ(TextOf(cells, 0, 10), "") << "dropped with the rows";
}

} // namespace
