/*
 * Declares the battle interface as one component whose handles are filled by Build and then used
 * by its methods. Most of the switches act on a single group's object, so groups can appear
 * independently of one another. SetVisible works on the canvas instead, and so leaves the state of
 * each group untouched. Game events come in through the callback methods, whose parameter lists
 * have to match the events they subscribe to.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Handles to these types need no full definition here; a source file that calls into them includes
// their headers itself.
class DoubleBoost;
class FlyinGemCopperPopup;
class FlyingGoldPopup;
class GemRewardVideoButton;
class OfflineGoldPopup;

// The root of the battle's interface: the gold counter, the groups that the onboarding shows one by one, and the
// popups that rewards open over the battle.
class InGameUI : public Component {
public:
    static inline Handle<InGameUI> Instance;
    // The gold bounce starts at one and a half times the normal size and takes 1 / 5 of a second.
    static constexpr float CollectScaleConst = 1.5f, ScaleSpeed = 5;

    void Init();
    // Handler for the event after loading; Init is not part of it and has to be called separately.
    void AutoInit() { TryUnlockGemButtonUI(); }
    void SetNextBossStage();
    void TryUnlockGemButtonUI();
    void GoldChangedCallback(double changeAmount, double finalValue, const std::string& abbreviatedStr);
    void AnimateGold(const std::string& valueStr);
    void StagePassedCallback(int stageIndex, int totalLevel);
    void StartWaveTransiton(bool stageComplete, bool lastWaveBeforeBoss);

    void OpenOfflineGoldEarnedPopup(double amount, int wavesPassed);
    bool IsOfflinePopupOpen() const;
    void OpenFlyingRewardPopup(CurrencyType cT);
    void OpenPrestigeOfferPopup();

    void SetUiElementsTopPosition(float topPos);
    void SetVisible(bool isVisible);
    void SetSwipeTutorialStatus(bool status) { SwipeTutorial->SetActive(status); }

    void SetSlasherImageSprite(Sprite sprite);
    // The value is the speed parameter of the swing clip: 3 plays it at triple speed and 0 holds
    // the blade still.
    void SetSlasherActive() { SetSlasherSpeed(3); }
    void SetSlasherDeactive() { SetSlasherSpeed(0); }
    // Takes all the event's values, but the gauge follows `ratio` alone.
    void SlasherUpdatedCallback(int hitCount, int maxHitCount, float ratio);
    void UpdateSlasherBarHeightStatus(float heightPercent);

    void UpdateFastForwardTime(float seconds);
    void SetEnableFastForward(bool enable) { FastForwardParent->SetActive(enable); }

    void SetEnableStageUI(bool enable) { StageParent->SetActive(enable); }
    void SetSlasherUI(bool enable) { SlasherUIParent->SetActive(enable); }
    void SetEnableQuestUI(bool enable) { QuestParent->SetActive(enable); }
    void SetEnableGoldUI(bool enable) { GoldParent->SetActive(enable); }
    void SetEnableChestStageUI(bool enable) { ChestStageParent->SetActive(enable); }
    void SetEnableBoostUI(bool enable);
    void SetUnlockBoostUI(bool enable);
    void SetEnableEnemyCatalogUI(bool enable);

    void Build() override;
    void OnCreated() override;

    Handle<Widget> Parent;
    Handle<Label> GoldAmount;
    Handle<GameObject> GoldBackground;
    Handle<Label> FastForwardTime;
    Handle<GameObject> FastForwardParent;
    Handle<Label> ChestStage;
    // Belongs to the stage bar's banners; Build copies the handle from there.
    Handle<Animator> WaveAnimator;
    Handle<OfflineGoldPopup> OfflinePopup;
    Handle<FlyingGoldPopup> FlyingRewardPopup;
    // Two objects of one class, so each currency has a popup of its own.
    Handle<FlyinGemCopperPopup> FlyingGemPopup, FlyingCopperPopup;
    Handle<GameObject> SwipeTutorial, SlasherUIParent;
    Handle<Image> SlasherImage;
    Handle<Animator> SlasherAnimator;
    Handle<Image> FillBar;
    // Serves as the gauge's height in the layout and as its number of fill steps. It is a divisor,
    // so it must not be zero, and a change after Build affects the steps but not the drawn height.
    int slasherMaxHeight = 90;
    Handle<GameObject> StageParent;
    Handle<DoubleBoost> RewardedDamageParent, RewardedGoldParent;
    Handle<GemRewardVideoButton> RewardedGemParent;
    // The quest menu puts its button into QuestParent.
    Handle<GameObject> QuestParent, SlasherParent, GoldParent, ChestStageParent, EnemyCatalogParent;
    // The columns of buttons along the two edges; others may add theirs, about 92 wide.
    Handle<GameObject> LeftButtons, RightButtons;

private:
    Node BuildSlasherBar();
    Node BuildSwipeHint();
    // With `endsOnBalance` the label ends on the balance read when the bounce finishes; otherwise
    // it ends on `text`.
    Routine GoldBounce(std::string text, bool endsOnBalance);
    void SetSlasherSpeed(float speed);

    Handle<Canvas> mParentCanvas;
};

}  // namespace VarnikTowerDefence
