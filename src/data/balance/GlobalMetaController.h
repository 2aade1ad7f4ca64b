#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct GlobalMeta {
    GlobalMetaType MetaType = GlobalMetaType::None;
    int Level = 0;
};

// The levels of the six village upgrades that change numbers everywhere in the battle.
class GlobalMetaController : public Component {
public:
    static inline Handle<GlobalMetaController> Instance;

    void Init();
    bool TryInitFromSave();
    void InitDefaults();
    void ClampLevels();
    // After Init, only None has no record.
    GlobalMeta* GetGlobalMeta(GlobalMetaType type);
    int GetLevel(GlobalMetaType type);
    double GetMultiplier(GlobalMetaType type, MetaMapObjectInfluceType influence, int levelIncrement = 0);
    void IncreaseLevel(GlobalMetaType type, int amount);

    void OnCreated() override { Instance = this; }

private:
    GlobalMeta* Find(GlobalMetaType type);
    void AddMissingKinds();

    std::vector<GlobalMeta> mGlobalMetas;
};

}  // namespace VarnikTowerDefence
