#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Map;

struct MapObjectData {
    MapObjectType MapObjectT = {};
    ItemType CraftingItem = ItemType::None;
    int Level = 0;
    bool IsNew = true, IsSoftUnlocked = false, IsLocked = true;
};

struct MapData {
    int Id = 0;
    MapModeType MapMode = {};
    std::vector<MapObjectData> MapObjects;
    bool IsPopupShowed = false, IsPrestigeHelpShowed = false;
};

struct WorldData {
    bool Inited = false;
    std::vector<MapData> Maps;
};

struct StageData {
    int MaxStage = 1;
};

struct SaveData {
    int SaveVersionId = 1;
    StageData StageDat;
    WorldData World;
};

// TODO: seam
class SaveLoadManager : public Component {
public:
    static inline Handle<SaveLoadManager> Instance;

    VarnikTowerDefence::SaveData* SaveData() {
        static VarnikTowerDefence::SaveData data;
        return &data;
    }
    void SetWorldMaps(const std::vector<Handle<Map>>&) {}
    void SetMapPopupShowed(int) {}
    void SetPrestigeHelpShowed(int) {}
};

}  // namespace VarnikTowerDefence
