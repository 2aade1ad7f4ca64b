#pragma once

#include "data/save/OfflineSaveData.h"

// The stored form of the two save documents: compact JSON.
namespace VarnikTowerDefence::SaveFormat {

std::string Write(const SaveData& save);
// Nothing for a text of the wrong shape. Values that the game can't have written are repaired and logged.
std::optional<SaveData> ReadMain(std::string_view text);
std::optional<OfflineSaveData> ReadDevice(std::string_view text);

// The main document as it goes to the cloud: with members that tell which installation uploaded it, and which of the
// purchases that it holds granted the store may still offer. Readers of the document skip them.
std::string WriteCloudCopy(const SaveData& save, const std::string& installationMark,
                           const std::vector<std::string>& grantedPurchases = {});
// That mark, or nothing for a copy that has none.
std::string InstallationMarkOf(std::string_view cloudCopy);
// Those purchases' ids; none for a copy that doesn't tell.
std::vector<std::string> GrantedPurchasesOf(std::string_view cloudCopy);

// Writes one device document again and again. Its event log only grows, to thousands of entries, so the text of each
// is made once and kept. Another document needs another writer.
class DeviceWriter {
public:
    std::string Write(OfflineSaveData& save);

private:
    std::string mEventsText;
    std::size_t mEventCount = 0;
};

}  // namespace VarnikTowerDefence::SaveFormat
