// The end of a run: the dragon's scene, the reload, and the reward in the village.
#include <cstdlib>

#include "battle/CoreGameController.h"
#include "battle/GameWorld.h"
#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/OfflineManager.h"
#include "data/util/Utility.h"
#include "hud/GlobalUIManager.h"
#include "hud/InGameNotification.h"
#include "hud/InGameUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/AnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "progression/balloon/FlyingRewardController.h"
#include "screens/cards/SlotScreenUI.h"
#include "screens/items/GlobalItemUI.h"
#include "towers/EntityManager.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/support/SupportSystemManager.h"
#include "world/lands/MapManager.h"
#include "world/prestige/InfoPopupForConquestManager.h"
#include "world/prestige/PrestigeRewardConfirmationPopup.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr int ShowOrbs = 20;
constexpr float SecondsBetweenOrbs = 0.1f;

double PendingOrbs() {
    const std::string stored = Platform::Get<Platform::Preferences>().Get(CoreGameController::PendingOrbsKey);
    const double orbs = std::strtod(stored.c_str(), nullptr);
    return std::isfinite(orbs) && orbs > 0 ? orbs : 0;
}

}  // namespace

bool CoreGameController::CanMakePrestige() const {
    return mPrestigeStage < StageController::Instance->StageIndex();
}

void CoreGameController::GiveOrb(bool forMaxStage) {
    CurrencyManager::Instance->IncreaseOrb(CurrencyManager::Instance->GetPrestigeOfferOrbAmount(forMaxStage));
}

void CoreGameController::MakePrestige(double prestigeAmount) {
    if (mPrestigeFlag) return;
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    GlobalUIManager::Instance->ShowGlobalCurrencyUI(false);
    FlyingRewardController::Instance->KillFlyingReward();
    saves.SetPrestigeInstructorEntered();
    BottomMenuUI::Instance->ShowButtons(false);
    // It is still away if no wave has been sent since the game was started.
    CurrentGameWorld->Land();
    TryAdvanceToNextBattleMap();
    BottomMenuUI::Instance->GlobalItem->ResetItems();
    saves.SetPrestigeTutorialCompleted();

    saves.StoreWithNextSave(PendingOrbsKey, fmt::format("{}", prestigeAmount));
    if (MapManager::NewMapOpened())
        saves.StoreWithNextSave(MapManager::PendingConquestKey,
                                std::to_string(static_cast<int>(MapManager::PreviousBattleMapType())));
    saves.MakePrestige();
    OfflineManager::Instance->MakePrestige();

    InGameUI::Instance->SetVisible(false);
    mPrestigeFlag = true;
    AudioManager::Instance->PlayPrestigeSfx(1);
    StartRoutine(PrestigeRoutine());
    const StatisticsData& statistics = saves.OfflineSaveData()->StatData;
    if (AnalyticsManager::Current)
        AnalyticsManager::Current->onPrestigeStage(StageController::Instance->TotalLevel(), statistics.PrestigeCount,
                                                   statistics.LastPrestigeWaveDiff);
}

void CoreGameController::TryAdvanceToNextBattleMap() {
    if (StageController::Instance->StageIndex() < MapManager::Instance->CurrentBattleMap()->PassStage) return;
    SaveLoadManager::Instance->SetPrestigeTowers(SaveLoadManager::Instance->SaveData()->Towers);
    MapManager::Instance->TryAdvanceToNextMap();
}

Routine CoreGameController::PrestigeRoutine() {
    co_await RealSeconds(0.5f);
    CurrentGameWorld->Dracarys();
    co_await RealSeconds(1);
    WaveManager::Instance->Run();
    co_await RealSeconds(1.5f);
    StartRoutine(OrbDropRoutine());
    CurrentGameWorld->KillSpawner();
    co_await RealSeconds(1);
    WaveManager::Instance->PrestigeKillAll();
    co_await RealSeconds(5);
    WhiteScreenTemplate.Instantiate();
    co_await RealSeconds(2);
    Utility::RestartScene(false);
}

// Only a show: the reward popup pays after the reload.
Routine CoreGameController::OrbDropRoutine() {
    const Vec2 lair = MapManager::Instance->GetStartWayPoint(RowPosition::Center)->WayPointPosition;
    for (int orb = 0; orb < ShowOrbs; ++orb) {
        CollectableGoldManager::Instance->DropOrb(lair, CurrentGameWorld->GetDragonTransform());
        co_await GameSeconds(SecondsBetweenOrbs);
    }
}

void CoreGameController::AfterPrestige() {
    ComeFromPrestige = true;
    SetVillageModeAfterPrestige();
    TryCreateFakeTowers();
    VillageUI::Instance->SetVisibleNavigationButtonsParent(!MapManager::NewMapOpened());
    // The orbs are paid already if the last game ended during the ceremony.
    if (!Platform::Get<Platform::Preferences>().Has(PendingOrbsKey)) return OnPrestigeResultClosed();
    PrestigeRewardConfirmationPopup& popup = *PrestigeRewardConfirmationPopup::Instance;
    TutorialManager::OpenWhenNoLessonWaits(popup, [this, &popup] {
        popup.Open(CurrencyType::Prestige, PendingOrbs(), [this] { OnPrestigeResultClosed(); });
    });
}

void CoreGameController::PayPrestigeOrbs(double amount) {
    CurrencyManager::Instance->IncreaseOrb(amount);
    SaveLoadManager::Instance->StoreWithNextSave(PendingOrbsKey, std::nullopt);
    SaveLoadManager::Instance->ForceSave();
}

void CoreGameController::SetVillageModeAfterPrestige() {
    mIsVillage = true;
    BottomMenuUI::Instance->SetVillageButtonMode(true);
    MapManager::Instance->SetVillageMode(true, SwitchGoVillageType::Prestige);
    InGameNotification::SetNotification(InGameNotificationType::VillageCall, false);
    StopGame(false);
    InGameUI::Instance->SetVisible(false);
    VillageUI::Instance->SetVisible(true);
}

void CoreGameController::TryCreateFakeTowers() {
    if (!MapManager::NewMapOpened()) return;
    for (const TowerData& tower : SaveLoadManager::Instance->OfflineSaveData()->PrestigeTowers)
        EntityManager::Instance->CreateFakeTower(
            tower.Id, tower.Level, MapManager::Instance->GetPreviousTowerPointPosition(tower.Id), tower.Type);
}

void CoreGameController::DeleteFakeTowers() {
    EntityManager::Instance->DeleteFakeTowers();
}

void CoreGameController::OnPrestigeResultClosed() {
    if (!MapManager::NewMapOpened()) return MapManager::Instance->SetVillageMode(true, SwitchGoVillageType::Prestige);
    VillageUI::Instance->SetStatusGoBattleButton(false);
    CallLater("WarnIfNewLandOpened", 1, [] { InfoPopupForConquestManager::Instance->Open(); });
}

void CoreGameController::OkButtonPressed_WarnIfNewLandOpened() {
    MapManager::Instance->SetVillageMode(true, SwitchGoVillageType::NewVillageGround);
    MapManager::Instance->TriggerConquerAnimation();
}

void CoreGameController::OpenSlotScreenUI() {
    SlotScreenUI::Instance->Open([this] { OnSlotSelectionClosed(); });
}

void CoreGameController::OnSlotSelectionClosed() {
    DeleteFakeTowers();
    ComeFromPrestige = false;
    ContinueGame();
    MapManager::Instance->GotoBattleMap();
    CurrentGameWorld->InitDragon();
    SupportSystemManager::Instance->Init();
    SaveLoadManager::Instance->SetCardsSelected();
}

}  // namespace VarnikTowerDefence
