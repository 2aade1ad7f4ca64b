/*
 * Runs the build spots of the current battle map: it numbers them, restores earlier purchases,
 * charges gold for spots and towers, and keeps the one list of tower choices that the spots share.
 * A tapped TowerPoint calls in here to pay, and changes its own state and look once the payment
 * succeeds. InitTowerPointPopupInfos has to fill PopUpInfos before a choice is offered, because
 * positions in that list serve as pop-up ids.
 */
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/scene/Collider.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

// The spot at which the finger suggests a second tower.
constexpr int HintedSpot = 1;

// Asks for the cost anew, because the entry keeps its price only as formatted text.
double BuildCost(const WorldSpacePopUpInfo& entry) {
    return EntityManager::Instance->GetInitialTowerCost(static_cast<TowerType>(entry.InfoId));
}

}  // namespace

// Ids follow the order of the list and saved purchases are matched by id, so reordering the spots
// would hand a purchase to another spot.
void MapManager::InitializeTowerPoints(const std::vector<TowerPointData>& savedPoints) {
    int id = 0;
    for (TowerPoint* spot : mCurrentBattleMap->TowerPoints) {
        // Init comes before Unlock: it sets the affordable flag from the gold at hand, and would
        // otherwise overwrite the true that Unlock leaves.
        spot->Init(id);
        const auto saved = std::ranges::find(savedPoints, id, &TowerPointData::Id);
        if (saved != savedPoints.end() && saved->Unlocked) spot->Unlock();
        spot->isSupportingTutorial =
            id == HintedSpot && !SaveLoadManager::Instance->SaveData()->TutData.SecondTowerBuild;
        ++id;
    }
}

// Only pays and saves; the calling spot unlocks itself when this returns true.
bool MapManager::TryUnlcokTowerPoint(TowerPoint* tP) {
    if (!CurrencyManager::Instance->CanSpendGold(tP->Price)) return false;
    CurrencyManager::Instance->DecreaseGold(tP->Price);
    SaveTowerPointStatus(tP, true);
    return true;
}

void MapManager::SaveTowerPointStatus(TowerPoint* tP, bool value) {
    CoreGameController::Instance->SaveTowerPoint(tP->Id, value);
}

void MapManager::UnLockTowerPoint(TowerPoint* tP) {
    tP->Unlock();
}

void MapManager::DisableTowerPoint(int id) {
    const auto& spots = mCurrentBattleMap->TowerPoints;
    if (id >= 0 && id < std::ssize(spots)) spots[id]->DisableTowerPoint();
}

// Touches just the look and the collider, so IsActive and IsUnlocked keep their values.
void MapManager::SetEnableTowerPoints(bool enable) {
    for (TowerPoint* spot : mCurrentBattleMap->TowerPoints) {
        spot->Object().Child(0)->SetActive(enable);
        spot->Object().Get<Collider>()->SetEnabled(enable);
    }
}

void MapManager::InitTowerPointPopupInfos() {
    const EntityManager& towers = *EntityManager::Instance;
    UnlockedTowerCards = CardManager::Instance->GetTowerCardsGroupedByClass();
    PopUpInfos.clear();
    for (CardInfo* card : UnlockedTowerCards) {
        const TowerType type = card->BaseCard->AsTower()->SubClassType;
        PopUpInfos.push_back(
            {.Price = Extensions::ToStringNotation(towers.GetInitialTowerCost(type)),
             .Description = card->BaseCard->ShortName,
             .Description2 = Extensions::ToStringNotation(towers.GetTowerLevelOneDamage(type, card->Level)),
             .InfoId = static_cast<int>(type),
             .IsUsed = !towers.IsTowerAvailable(type),
             .PopUpSprite = card->BaseCard->Icon,
             .CInfo = card});
    }
}

// New entries don't get CanAfford when the list is made, so this runs before the list is shown.
void MapManager::UpdatePopUpInfoCanAffords() {
    for (WorldSpacePopUpInfo& entry : PopUpInfos)
        entry.CanAfford = CurrencyManager::Instance->CanSpendGold(BuildCost(entry));
}

bool MapManager::OnBuildTower(int popUpID, TowerPoint* tP) {
    if (popUpID < 0 || popUpID >= std::ssize(PopUpInfos)) return false;
    const WorldSpacePopUpInfo& entry = PopUpInfos[popUpID];
    const auto type = static_cast<TowerType>(entry.InfoId);
    const double cost = BuildCost(entry);
    // Each refusal comes before the gold is taken, so a failed choice costs nothing.
    if (entry.IsUsed || !entry.CInfo->Unlocked || !CurrencyManager::Instance->CanSpendGold(cost)) return false;
    CurrencyManager::Instance->DecreaseGold(cost);
    CoreGameController::Instance->BuildTower(tP, type);
    return true;
}

}  // namespace VarnikTowerDefence
