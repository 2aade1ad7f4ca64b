/*
 * Builds, replaces and destroys the units of one tower type, choosing each unit's look by the
 * level of the type's card. Real units and previews come from the same templates but stay in
 * separate lists, and only real ones get a cooldown bar and a sound. Every removal goes through
 * DestroyAll, which stops a unit before destroying it.
 */
#include "towers/TowerEntity.h"
#include "battle/CoolDownManager.h"
#include "data/AudioManager.h"
#include "data/TowerVisualManager.h"
#include "data/balance/metaManager.h"
#include "progression/cards/CardManager.h"
#include "towers/TowerUnit.h"
#include "towers/popups/WorldSpacePopUpManager.h"

namespace VarnikTowerDefence {
namespace {

// Empties the caller's list first, so it holds no unit that is being destroyed. StopTower must
// come before Destroy, because it frees enemies marked for shots that will now never leave.
void DestroyAll(std::vector<Handle<TowerUnit>>& units) {
    for (TowerUnit* unit : std::exchange(units, {})) {
        unit->StopTower();
        unit->Object().Destroy();
    }
}

}  // namespace

TowerUnit* TowerEntity::Instantiate() {
    const int looks = static_cast<int>(TowerUnitTemplates.size());
    // With three templates, card level 0 gives look 1 at index 0, and level 5 gives look 3 at
    // index 2. At least one template is required, since clamp needs its lower bound not to exceed
    // the upper.
    const int look = std::clamp(CardManager::Instance->GetTowerCardLevel(EntityTowerType), 1, looks);
    return TowerUnitTemplates[look - 1].Instantiate(&Object())->Get<TowerUnit>();
}

void TowerEntity::CreateUnit(int id, int sessionLevel, Vec3 position) {
    TowerUnit* unit = Instantiate();
    unit->Init(id, EntityTowerType, sessionLevel, position, EntityName);
    unit->CurrentCoolDownManager =
        TowerVisualManager::Instance->CoolDownBarObject.Instantiate(&unit->Object())->GetInChildren<CoolDownManager>();
    TowerUnits.emplace_back(unit);
    IsTowerBuilt = true;
    AudioManager::Instance->PlayBuildTowerSfx(EntityTowerType, 1);
}

void TowerEntity::CreateFakeUnit(int id, int sessionLevel, Vec3 position) {
    TowerUnit* unit = Instantiate();
    unit->FakeInit(id, EntityTowerType, sessionLevel, position, EntityName);
    FakeTowerUnits.emplace_back(unit);
}

void TowerEntity::DeleteUnit() {
    WorldSpacePopUpManager::Instance->ClosePopUps();
    DestroyAll(TowerUnits);
}

void TowerEntity::DeleteFakeUnit() {
    DestroyAll(FakeTowerUnits);
}

void TowerEntity::UpdateTowerMetas() {
    for (TowerUnit* unit : TowerUnits) unit->UpdateTowerMeta();
}

void TowerEntity::EvolveTowers() {
    if (CardManager::Instance->GetTowerCardLevel(EntityTowerType) >=
        metaManager::current->getIntMeta("cardMeta:MaxCardLevel")) {
        UpdateTowerMetas();
        return;
    }
    WorldSpacePopUpManager::Instance->ClosePopUps();
    // CreateUnit appends to TowerUnits, so the old units are moved out before the loop walks them.
    auto outgrown = std::exchange(TowerUnits, {});
    // The old unit's position already has the centre offset taken off, so it is passed on
    // unchanged.
    for (const TowerUnit* unit : outgrown) CreateUnit(unit->Id, unit->SessionLevel, unit->Object().Position());
    DestroyAll(outgrown);
}

}  // namespace VarnikTowerDefence
