#pragma once

#include "progression/cards/CardInfo.h"
#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

class CardStatList;

// Celebrates an upgrade that has been paid for. The card's level has risen with the payment, so the screen shows the
// card as it was when opened.
class CardUpgradeUI : public Component, public CardFace {
public:
    static inline Handle<CardUpgradeUI> Instance;
    static constexpr const char* TweenKey = "LevelUpBar";

    // Before the card is upgraded.
    void Open(const CardInfo* ci, std::function<void()> onCardUpgradeFinished);
    void Close();
    bool IsOpen() const { return ParentObject->IsShown(); }
    void TriggerLevelUpAnim();

    void Build() override;
    void OnCreated() override;

    float LevelUpAnimTime = 2;
    Handle<GameObject> ParentObject, BurstParticle;
    Handle<Label> CardNameText, OldLevelText, NewLevelText, LevelProgressText;
    Handle<Image> LevelProgressBar;
    Handle<Button> ConfirmButton;
    Handle<CardStatList> CardStatParent;

private:
    Node BuildCard();
    void InitFromCardInfo();
    Routine LevelUpAnimRoutine();
    void ShowDrain(float fill);
    void Celebrate();
    void SetCelebrating(bool celebrating);

    // As it was before the upgrade.
    CardInfo mCardBefore;
    std::function<void()> mOnCardUpgradeFinished;
    // The copies that the upgrade uses up.
    int mNextLevelAmount = 0;
    RoutineHandle mSequence;
    Handle<Animator> mCardAnimator;
    Handle<GameObject> mCharging, mRays;
};

// Lets the card's entrance start the level-up sequence.
class CardUpgradeAnimationUI : public Component {
public:
    static constexpr const char* LevelUpEvent = "OnLevelUpAnimTrigger";

    void OnLevelUpAnimTrigger() { CardUpgradeUI::Instance->TriggerLevelUpAnim(); }
    void OnCreated() override;
};

}  // namespace VarnikTowerDefence
