/*
 * Keeps a level record for the global upgrades and turns it into the multiplier that the battle
 * uses. Init fills the records from the save, or from defaults if the save lists none. Readers
 * then go through GetGlobalMeta, which logs a missing record, and they fall back on level 0 or
 * multiplier 1. Saved levels are clamped against the caps of the balance document, so that
 * document must be loaded before Init. IncreaseLevel writes the new level back to the save.
 */
#include "data/balance/GlobalMetaController.h"

#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "towers/support/SupportSystemManager.h"

namespace VarnikTowerDefence {
namespace {

struct Upgrade {
    GlobalMetaType Type;
    MapObjectType Building;
};

// Ties a kind to the village building whose tuning it uses. A kind left out here gets no default
// record, a cap of 0 and a multiplier of 1.
constexpr Upgrade Upgrades[] = {{GlobalMetaType::GoldGain, MapObjectType::GlobalGoldGain},
                                {GlobalMetaType::BossHealthReducer, MapObjectType::BossHealthReducer},
                                {GlobalMetaType::EnemyHealthReducer, MapObjectType::EnemyHealthReducer},
                                {GlobalMetaType::BossSpeedReducer, MapObjectType::BossSpeedReducer},
                                {GlobalMetaType::ChestEnemyChance, MapObjectType::ChestEnemyChance},
                                {GlobalMetaType::TowerUpgradeCostReducer, MapObjectType::TowerUpgradeCostReducer}};

const Upgrade* UpgradeOf(GlobalMetaType type) {
    const auto* found = std::ranges::find(Upgrades, type, &Upgrade::Type);
    return found == std::end(Upgrades) ? nullptr : found;
}

void LogMissing(GlobalMetaType type) {
    Log::Error("Can't find global meta: " + NameOf(type));
}

}  // namespace

void GlobalMetaController::Init() {
    if (!TryInitFromSave()) InitDefaults();
}

bool GlobalMetaController::TryInitFromSave() {
    const std::vector<GlobalMetaData>& saved = SaveLoadManager::Instance->SaveData()->GlobalMetas;
    if (saved.empty()) return false;
    mGlobalMetas.clear();
    // If the save lists a kind twice, its first record wins and the later one is skipped.
    for (const GlobalMetaData& record : saved)
        if (!Find(record.MetaType)) mGlobalMetas.push_back({record.MetaType, record.Level});
    AddMissingKinds();
    ClampLevels();
    return true;
}

void GlobalMetaController::InitDefaults() {
    mGlobalMetas.clear();
    AddMissingKinds();
}

void GlobalMetaController::AddMissingKinds() {
    // New records start at level 0 and are handed to the save too. Adding may move the vector's
    // elements, so a pointer from Find mustn't be kept across this call.
    for (const Upgrade& upgrade : Upgrades)
        if (!Find(upgrade.Type))
            SaveLoadManager::Instance->TryAddGlobalMeta(mGlobalMetas.emplace_back(GlobalMeta{upgrade.Type}));
}

void GlobalMetaController::ClampLevels() {
    // A saved level 12 under a cap of 10 becomes 10; lower levels stay. The clamped value isn't
    // written to the save here.
    for (GlobalMeta& meta : mGlobalMetas) {
        const Upgrade* upgrade = UpgradeOf(meta.MetaType);
        meta.Level = std::min(meta.Level, upgrade ? metaManager::current->getMapObjectMaxLevel(upgrade->Building) : 0);
    }
}

GlobalMeta* GlobalMetaController::Find(GlobalMetaType type) {
    return FindRecord(mGlobalMetas, &GlobalMeta::MetaType, type);
}

GlobalMeta* GlobalMetaController::GetGlobalMeta(GlobalMetaType type) {
    GlobalMeta* meta = Find(type);
    if (!meta) LogMissing(type);
    return meta;
}

int GlobalMetaController::GetLevel(GlobalMetaType type) {
    const GlobalMeta* meta = GetGlobalMeta(type);
    return meta ? meta->Level : 0;
}

double GlobalMetaController::GetMultiplier(GlobalMetaType type, MetaMapObjectInfluceType influence,
                                           int levelIncrement) {
    const GlobalMeta* meta = GetGlobalMeta(type);
    const Upgrade* upgrade = UpgradeOf(type);
    if (!meta || !upgrade) return 1;
    // The increment previews another level without changing the record: level 3 with increment 1
    // gives the multiplier of level 4.
    const int level = meta->Level + levelIncrement;
    if (type == GlobalMetaType::ChestEnemyChance)
        return static_cast<float>(metaManager::current->getChestEnemyChangeValue(level));
    return metaManager::current->getMapObjectGlobalMetaMultiplier(upgrade->Building, influence, level);
}

void GlobalMetaController::IncreaseLevel(GlobalMetaType type, int amount) {
    GlobalMeta* meta = GetGlobalMeta(type);
    if (!meta) return LogMissing(type);
    meta->Level = SaturatingAdd(meta->Level, amount);
    SaveLoadManager::Instance->SetGlobalMeta(*meta);
    // This kind also affects the current slasher, which is updated at once. A scene without a
    // support system skips the step.
    if (type == GlobalMetaType::EnemyHealthReducer && SupportSystemManager::Instance)
        SupportSystemManager::Instance->UpdateCurrentSlasher();
}

}  // namespace VarnikTowerDefence
