/*
 * Plays the level-up screen for one card. Open copies the card and shows a full bar; an animator
 * event then starts the sequence, which plays three sounds, drains the bar and ends in Celebrate
 * with the stat rows. Close can cut in at any point and runs the caller's callback.
 */
#include "screens/cards/CardUpgradeUI.h"

#include "data/AudioManager.h"
#include "data/balance/metaManager.h"
#include "engine/ui/Node.h"
#include "screens/cards/CardStatList.h"
#include "towers/EntityManager.h"

namespace VarnikTowerDefence {

namespace {
// From the trigger, two beats and the drain make 0.5 + 2.5 = 3 seconds until the celebration.
constexpr float BeatSeconds = 0.25f, DrainSeconds = 2.5f;
}

void CardUpgradeAnimationUI::OnCreated() {
    Object().Get<Animator>()->OnClipEvent.Subscribe(this, [this](const std::string& name) {
        if (name == LevelUpEvent) OnLevelUpAnimTrigger();
    });
}

void CardUpgradeUI::OnCreated() {
    Instance = this;
    ConfirmButton->OnClick.Subscribe(this, &CardUpgradeUI::Close);
}

void CardUpgradeUI::Open(const CardInfo* ci, std::function<void()> onCardUpgradeFinished) {
    mCardBefore = *ci;
    mOnCardUpgradeFinished = std::move(onCardUpgradeFinished);
    ParentObject->Show();
    InitFromCardInfo();
    CardStatParent->Clear();
    SetCelebrating(false);
    AudioManager::Instance->PlayCardUpgradeSeqSfx(0, 1);
}

void CardUpgradeUI::InitFromCardInfo() {
    const int nextLevel = SaturatingAdd(mCardBefore.Level, 1);
    ShowFace(*mCardBefore.BaseCard);
    CardNameText->SetText(mCardBefore.BaseCard->ShortName);
    OldLevelText->SetText(fmt::format("Level{}", mCardBefore.Level));
    NewLevelText->SetText(fmt::format("Level{}", nextLevel));
    // Must be set before ShowDrain, which prints it.
    mNextLevelAmount = metaManager::current->getCardUpgradeCost(nextLevel, &mCardBefore);
    ShowDrain(1);
}

void CardUpgradeUI::TriggerLevelUpAnim() {
    // A second trigger restarts the routine instead of running two, and a trigger that comes after
    // closing starts nothing.
    mSequence.Stop();
    if (IsOpen()) mSequence = StartRoutine(LevelUpAnimRoutine());
}

Routine CardUpgradeUI::LevelUpAnimRoutine() {
    AudioManager::Instance->PlayCardUpgradeSeqSfx(1, 1);
    co_await GameSeconds(BeatSeconds);
    AudioManager::Instance->PlayCardUpgradeSeqSfx(2, 1);
    co_await GameSeconds(BeatSeconds);
    AudioManager::Instance->PlayCardUpgradeSeqSfx(3, 1);
    Tween(
        TweenKey, 1, 0, DrainSeconds, Ease::OutCubic, [this](float fill) { ShowDrain(fill); }, [this] { Celebrate(); });
}

void CardUpgradeUI::ShowDrain(float fill) {
    LevelProgressBar->FillAmount = fill;
    // With 20 copies, a fill of 0.25 reads 5/20.
    LevelProgressText->SetText(
        fmt::format("{}/{}", SaturatingInt(fill * static_cast<float>(mNextLevelAmount)), mNextLevelAmount));
}

void CardUpgradeUI::Celebrate() {
    AudioManager::Instance->PlayCardUpgradeSeqSfx(4, 1);
    SetCelebrating(true);
    mCardAnimator->SetTrigger("burst");
    // The copy still has the old level, so the rows show the old values and the gain that this
    // upgrade brings.
    CardStatParent->Fill(mCardBefore, true, [](TowerType type, int cardLevel) {
        return EntityManager::Instance->GetTowerLevelOneDamage(type, cardLevel);
    });
}

void CardUpgradeUI::SetCelebrating(bool celebrating) {
    mCharging->SetActive(!celebrating);
    mRays->SetActive(celebrating);
    BurstParticle->SetActive(celebrating);
    CardStatParent->Object().Parent()->SetActive(celebrating);
}

void CardUpgradeUI::Close() {
    // Keeps a second Close from playing the click again.
    if (!IsOpen()) return;
    AudioManager::Instance->PlayButtonClickSfx(1);
    mSequence.Stop();
    // The routine may have ended and left the tween running, so both are stopped; otherwise
    // Celebrate could run on a closed screen.
    StopTween(TweenKey);
    ParentObject->Hide();
    // The member is emptied before the call, so the callback runs once and may open this screen
    // again with a new one.
    if (const auto finished = std::exchange(mOnCardUpgradeFinished, {})) finished();
}

}  // namespace VarnikTowerDefence
