#pragma once

#include "data/save/OfflineSaveData.h"

// The stored form of the two save documents: compact JSON.
namespace VarnikTowerDefence::SaveFormat {

std::string Write(const SaveData& save);
std::string Write(const OfflineSaveData& save);
// Nothing for a text of the wrong shape. Values that the game can't have written are repaired and logged.
std::optional<SaveData> ReadMain(std::string_view text);
std::optional<OfflineSaveData> ReadDevice(std::string_view text);

}  // namespace VarnikTowerDefence::SaveFormat
