/*
 * Keeps the battle interface in step with the game: it turns events about gold, stages and the
 * slasher into texts, bounces and gauge levels, and opens the reward popups. OnCreated publishes
 * the instance and waits for the load event, which checks the gem button; Init is a separate call
 * that fills the counters and subscribes to the running changes. The widgets used here must
 * already have been bound by Build.
 */
#include "hud/InGameUI.h"

#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "battle/StageController.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/rewards/FlyinGemCopperPopup.h"
#include "hud/rewards/FlyingGoldPopup.h"
#include "screens/rewards/GemRewardVideoButton.h"
#include "screens/rewards/OfflineGoldPopup.h"
#include "towers/field/DoubleBoost.h"
#include "towers/support/SupportSystemManager.h"
#include "world/prestige/PrestigeOfferPopup.h"

namespace VarnikTowerDefence {

void InGameUI::OnCreated() {
    Instance = this;
    mParentCanvas = Object().Get<Canvas>();
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &InGameUI::AutoInit);
}

// The texts are filled in directly, so that they are right before the first gold or stage event
// arrives.
void InGameUI::Init() {
    GoldAmount->SetText(Extensions::ToStringNotation(CurrencyManager::Instance->Gold()));
    SetNextBossStage();
    CurrencyManager::Instance->OnGoldChanged.Subscribe(this, &InGameUI::GoldChangedCallback);
    StageController::Instance->OnStagePassed.Subscribe(this, &InGameUI::StagePassedCallback);
    SupportSystemManager::Instance->SlasherEvent.Subscribe(this, &InGameUI::SlasherUpdatedCallback);
}

void InGameUI::SetNextBossStage() {
    ChestStage->SetText(fmt::format("Boss Chest\nStage {}", StageController::Instance->MaxStage()));
}

// Runs after loading and after each passed stage, since either can be the moment when the button
// becomes due. Before GameStart it does nothing; from then on it prepares the button, and unlocks
// it once the highest stage reaches StoreStage.
void InGameUI::TryUnlockGemButtonUI() {
    if (GamePhaseManager::Instance->CurrentPhase() < GamePhase::GameStart) return;
    RewardedGemParent->Init();
    if (StageController::Instance->MaxStage() >= GamePhaseManager::Instance->StoreStage()) RewardedGemParent->Unlock();
}

// A loss or a zero change replaces the text at once. A gain plays the sound and bounces, and the
// new text appears when the bounce ends.
void InGameUI::GoldChangedCallback(double changeAmount, double, const std::string& abbreviatedStr) {
    if (changeAmount <= 0) return GoldAmount->SetText(abbreviatedStr);
    StartRoutine(GoldBounce(abbreviatedStr, true));
    AudioManager::Instance->PlayCollectGoldSfx(1);
}

void InGameUI::AnimateGold(const std::string& valueStr) {
    StartRoutine(GoldBounce(valueStr, false));
}

// `text` is taken by value because the routine outlives the call that started it. With a speed of
// 5 the scale falls from 1.5 to 1 in 0.2 s.
Routine InGameUI::GoldBounce(std::string text, bool endsOnBalance) {
    for (float t = 0; t < 1; t += Time::Delta() * ScaleSpeed) {
        GoldBackground->SetScale(Lerp(CollectScaleConst, 1.f, t));
        co_await EndOfFrame();
    }
    // Gold may have been spent or stolen during the bounce.
    GoldAmount->SetText(endsOnBalance ? Extensions::ToStringNotation(CurrencyManager::Instance->Gold()) : text);
    // The last step of the loop has `t` below 1, which leaves the scale slightly above 1, so it is
    // set exactly here.
    GoldBackground->SetScale(1);
}

void InGameUI::StagePassedCallback(int, int) {
    SetNextBossStage();
    TryUnlockGemButtonUI();
}

// A completed stage takes precedence over the wave banner. The last wave before a boss sets no
// trigger unless it also completes the stage.
void InGameUI::StartWaveTransiton(bool stageComplete, bool lastWaveBeforeBoss) {
    if (stageComplete)
        WaveAnimator->SetTrigger("stageComplete");
    else if (!lastWaveBeforeBoss)
        WaveAnimator->SetTrigger("completeTrigger");
}

void InGameUI::OpenOfflineGoldEarnedPopup(double amount, int wavesPassed) {
    OfflinePopup->Open(amount, wavesPassed);
}

bool InGameUI::IsOfflinePopupOpen() const {
    return OfflinePopup->IsOpen();
}

// Copper and gems have a popup each and take their amounts straight from the balance data; gold
// also depends on the total level and the gold bonus. Other currencies open nothing.
void InGameUI::OpenFlyingRewardPopup(CurrencyType cT) {
    metaManager& meta = *metaManager::current;
    if (cT == CurrencyType::Copper) FlyingCopperPopup->Open(meta.getFlyingCopperReward(), cT);
    if (cT == CurrencyType::Gem) FlyingGemPopup->Open(meta.getFlyingGemReward(), cT);
    if (cT == CurrencyType::Gold)
        FlyingRewardPopup->Open(
            meta.getFlyingGoldReward(StageController::Instance->TotalLevel(), BonusManager::GetGoldBonus()));
}

void InGameUI::OpenPrestigeOfferPopup() {
    PrestigeOfferPopup::Instance->Open(CurrencyManager::GetPrestigeOfferOrbAmount(false));
}

void InGameUI::SetUiElementsTopPosition(float topPos) {
    Parent->Margin.Top = topPos;
}

void InGameUI::SetVisible(bool isVisible) {
    mParentCanvas->SetEnabled(isVisible);
}

void InGameUI::SetSlasherImageSprite(Sprite sprite) {
    SlasherImage->Picture = sprite;
}

void InGameUI::SetSlasherSpeed(float speed) {
    if (SlasherAnimator->Object().IsActive()) SlasherAnimator->SetFloat("speedFactor", speed);
}

void InGameUI::SlasherUpdatedCallback(int, int, float ratio) {
    UpdateSlasherBarHeightStatus(ratio);
}

// Turns the ratio into whole steps of the gauge and back into a share: with 90 steps, 0.5 gives 45
// and a fill of 0.5, while 1.2 gives 108, which is capped at 90 and fills the gauge.
void InGameUI::UpdateSlasherBarHeightStatus(float heightPercent) {
    const auto full = static_cast<float>(slasherMaxHeight);
    FillBar->FillAmount = static_cast<float>(std::min(SaturatingInt(full * heightPercent), slasherMaxHeight)) / full;
}

void InGameUI::UpdateFastForwardTime(float seconds) {
    FastForwardTime->SetText(fmt::format("Fast Forward: {:.1f}", seconds));
}

// The damage boost is hidden for either value; `enable` decides about the gold boost alone.
void InGameUI::SetEnableBoostUI(bool enable) {
    RewardedDamageParent->Object().Hide();
    RewardedGoldParent->Object().SetActive(enable);
}

// Works one way: false leaves the boosts as they are and does not lock them again.
void InGameUI::SetUnlockBoostUI(bool enable) {
    if (!enable) return;
    RewardedDamageParent->Unlock();
    RewardedGoldParent->Unlock();
}

void InGameUI::SetEnableEnemyCatalogUI(bool enable) {
    if (!EnemyCatalogParent)
        return Log::Error("Enemy Catalog reference is missing, please fix this and remove this code");
    EnemyCatalogParent->SetActive(enable);
}

}  // namespace VarnikTowerDefence
