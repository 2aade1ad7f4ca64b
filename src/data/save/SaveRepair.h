#pragma once

namespace VarnikTowerDefence {

struct OfflineSaveData;
struct SaveData;

// Brings values that the game can't have written back into range, and drops records that name nothing or repeat a
// key. Each repair is logged. Cards and items that aren't known are kept.
void RepairSave(SaveData& save);
void RepairSave(OfflineSaveData& save);

}  // namespace VarnikTowerDefence
