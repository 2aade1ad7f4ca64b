#pragma once

#include "data/save/OfflineSaveData.h"

namespace VarnikTowerDefence {

// Turns this device's log of play events into a report.
class StatProvider {
public:
    static const StatProvider Instance;

    int GetPrestigeCount() const;
    int GetLastPrestigeDiff() const;
    std::string GenerateStringReport() const;
    void CalculateSessionMetrics(std::string& avgSessionTimeStr, std::string& avgSessionCountStr) const;
    std::string GeneratePrestigeReportLine(const StatEventData& prestige) const;
};

}  // namespace VarnikTowerDefence
