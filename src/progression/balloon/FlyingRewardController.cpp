/*
 * Sends out the flying reward at intervals and opens its popup when it is won. AutoInit takes the
 * limits and intervals from metaManager after each load and starts the timer, which calls
 * SpawnFlyingReward. That either launches a flight, does nothing, or sets the timer anew with a
 * short delay. FlyingReward reports back through OnFlyEnd, which uses the currency chosen at
 * launch.
 */
#include "progression/balloon/FlyingRewardController.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameUI.h"
#include "progression/balloon/FlyingReward.h"

namespace VarnikTowerDefence {

namespace {

// Seconds to the next try, before the first stage of balloons and while the battle is busy with something else.
constexpr float TooEarlyDelay = 60, BusyDelay = 15;
// Around the land's own height for it.
constexpr float LowestFlight = -1.2f, HighestFlight = 3;

}  // namespace

void FlyingRewardController::Build() {
    FlyingRewardPrefab = Template::Of<FlyingReward>("Balloon");
}

void FlyingRewardController::OnCreated() {
    Instance = this;
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &FlyingRewardController::AutoInit);
}

void FlyingRewardController::OnStarted() {
    SaveLoadManager::Instance->OnSessionPaused.Subscribe(this, &FlyingRewardController::OnSessionPaused);
}

void FlyingRewardController::AutoInit() {
    const metaManager& meta = *metaManager::current;
    mSessionFlyCount = 0;
    // Minutes to seconds: 2 becomes 120.
    firstInterval = static_cast<float>(meta.getFirstFlyingRewardIntervalMinutes()) * 60;
    otherInterval = static_cast<float>(meta.getOtherFlyingRewardsIntervalMinutes()) * 60;
    minStage = meta.getFlyingRewardFirstStage();
    mSessionFlyCountCap = meta.getFlyingRewardSessionCap();
    Schedule(firstInterval);
}

void FlyingRewardController::Schedule(float firstDelay) {
    // Drops the running timer first, or each retry would add another one.
    CancelCalls();
    CallEvery("SpawnFlyingReward", firstDelay, otherInterval, [this] { SpawnFlyingReward(); });
}

void FlyingRewardController::SpawnFlyingReward() {
    const CoreGameController& battle = *CoreGameController::Instance;
    if (StageController::Instance->MaxStage() < minStage) return Schedule(TooEarlyDelay);
    // Returns without a new schedule, as the count starts again only in AutoInit.
    if (mSessionFlyCount >= mSessionFlyCountCap) return;
    // A package that is falling has been won, and a new flight would swap its currency.
    const bool isFalling = CurrentFlyinReward && CurrentFlyinReward->HasCall("EndFlyWithDrop");
    if (battle.CurrentPhase() < GamePhase::GameStart || battle.OnPrestige() || isFalling) return Schedule(BusyDelay);

    // One object serves all flights; Init puts it back to its starting state.
    if (!CurrentFlyinReward) CurrentFlyinReward = FlyingRewardPrefab.Instantiate()->Get<FlyingReward>();
    // Start and end share this height, so the flight is level. With EndPoint.Y at 2 it lies
    // between 0.8 and 5.
    const float height = SharedRandom().Range(EndPoint.Y + LowestFlight, EndPoint.Y + HighestFlight);
    CurrentCurrencyType = metaManager::current->getFlyingRewardType();
    CurrentFlyinReward->Init({EndPoint.X, height}, {StartPoint.X, height}, CurrentCurrencyType);
    CurrentFlyinReward->Fly();
}

void FlyingRewardController::OnFlyEnd(bool isHit) {
    // A package that got away doesn't count towards the session's cap.
    if (!isHit) return;
    InGameUI::Instance->OpenFlyingRewardPopup(CurrentCurrencyType);
    ++mSessionFlyCount;
}

void FlyingRewardController::ChangeStartEndPositions(Vec3 start, Vec3 end) {
    StartPoint = start.XY();
    EndPoint = end.XY();
}

void FlyingRewardController::KillFlyingReward() {
    if (!CurrentFlyinReward) return;
    // Also cancels a pending EndFlyWithDrop, which would otherwise open the popup after the
    // package is gone.
    CurrentFlyinReward->CancelCalls();
    CurrentFlyinReward->Object().Hide();
}

}  // namespace VarnikTowerDefence
