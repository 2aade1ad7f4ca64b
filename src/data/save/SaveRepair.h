#pragma once

namespace VarnikTowerDefence {

struct OfflineSaveData;
struct SaveData;

// Brings values that the game can't have written back into range, and drops records that name nothing or repeat a
// key. Each repair is logged. Cards and items that aren't known are kept. In a newer build's save, a record that names
// a kind this build doesn't know is dropped rather than given a fallback, for the caller to keep aside as it was.
void RepairSave(SaveData& save, bool fromNewerBuild = false);
void RepairSave(OfflineSaveData& save);

}  // namespace VarnikTowerDefence
