#pragma once

// The flag beside every cell of a run's table.
inline constexpr double kCellHasValue = 0.0; // the cell's Y entry holds the point's value
inline constexpr double kCellNoValue = 1.0;  // the point has no value; its Y entry was never written

// Whether a cell's Y entry may be read. Only the flag written for a value counts:
// 1.0, a NaN or any other number means the entry holds nothing that was written,
// so every presenter shows such a cell as having no value.
inline bool CellHasValue(double flag)
{
    return flag == kCellHasValue;
}
