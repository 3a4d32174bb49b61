#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "float_format.h"

// The cells of a grid as they are kept, addressed (column, row) from 0; a text
// type of the caller's (TText: size(), ==).
//
// A cell is empty, holds a text of its own, one of a few short texts kept once
// for all cells ("Err"), a number with the format it is to be shown in, or the
// text a column's function gives for its row. A number's text is formed only
// when someone reads it (Text), by the caller's formatter: tables of a million
// rows fill quickly and take a few bytes a cell.
template <class TText> class TCellStore {
public:
    using TTextOfRow = std::function<TText(int32_t row)>;

    int32_t ColCount() const { return static_cast<int32_t>(columns_.size()); }
    int32_t RowCount() const { return rowCount_; }
    bool Contains(int32_t col, int32_t row) const
    {
        return col >= 0 && col < ColCount() && row >= 0 && row < rowCount_;
    }

    // At least one row and one column remain. Cells outside the new size go;
    // new ones are empty.
    void Resize(int32_t cols, int32_t rows)
    {
        columns_.resize(static_cast<size_t>(std::max(cols, 1)));
        rowCount_ = std::max(rows, 1);
        for (TColumn& column : columns_)
            column.Resize(rowCount_);
    }

    // A store of the same size with every cell empty.
    TCellStore EmptyCopy() const
    {
        TCellStore empty;
        empty.Resize(ColCount(), rowCount_);
        return empty;
    }

    // What the cell shows; `formatNumber(value, format)` gives a number's text.
    // Outside the store, an empty text.
    template <class TFormatNumber> TText Text(int32_t col, int32_t row, const TFormatNumber& formatNumber) const
    {
        if (!Contains(col, row))
            return TText();
        const TColumn& column = columns_[static_cast<size_t>(col)];
        const TTag tag = column.tags[static_cast<size_t>(row)];
        switch (tag.Kind()) {
        case TKind::Empty:
            break;
        case TKind::OwnText:
            return column.Text(row);
        case TKind::RowText:
            return column.textOfRow(row);
        case TKind::SharedText:
            return sharedTexts_[tag.Slot()];
        case TKind::Number:
            return formatNumber(column.numbers[static_cast<size_t>(row)], formats_[tag.Slot()]);
        }
        return TText();
    }

    // Writing outside the store writes nothing.
    void SetText(int32_t col, int32_t row, const TText& text)
    {
        if (!Contains(col, row))
            return;
        TColumn& column = columns_[static_cast<size_t>(col)];
        Clear(column, row);
        if (text.size() == 0)
            return;
        if (const auto slot = SharedSlotOf(text)) {
            column.tags[static_cast<size_t>(row)] = TTag(TKind::SharedText, *slot);
            return;
        }
        column.SetText(row, text);
        column.tags[static_cast<size_t>(row)] = TTag(TKind::OwnText);
    }

    // False when the store keeps no more formats (a few are ever used): the
    // caller then sets the number's text instead. Outside the store, true.
    bool SetNumber(int32_t col, int32_t row, double value, const TNumberFormat& format)
    {
        if (!Contains(col, row))
            return true;
        const auto slot = FormatSlotOf(format);
        if (!slot)
            return false;
        TColumn& column = columns_[static_cast<size_t>(col)];
        Clear(column, row);
        if (column.numbers.empty())
            column.numbers.resize(column.tags.size());
        column.numbers[static_cast<size_t>(row)] = value;
        column.tags[static_cast<size_t>(row)] = TTag(TKind::Number, *slot);
        return true;
    }

    // Cells firstRow .. lastRow of the column show textOfRow(row). A column has
    // one such function: cells that showed an earlier one are emptied. False
    // when no cell of the store is meant.
    bool SetTextsOfRows(int32_t col, int32_t firstRow, int32_t lastRow, TTextOfRow textOfRow)
    {
        firstRow = std::max(firstRow, 0);
        lastRow = std::min(lastRow, rowCount_ - 1);
        if (col < 0 || col >= ColCount() || firstRow > lastRow)
            return false;
        TColumn& column = columns_[static_cast<size_t>(col)];
        std::replace(column.tags.begin(), column.tags.end(), TTag(TKind::RowText), TTag(TKind::Empty));
        column.rowTextCells = 0;
        for (int32_t row = firstRow; row <= lastRow; ++row) {
            Clear(column, row);
            column.tags[static_cast<size_t>(row)] = TTag(TKind::RowText);
        }
        column.textOfRow = std::move(textOfRow);
        column.rowTextCells = lastRow - firstRow + 1;
        return true;
    }

private:
    enum class TKind : uint8_t { Empty, OwnText, RowText, SharedText, Number };

    // A cell's kind and, for a shared text or a number, the slot of its text or
    // format: one byte a cell.
    class TTag {
    public:
        static constexpr uint8_t kSlots = 32;
        TTag() = default;
        explicit TTag(TKind kind, uint8_t slot = 0) : bits_(static_cast<uint8_t>(slot << kKindBits | uint8_t(kind))) {}
        TKind Kind() const { return static_cast<TKind>(bits_ & kKindMask); }
        uint8_t Slot() const { return static_cast<uint8_t>(bits_ >> kKindBits); }
        bool operator==(const TTag&) const = default;

    private:
        // The kind in the low three bits, the slot in the five above.
        static constexpr int kKindBits = 3;
        static constexpr uint8_t kKindMask = (1 << kKindBits) - 1;
        uint8_t bits_ = 0;
    };

    // Texts this short are kept once for all the cells that show them.
    static constexpr size_t kSharedTextLength = 8;
    static constexpr size_t kSharedTexts = 16;

    // One column's cells. Own texts are kept sparsely until they are many.
    struct TColumn {
        std::vector<TTag> tags;
        std::vector<double> numbers; // from the first number on
        std::unordered_map<int32_t, TText> sparseTexts;
        std::vector<TText> denseTexts;
        TTextOfRow textOfRow;
        int32_t rowTextCells = 0; // cells showing textOfRow's text

        void Resize(int32_t rows)
        {
            const auto size = static_cast<size_t>(rows);
            tags.resize(size);
            if (!numbers.empty())
                numbers.resize(size);
            if (!denseTexts.empty())
                denseTexts.resize(size);
            std::erase_if(sparseTexts, [rows](const auto& cell) { return cell.first >= rows; });
            if (textOfRow) {
                rowTextCells = static_cast<int32_t>(std::count(tags.begin(), tags.end(), TTag(TKind::RowText)));
                if (rowTextCells == 0)
                    textOfRow = nullptr;
            }
        }

        const TText& Text(int32_t row) const
        {
            static const TText none;
            if (!denseTexts.empty())
                return denseTexts[static_cast<size_t>(row)];
            const auto found = sparseTexts.find(row);
            return found == sparseTexts.end() ? none : found->second;
        }

        void SetText(int32_t row, const TText& text)
        {
            if (!denseTexts.empty()) {
                denseTexts[static_cast<size_t>(row)] = text;
                return;
            }
            sparseTexts[row] = text;
            // Past an eighth of the column a plain array is smaller and faster.
            if (sparseTexts.size() > tags.size() / 8 + 16) {
                denseTexts.resize(tags.size());
                for (auto& [r, t] : sparseTexts)
                    denseTexts[static_cast<size_t>(r)] = std::move(t);
                sparseTexts.clear();
            }
        }

        void DropText(int32_t row)
        {
            if (!denseTexts.empty())
                denseTexts[static_cast<size_t>(row)] = TText();
            else
                sparseTexts.erase(row);
        }
    };

    // Empties the cell: its own text goes, and the column's function goes with
    // the last cell that showed its text.
    static void Clear(TColumn& column, int32_t row)
    {
        TTag& tag = column.tags[static_cast<size_t>(row)];
        if (tag.Kind() == TKind::OwnText)
            column.DropText(row);
        if (tag.Kind() == TKind::RowText && --column.rowTextCells == 0)
            column.textOfRow = nullptr;
        tag = TTag(TKind::Empty);
    }

    std::optional<uint8_t> SharedSlotOf(const TText& text)
    {
        for (size_t i = 0; i < sharedTexts_.size(); ++i)
            if (sharedTexts_[i] == text)
                return static_cast<uint8_t>(i);
        if (static_cast<size_t>(text.size()) > kSharedTextLength || sharedTexts_.size() >= kSharedTexts)
            return std::nullopt;
        sharedTexts_.push_back(text);
        return static_cast<uint8_t>(sharedTexts_.size() - 1);
    }

    std::optional<uint8_t> FormatSlotOf(const TNumberFormat& format)
    {
        for (size_t i = 0; i < formats_.size(); ++i)
            if (formats_[i] == format)
                return static_cast<uint8_t>(i);
        if (formats_.size() >= TTag::kSlots)
            return std::nullopt;
        formats_.push_back(format);
        return static_cast<uint8_t>(formats_.size() - 1);
    }

    std::vector<TColumn> columns_;
    int32_t rowCount_ = 0;
    std::vector<TNumberFormat> formats_;
    std::vector<TText> sharedTexts_;
};
