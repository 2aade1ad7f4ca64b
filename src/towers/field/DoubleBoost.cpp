/*
 * Runs one timed boost from the tap to its expiry. A tap opens a popup, its confirmation works out
 * a duration, and Activate switches the boost on and starts a countdown that writes the time left
 * to the save at each tick. Init, and later each time comparison of OfflineManager, reads the
 * saved seconds back and either resumes the boost or switches it off. Whether DoubleGoldPopup is
 * set tells the gold boost from the others in most of these steps.
 */
#include "towers/field/DoubleBoost.h"

#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/OfflineManager.h"
#include "data/time/TimedJob.h"
#include "hud/SideButton.h"
#include "screens/rewards/DoubleGoldPopup.h"
#include "screens/rewards/RewardedPopup.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DoubleBoost::Build() {
    const bool isGold = BoostType == DoubleBoostType::Gold, isDamage = BoostType == DoubleBoostType::Damage;
    const Sprite icon = isGold ? "icons/boost_gold" : isDamage ? "icons/boost_damage" : "icons/boost_speed";
    Add(SideButton(icon, BoostText, LockObject, OpensAt, true).Bind(BoostButton));
    if (isGold) {
        // Only one of the two popups is ever built. The early return also leaves the gold boost
        // with the default DeactivatedTitle.
        DoubleGoldPopup = AddScreen<VarnikTowerDefence::DoubleGoldPopup>("GoldBoostPopup", DrawOrder::Popups);
        return;
    }
    DeactivatedTitle = "2X Boost";
    BoostPopup =
        AddScreen<RewardedPopup>("BoostPopup", DrawOrder::Popups, isDamage ? "Double Damage" : "Double Speed", icon);
}

void DoubleBoost::OnCreated() {
    BoostButton->OnClick.Subscribe(this, &DoubleBoost::OnBoostClick);
    (DoubleGoldPopup ? DoubleGoldPopup->OnConfirmedEvent : BoostPopup->OnConfirmedEvent)
        .Subscribe(this, &DoubleBoost::OnBoostConfirmed);
    // Init needs the balance and the saved seconds, so it waits for the controller's event instead
    // of running here.
    CoreGameController::Instance->OnCoreGameAfterLoadLateInit.Subscribe(this, &DoubleBoost::Init);
}

void DoubleBoost::Init() {
    OpensAt->SetText(fmt::format("Stage {}", GamePhaseManager::Instance->DoubleBoostStage()));
    ResetDefaults();
    UpdateBoostStatus();
    OfflineManager::Instance->OnTimeCompared.Subscribe(this, [this](double) { UpdateBoostStatus(); });
}

void DoubleBoost::ResetDefaults() {
    const metaManager& meta = *metaManager::current;
    mSecondsLeft = 0;
    BoostText->SetText(DeactivatedTitle);
    // The speed boost is configured in seconds and the others in minutes: 5 minutes become 300.
    // The multiplication saturates, so a huge setting can't wrap round to a negative duration.
    DurationSeconds =
        BoostType == DoubleBoostType::Speed
            ? meta.getDoubleSpeedSeconds()
            : SaturatingMultiply(
                  BoostType == DoubleBoostType::Gold ? meta.getDoubleGoldMinutes() : meta.getDoubleDamageMinutes(), 60);
    if (DoubleGoldPopup) DoubleGoldPopup->InitRemainingTime("00:00:00");
}

void DoubleBoost::UpdateBoostStatus() {
    const int seconds = CoreGameController::Instance->GetSavedDoubleBoostSeconds(BoostType);
    seconds <= 0 ? Deactivate() : Activate(seconds);
}

void DoubleBoost::Unlock() {
    LockObject->Hide();
    mUnlocked = true;
}

void DoubleBoost::OnBoostClick() {
    if (!mUnlocked) return;
    if (!DoubleGoldPopup) return BoostPopup->Open(false, DurationSeconds, RewardedVideoType::None);
    // Without a running countdown the popup keeps the zero time that ResetDefaults gave it.
    if (mCountdown) DoubleGoldPopup->InitRemainingTime(BoostText->Text());
    DoubleGoldPopup->Open();
}

void DoubleBoost::OnBoostConfirmed() {
    // The countdown's last tick stores -1, so a negative value counts as nothing left.
    const int left = std::max(SaveLoadManager::Instance->SaveData()->BoostDat.DoubleGoldTime, 0);
    // With 1,800 seconds bought and 85,000 left, the sum of 86,800 is cut to the 86,400 of
    // MaxStackSeconds.
    Activate(DoubleGoldPopup ? std::min(SaturatingAdd(DurationSeconds, left), MaxStackSeconds) : DurationSeconds);
    SaveLoadManager::Instance->RequestSave();
}

void DoubleBoost::SetNonstackableBoostInteractable(bool isInteractable) {
    if (BoostType != DoubleBoostType::Gold) BoostButton->SetInteractable(isInteractable);
}

// The countdown runs on the battle controller: the button may be hidden, and the boost must still run out.
void DoubleBoost::Activate(int seconds) {
    SetNonstackableBoostInteractable(false);
    mSecondsLeft = seconds;
    CoreGameController::Instance->ActivateDoubleBoost(BoostType);
    // The old countdown has to stop first, or two routines would both take seconds from
    // mSecondsLeft.
    mCountdown.Stop();
    mCountdown = CoreGameController::Instance->StartRoutine(BoostRoutine());
    if (BoostType == DoubleBoostType::Speed) ++mSpeedBoostPressedThisSession;
}

// Each pass shows the time before it takes a second off, so a start at 3 shows 3, 2, 1 and 0, one
// real second each. The save is already one second lower than the text.
Routine DoubleBoost::BoostRoutine() {
    while (mSecondsLeft >= 0) {
        BoostText->SetText(TimedJob::ClockText(mSecondsLeft));
        if (DoubleGoldPopup) DoubleGoldPopup->UpdateRemainingTime(BoostText->Text());
        SaveLoadManager::Instance->SetDoubleBoostTime(BoostType, --mSecondsLeft);
        co_await RealSeconds(1);
    }
    Deactivate();
}

// Also runs when no boost was on, as UpdateBoostStatus comes here whenever no saved seconds are
// left.
void DoubleBoost::Deactivate() {
    mCountdown.Stop();
    SetNonstackableBoostInteractable(true);
    // The count is static, so it outlives this object. At two activations the speed button goes
    // away once the boost ends.
    if (BoostType == DoubleBoostType::Speed && mSpeedBoostPressedThisSession >= MaxSpeedBoostAllowed) Object().Hide();
    ResetDefaults();
    SaveLoadManager::Instance->SetDoubleBoostTime(BoostType, 0);
    CoreGameController::Instance->DeactivateDoubleBoost(BoostType);
}

}  // namespace VarnikTowerDefence
