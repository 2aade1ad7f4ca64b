// The game's state and the cycle of waves.
#include "battle/CoreGameController.h"

#include "battle/GamePhaseManager.h"
#include "battle/GameWorld.h"
#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/draw/Camera.h"
#include "hud/InGameNotification.h"
#include "hud/InGameUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/AnalyticsManager.h"
#include "online/NotificationScheduleManager.h"
#include "online/ads/MopubAdapter.h"
#include "progression/quests/QuestManager.h"
#include "screens/quests/QuestMenuController.h"
#include "screens/store/StoreUI.h"
#include "towers/EntityManager.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/spots/TowerPoint.h"
#include "world/lands/MapManager.h"
#include "world/prestige/InfoPopupPrestigeHelper.h"
#include "world/prestige/InfoPopupPrestigeHelperIngame.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr float SecondsBetweenWaves = 3;
constexpr int ReminderOfferStage = 2, ReminderOfferWave = 3;
// The prestige is explained within this many stages of the first that calls for it, and never to a veteran.
constexpr int PrestigeHelpStages = 10, VeteranStage = 20;
constexpr float NotificationPagePatience = 15;

}  // namespace

// The front camera is left as it is.
void CoreGameController::SetCamerasEnabled(bool enabled) {
    mMainCam->SetEnabled(enabled);
    mBottomCam->SetEnabled(enabled);
}

void CoreGameController::StopGame(bool disableCams) {
    // Set before the managers are told, so code that asks IsGamePlaying during these calls already
    // gets false. The event comes last, when entities and wave have stopped.
    mState = GameState::Paused;
    if (disableCams) {
        SetCamerasEnabled(false);
        InGameUI::Instance->SetVisible(false);
    }
    EntityManager::Instance->SetEntitiesStatus(false);
    WaveManager::Instance->PauseWave();
    OnGameStateChanged.Raise(GameState::Paused);
}

void CoreGameController::ContinueGame() {
    // A popup has closed over a page, which resumes the battle when it closes itself.
    if (BottomMenuUI::Instance->IsBattleCovered()) return;
    SetCamerasEnabled(true);
    // In the village the cameras come back, but the battle stays paused until ToggleVillageMode
    // leaves the village.
    if (mIsVillage) return;
    // Set before the wave resumes. UnPauseWave can release a spawn whose popup calls StopGame, and
    // setting Playing after it would overwrite that new pause.
    mState = GameState::Playing;
    EntityManager::Instance->SetEntitiesStatus(true);
    WaveManager::Instance->UnPauseWave();
    InGameUI::Instance->SetVisible(!OnPrestige());
    // A spawn that was waiting may have brought a new kind of enemy, whose popup has paused the battle again.
    if (IsGamePlaying()) OnGameStateChanged.Raise(GameState::Playing);
}

void CoreGameController::ToggleVillageMode(bool toggle, bool isVillage) {
    // With toggle true the mode flips and isVillage is ignored; with toggle false isVillage is
    // taken as it is. So (true, false) leaves the village or enters it, while (false, true) ends
    // in the village either way.
    mIsVillage = toggle ? !mIsVillage : isVillage;
    BottomMenuUI::Instance->SetVillageButtonMode(mIsVillage);
    MapManager::Instance->SetVillageMode(mIsVillage, SwitchGoVillageType::LastVillageGround);
    if (mIsVillage) {
        InGameNotification::SetNotification(InGameNotificationType::VillageCall, false);
        InfoPopupPrestigeHelper::Instance->Open();
        // Only the battle stops: false keeps the cameras on, so the village can be seen.
        StopGame(false);
    } else if (ComeFromPrestige) {
        // The cards of the new run have to be chosen first, so the battle is not resumed here.
        OpenSlotScreenUI();
    } else {
        ContinueGame();
    }
    // Set again after the branches, because StopGame(false) does not touch the interface and
    // ContinueGame can return before it reaches its own call.
    InGameUI::Instance->SetVisible(!mIsVillage && !OnPrestige());
    VillageUI::Instance->SetVisible(mIsVillage);
    VillageUI::Instance->SetVisibleNavigationButtonsParent(true);
}

GamePhase CoreGameController::CurrentPhase() const {
    return GamePhaseManager::Instance->CurrentPhase();
}

void CoreGameController::CreateFakeSession() {
    StageController::Instance->Init(1, 1, metaManager::current->getWaveCount());
    // Builds the wave directly and not through PrepareCurrentWave, so mWaveCreated is not set and
    // the check against mPrestigeStage is skipped.
    WaveManager::Instance->BuildWave(StageController::Instance->GetStage());
}

void CoreGameController::SendWaveDelayed() {
    // Dropping the waiting call first leaves one sender at most. A second request one second after
    // the first starts the three seconds afresh.
    CancelCalls("SendWave");
    CallLater("SendWave", SecondsBetweenWaves, [this] { SendWave(); });
}

void CoreGameController::PrepareCurrentWave() {
    // After a jump at start-up, the first wave has two senders; the later one would bring a second boss.
    CancelCalls("SendWave");
    if (StageController::Instance->StageIndex() >= mPrestigeStage) CurrentGameWorld->Land();
    WaveManager::Instance->BuildWave(StageController::Instance->GetStage());
    mWaveCreated = true;
}

void CoreGameController::WaveSucceded() {
    // The save already belongs to the next run.
    if (OnPrestige()) return;
    // A copy, taken before OnStageWaveSucceed is called, so that the transition describes the wave
    // just won.
    const Stage stage = StageController::Instance->GetStage();
    // The two flags are never both true: a boss wave gives (true, false), the last wave before a
    // boss (false, true), and other waves (false, false).
    InGameUI::Instance->StartWaveTransiton(stage.OnBossWave, !stage.OnBossWave && stage.IsLastWaveBeforeBoss);
    StageController::Instance->OnStageWaveSucceed();
    // Saved after the stage controller has counted the success and before the wait for the next
    // wave, so closing the game in between does not lose the win.
    SaveLoadManager::Instance->ForceSave();
    SendWaveDelayed();
}

void CoreGameController::OnWavePassed(int, int) {
    // While an ad is showing the mute is left alone, so the game's sound does not come back under
    // it.
    if (!MopubAdapter::IsShowing()) AudioManager::Instance->SetMute(false);
    TryEnableNotifications();
    QuestManager::Instance->Check();
}

void CoreGameController::TryEnableNotifications() {
    const StageController& stages = *StageController::Instance;
    // Both limits have to be reached together. Stage index 2 with wave index 3 passes, while stage
    // index 3 with wave index 1 has to wait for a later wave.
    if (stages.StageIndex() < ReminderOfferStage || stages.WaveIndex() < ReminderOfferWave) return;
    if (SaveLoadManager::Instance->OfflineSaveData()->IsNotifOffered) return;
    // Marked before the setup runs, so later waves stop at the check above whatever comes of the
    // offer.
    SaveLoadManager::Instance->SetNotifOffered();
    NotificationScheduleManager::Instance->FirstTimeSetup();
}

void CoreGameController::OnStagePassed(int, int) {
    MapManager::Instance->UpdateMapsLockStatus(false);
    SaveLoadManager::Instance->SendSaveDataToPlayfab();
    const int highest = StageController::Instance->MaxStage();
    // With prestigeTutorialStage at 10, highest stages 10 to 20 open the hint, and from 21 on the
    // instructor is marked as entered. Below 10 nothing happens. The saturating sum keeps the
    // upper limit from wrapping round when the tutorial stage is very large.
    if (highest >= prestigeTutorialStage && highest <= SaturatingAdd(prestigeTutorialStage, PrestigeHelpStages))
        InfoPopupPrestigeHelperIngame::Instance->Open();
    else if (highest > VeteranStage)
        SaveLoadManager::Instance->SetPrestigeInstructorEntered();
}

void CoreGameController::BuildTower(TowerPoint* tp, TowerType tType) {
    // The point's id ties the parts together: the entity, its save record and the analytics report
    // all use it. The entity and the save both start at level 1, and they have to agree.
    EntityManager::Instance->CreateTower(tp->Id, 1, tp->Object().Position(), tType);
    SaveLoadManager::Instance->AddNewTower(tp->Id, tType, 1);
    if (TutorialManager::Instance->IsBuildTowerActive()) TutorialManager::Instance->EndBuildTowerTutorial();
    if (AnalyticsManager::Current) AnalyticsManager::Current->onTowerBuild(tType, tp->Id);
}

void CoreGameController::SaveTowerLevel(int id, int sessionLevel) {
    SaveLoadManager::Instance->SetTowerLevel(id, sessionLevel);
}

void CoreGameController::SaveTowerPoint(int id, bool unlock) {
    SaveLoadManager::Instance->SetTowerPoint(id, unlock);
}

void CoreGameController::GoldStolen() {
    TutorialManager& tutorial = *TutorialManager::Instance;
    // In the onboarding battle, during the theft lesson and during a prestige, a thief costs
    // nothing and no popup appears.
    if (IsFakeSession() || tutorial.IsGoldStoleActive() || OnPrestige()) return;
    // Worked out once from the current balance, so the amount taken and the amount shown in the
    // popup are the same.
    const double steal = metaManager::current->calculateStealAmount(CurrencyManager::Instance->Gold());
    CurrencyManager::Instance->DecreaseGold(steal);
    WorldSpacePopUpManager::Instance->CreateGoldUnitPopup(
        -1, Extensions::ToStringNotation(steal), MapManager::Instance->StolenGoldPopUpPoint()->Position().XY(), true);
    // A thief already at its steal gets away under a popup that pauses the battle; the next one brings the lesson.
    if (mCanShowFullScreenTutorial && IsGamePlaying()) tutorial.StartGoldStoleTutorial();
}

void CoreGameController::StartNotificationPageRoutine() {
    StartRoutine(NotificationPageRoutine());
}

Routine CoreGameController::NotificationPageRoutine() {
    const NotifPage page = NotificationScheduleManager::Instance->LatestNotifPage();
    // Only the two store pages are handled here. For any other page the routine ends at once,
    // without waiting.
    if (page != NotifPage::StoreFreeChest && page != NotifPage::StorePack) co_return;
    // Tries once a frame until the onboarding is over, the offline popup is closed and the store
    // can open. After 15 seconds of summed frame time it gives up, and the store stays closed.
    for (float waited = 0; waited < NotificationPagePatience; waited += Time::Delta()) {
        BottomMenuUI& menu = *BottomMenuUI::Instance;
        if (!IsFakeSession() && !InGameUI::Instance->IsOfflinePopupOpen() && menu.Store->CanOpenStore()) {
            // The callback may run after this routine has ended, so it holds its own copy of page
            // and fetches the menu again through Instance instead of capturing the local
            // reference.
            TutorialManager::OpenWhenNoLessonWaits(*menu.Store, [page] {
                QuestMenuController::Instance->Close();
                BottomMenuUI::Instance->OpenStorePage(page == NotifPage::StoreFreeChest ? StoreScrollType::FreeChest
                                                                                        : StoreScrollType::None);
            });
            co_return;
        }
        co_await EndOfFrame();
    }
}

}  // namespace VarnikTowerDefence
