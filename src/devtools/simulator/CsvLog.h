#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Rows of a fixed number of fields, kept as the text that they are written as.
class CsvLog {
public:
    // Cells and rows beyond these are dropped.
    CsvLog(int fields, int rows) : mFields(fields), mRowsLeft(rows) {}

    void addCell(std::string_view cell);
    void addCell(int cell) { addCell(std::to_string(cell)); }
    void addCell(double cell) { addCell(fmt::format("{:.15g}", cell)); }
    void addCells(const auto&... cells) { (addCell(cells), ...); }
    void addMissing(int cells);
    // A row whose first cell is empty is left out.
    void endRow();

    // False, and an error in the log, if it can't be written.
    bool saveCSVtoFile() const;
    const std::string& Text() const { return mText; }

private:
    std::string mText, mRow;
    int mFields, mRowsLeft, mCells = 0;
};

}  // namespace VarnikTowerDefence
