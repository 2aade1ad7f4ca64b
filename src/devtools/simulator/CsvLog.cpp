/*
 * Gathers a table as text, cell by cell, and writes it out in one go. endRow pads the row and
 * commits it, so cells added after the last endRow are not saved.
 */
#include "devtools/simulator/CsvLog.h"

#include "platform/Files.h"

namespace VarnikTowerDefence {

void CsvLog::addCell(std::string_view cell) {
    if (mCells >= mFields) return;
    if (mCells++ > 0) mRow += ',';
    mRow += cell;
}

void CsvLog::addMissing(int cells) {
    for (int cell = 0; cell < cells; ++cell) addCell("n/a");
}

void CsvLog::endRow() {
    while (mCells < mFields) addCell("");
    // A row that is left out still uses up one of the allowed rows.
    if (mRowsLeft > 0 && !mRow.starts_with(',')) mText += mRow + '\n';
    mRowsLeft = std::max(mRowsLeft - 1, 0);
    mRow.clear();
    mCells = 0;
}

bool CsvLog::saveCSVtoFile() const {
    std::ofstream file("CSVData.csv", std::ios::binary);
    file << mText;
    // Closing flushes the text, so a write that fails late still shows in the tests below.
    file.close();
    file ? Log::Info("MetaMaker CSVData saved!") : Log::Error("ERROR: can't write CSVData.csv");
    return !file.fail();
}

}  // namespace VarnikTowerDefence
