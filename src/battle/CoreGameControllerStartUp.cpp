// Brings the battle up. Each manager relies on those that were initialised before it.
#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "battle/GameWorld.h"
#include "battle/StageController.h"
#include "battle/enemies/EnemyCatalogManager.h"
#include "battle/waves/WaveManager.h"
#include "battle/waves/waveGenerator.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Input.h"
#include "hud/GlobalUIManager.h"
#include "hud/InGameUI.h"
#include "hud/LoadingScreen.h"
#include "hud/dialogs/ErrorPopup.h"
#include "hud/menu/BottomMenuUI.h"
#include "online/ads/adController.h"
#include "online/backend/PlayfabManager.h"
#include "online/purchases/Purchaser.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/Replies.h"
#include "progression/cards/CardManager.h"
#include "progression/items/ItemManager.h"
#include "progression/quests/QuestManager.h"
#include "screens/chests/ChestOpenUI.h"
#include "screens/items/GlobalItemUI.h"
#include "screens/quests/QuestMenuController.h"
#include "towers/EntityManager.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/support/SupportSystemManager.h"
#include "world/lands/CameraManager.h"
#include "world/lands/MapManager.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr int FramesPerSecond = 60;
constexpr float WaveStartPeriod = 1.5f;

// A tall screen shows more of the land, and keeps its interface clear of the top edge.
struct ScreenFit {
    float CameraHalfHeight, HudTop, PanelTop, PageTop;
    int ChestScreenType;
};
constexpr float TallRatio = 2;
constexpr ScreenFit TallFit{8, 68, 40, 50, 2}, UsualFit{6.8f, 28, 0, 0, 1};

}  // namespace

void CoreGameController::OnCreated() {
    Instance = this;
    mMainCam = Camera::In(CameraSlot::Main);
    mFrontCam = Camera::In(CameraSlot::Front);
    mBottomCam = Camera::In(CameraSlot::Bottom);
    // A prestige whose orbs or ceremony the last game didn't get to.
    mPrestigeFlag = MapManager::ResumeConquest() || Platform::Get<Platform::Preferences>().Has(PendingOrbsKey);
    Platform::Get<Platform::Device>().SetFrameRate(FramesPerSecond);
    Platform::Get<Platform::Device>().KeepScreenAwake(true);
}

void CoreGameController::OnStarted() {
    FitScreenShape();
}

void CoreGameController::FitScreenShape() {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    const ScreenFit& fit = ratio >= TallRatio ? TallFit : UsualFit;
    CameraManager::Instance->SetCameraMeasurements(fit.CameraHalfHeight);
    InGameUI::Instance->SetUiElementsTopPosition(fit.HudTop);
    VillageUI::Instance->SetUiElementsTopPosition(fit.PanelTop);
    QuestMenuController::Instance->SetUiElementsTopPosition(fit.PanelTop);
    BottomMenuUI::Instance->SetStoreTopPosition(fit.PageTop);
    BottomMenuUI::Instance->SetGlobalUpgradeTopPosition(fit.PageTop);
    GlobalUIManager::Instance->SetCurrencyUITopPosition(fit.PanelTop);
    BottomMenuUI::Instance->SetGlobalItemUITopPosition(fit.PanelTop);
    ChestOpenUI::Instance->SetCardSizeInUI(fit.ChestScreenType);
}

void CoreGameController::CreateLoadingScreen(float fullValue) {
    CurrentLoadingScreen = LoadingScreenTemplate.Instantiate()->Get<LoadingScreen>();
    CurrentLoadingScreen->Init(fullValue);
}

void CoreGameController::UpdateLoadingProgress(float current) {
    if (CurrentLoadingScreen) CurrentLoadingScreen->UpdateProgressBar(current);
}

void CoreGameController::StartCoreGame() {
    if (CurrentLoadingScreen) CurrentLoadingScreen->Object().Destroy();
    PreLoad();
    SaveLoadManager::Instance->TryLoad();
    AfterLoad();
    Purchaser::Instance->Init();
    PlayfabManager::Instance->Init();

    prestigeTutorialStage = metaManager::current->getPrestigeTutorialStage();
    StageController::Instance->OnWavePassed.Subscribe(this, &CoreGameController::OnWavePassed);
    StageController::Instance->OnStagePassed.Subscribe(this, &CoreGameController::OnStagePassed);
    OnCoreGameAfterLoadInit.Raise();
    OnCoreGameAfterLoadLateInit.Raise();
    ShowOwedSkipResult();
    if (SaveLoadManager::Instance->IsFromNewerBuild() && ErrorPopup::Instance)
        ErrorPopup::Instance->Open("A Newer Save",
                                   "This game was saved by a newer version of Plomwick. It plays on "
                                   "here, and what only the newer version knows of it is kept.");

    if (!IsFakeSession()) StartRoutine(WaveStartRoutine());
    AudioManager::Instance->PlayBackgroundMusic(BackgroundMusicType::InGame);
    if (SaveLoadManager::Instance->SaveData()->IsFirstRun) {
        BottomMenuUI::Instance->GlobalItem->ResetItems();
        SaveLoadManager::Instance->ResetIsFirstRun();
    }
    mHasStartedUp = true;
    Platform::Replies::Hold(false);
}

void CoreGameController::PreLoad() {
    mState = GameState::Playing;
    // The time scale outlives a scene; an item that still runs sets it again.
    Time::SetScale(1);
    adController::current->Init();
    EntityManager::Instance->Init();
    waveGenerator::current->Init();
    WaveManager::Instance->Init();
}

void CoreGameController::AfterLoad() {
    SaveData& data = *SaveLoadManager::Instance->SaveData();
    const auto& meta = metaManager::current;
    const auto& stages = StageController::Instance;
    mPrestigeStage = meta->getMinimumPrestigeStage();

    BonusManager::Reset();
    TimeManager::Instance->Init();
    CurrencyManager::Instance->Init(data.CurData.Gold, data.CurData.Orb, data.CurData.Copper, data.CurData.Gem);
    IsSingleChestSystemActive = meta->IsSingleChestSystemActived();
    stages->Init(data.StageDat.StageIndex, data.StageDat.WaveIndex, meta->getWaveCount());
    GlobalMetaController::Instance->Init();
    InGameUI::Instance->Init();
    CardManager::Instance->Init();
    ItemManager::Instance->Init();
    MapManager::Instance->Init(data.World);
    MapManager::Instance->InitializeTowerPoints(data.TowerPoints);
    QuestManager::Instance->Init(data.CurrentQuestIndex);
    RebuildSavedTowers();
    CollectableGoldManager::Instance->Init(MapManager::Instance->DropAreas());
    CurrentGameWorld->InitDragon();
    SupportSystemManager::Instance->Init();
    GamePhaseManager::Instance->Init(data.PData.CurrentGamePhase, stages->StageIndex(), stages->TotalLevel());
    if (IsFakeSession())
        CurrencyManager::Instance->OnGoldChanged.Subscribe(this, &CoreGameController::OnGoldChangedForTutorial);
    if (mPrestigeFlag) AfterPrestige();
    mPrestigeFlag = false;
    EnemyCatalogManager::Instance->Init();
}

void CoreGameController::RebuildSavedTowers() {
    MapManager& lands = *MapManager::Instance;
    AudioManager::Instance->SkipBuildTowerSfx = true;
    for (const TowerData& tower : SaveLoadManager::Instance->SaveData()->Towers) {
        lands.DisableTowerPoint(tower.Id);
        EntityManager::Instance->CreateTower(tower.Id, tower.Level, lands.GetTowerPointPosition(tower.Id), tower.Type);
    }
    EntityManager::Instance->SetEntitiesStatus(true);
    AudioManager::Instance->SkipBuildTowerSfx = false;
}

Routine CoreGameController::WaveStartRoutine() {
    while (!mWaveCreated) {
        co_await GameSeconds(WaveStartPeriod);
        if (IsGamePlaying() && EntityManager::Instance->HasAnyTower() && !mWaveCreated) CreateSession();
    }
}

}  // namespace VarnikTowerDefence
