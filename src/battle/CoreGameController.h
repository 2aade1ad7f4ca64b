#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class GameWorld;
class LoadingScreen;
class TowerPoint;

// Runs the battle: it starts every manager in order, pauses and resumes, sends wave after wave, and ends a run with
// a prestige. Each duty has its own source file.
class CoreGameController : public Component {
public:
    static inline Handle<CoreGameController> Instance;

    static constexpr int SwipeLimitForTutorial = 30;
    // The preference that holds a prestige's orbs from the reset of the run until they are in the saved wallet.
    static constexpr const char* PendingOrbsKey = "PendingPrestigeOrbs";

    // Start-up, once the balance document is there.
    void StartCoreGame();
    void CreateLoadingScreen(float fullValue);
    void UpdateLoadingProgress(float current);
    bool HasStartedUp() const { return mHasStartedUp; }

    Camera* MainCam() const { return mMainCam; }
    Camera* FrontCam() const { return mFrontCam; }
    Camera* BottomCam() const { return mBottomCam; }

    // Pauses aren't counted, and game time runs on under them.
    void StopGame(bool disableCams);
    void ContinueGame();
    GameState State() const { return mState; }
    void SetState(GameState state) { mState = state; }
    bool IsGamePlaying() const { return mState == GameState::Playing; }
    bool IsVillage() const { return mIsVillage; }
    void ToggleVillageMode(bool toggle, bool isVillage);

    GamePhase CurrentPhase() const;
    // The onboarding's battle, which has no objectives and never ends by itself.
    bool IsFakeSession() const { return CurrentPhase() < GamePhase::GameStart; }
    void CreateFakeSession();
    void CreateSession() { PrepareCurrentWave(); }
    void SendWave() { PrepareCurrentWave(); }
    void SendWaveDelayed();
    void PrepareCurrentWave();
    void WaveSucceded();
    void OnWavePassed(int stage, int wave);
    void OnStagePassed(int stage, int wave);

    void BuildTower(TowerPoint* tp, TowerType tType);
    void SaveTowerLevel(int id, int sessionLevel);
    void SaveTowerPoint(int id, bool unlock);
    void GoldStolen();
    void StartNotificationPageRoutine();
    // The game asks for no reviews.
    void TryShowStoreReviewDialog() {}

    void MakePrestige(double prestigeAmount);
    bool CanMakePrestige() const;
    // From MakePrestige until the start-up after the reload has opened the reward.
    bool OnPrestige() const { return mPrestigeFlag; }
    void GiveOrb(bool forMaxStage);
    void AfterPrestige();
    // The reward popup pays through this, so that the orbs are stored in the same flush that ends their pending.
    void PayPrestigeOrbs(double amount);
    void OpenSlotScreenUI();
    void OkButtonPressed_WarnIfNewLandOpened();
    void DeleteFakeTowers();

    // `wave` is a total level.
    void WaveJump(int wave);
    void ApplyOfflineProgress(double offlineGold, int offlineWavePass);
    void StartSkipStage();
    void ActivateDoubleBoost(DoubleBoostType boostType) { SetDoubleBoost(boostType, true); }
    void DeactivateDoubleBoost(DoubleBoostType boostType) { SetDoubleBoost(boostType, false); }
    int GetSavedDoubleBoostSeconds(DoubleBoostType boostType) const;
    float DoubleSpeedBoost() const { return mDoubleSpeedBoost; }
    void SetActivateFastForward(bool isActive);
    bool IsFastForwardActive() const { return mIsFastForwardActive; }
    float GetAttackSpeed() const { return AttackSpeedMultipier * mPeriodicAttackSpeed; }
    // The permanent item gives its level and the timed one its factor; the two multiply.
    void SetAttackSpeedMultiplier(int itemLevel);
    void SetAttackSpeedMultiplier(float multiplier) { mPeriodicAttackSpeed = multiplier; }

    // False while a page is open.
    bool CanShowFullScreenTutorial() const { return mCanShowFullScreenTutorial; }
    void SetCanShowFullScreenTutorial(bool canShow) { mCanShowFullScreenTutorial = canShow; }
    void CheckUpgradeTowerTutorial();
    void EndUpgradeTowerTutorial();
    void EndSecondUpgradeTowerTutorial();
    void ForceToEndSecondUpgradeTowerTutorial();
    void SaveEndGoldStoleTutorial();
    void ShowSwipeHitTutorial();
    void OnSwipeHit();

    void OnCreated() override;
    void OnStarted() override;
    void OnQuitting() override;

    Handle<GameWorld> CurrentGameWorld;
    Template WhiteScreenTemplate, LoadingScreenTemplate;
    Handle<LoadingScreen> CurrentLoadingScreen;

    Event<> OnCoreGameAfterLoadInit, OnCoreGameAfterLoadLateInit;
    Event<GameState> OnGameStateChanged;

    // The permanent item's factor.
    float AttackSpeedMultipier = 1;
    int prestigeTutorialStage = 0;
    // From the reload until the cards of the new run are chosen.
    bool ComeFromPrestige = false;
    bool IsSingleChestSystemActive = false;

private:
    void FitScreenShape();
    void PreLoad();
    void AfterLoad();
    void RebuildSavedTowers();
    Routine WaveStartRoutine();

    void SetCamerasEnabled(bool enabled);
    void TryEnableNotifications();
    Routine NotificationPageRoutine();

    void TryAdvanceToNextBattleMap();
    Routine PrestigeRoutine();
    Routine OrbDropRoutine();
    void SetVillageModeAfterPrestige();
    void TryCreateFakeTowers();
    void OnPrestigeResultClosed();
    void OnSlotSelectionClosed();

    void DropOfflineBossChest(int newStage, int oldCurrentStage, int oldMaxStage);
    Routine SkipStageResultRoutine();
    // The result of a skip that the last game ended before showing.
    void ShowOwedSkipResult();
    void SetDoubleBoost(DoubleBoostType boostType, bool active);

    void OnGoldChangedForTutorial(double change, double balance, const std::string& text);

    bool mPrestigeFlag = false;
    int mPrestigeStage = 0;

    Handle<Camera> mMainCam, mFrontCam, mBottomCam;
    GameState mState = GameState::Playing;
    bool mHasStartedUp = false, mIsVillage = false, mWaveCreated = false;
    bool mCanShowFullScreenTutorial = true;
    int mSwipeCount = 0;

    float mDoubleSpeedBoost = 1, mPeriodicAttackSpeed = 1;
    bool mIsFastForwardActive = false;
    RoutineHandle mSkipCoroutine;
    // Skipped, and not yet handed to the popup that pays it.
    double mSkippedGold = 0;
    int mSkippedWaves = 0;
};

}  // namespace VarnikTowerDefence
