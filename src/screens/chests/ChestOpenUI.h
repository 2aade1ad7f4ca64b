#pragma once

#include "progression/chests/Chest.h"

namespace VarnikTowerDefence {

class ChestCardUI;

// Grants a chest the moment it opens, and then shows what was in it, one thing a tap.
class ChestOpenUI : public Component {
public:
    static inline Handle<ChestOpenUI> Instance;

    // Pauses the battle. Without `continueUponClose`, resuming it is the caller's task.
    void Open(const Chest& chestInfo, bool continueUponClose);
    void Close();
    bool IsOpen() const { return ParentObject->IsShown(); }
    // 2 for a screen at least twice as tall as wide, otherwise 1.
    void SetCardSizeInUI(int screenType);
    void ActivateCanOpenChestAnim();
    void OnConfirmClick();

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;

    Template WoodChestOpeningAnimPrefab, IronChestOpeningAnimPrefab, GoldChestOpeningAnimPrefab,
        BossChestOpeningAnimPrefab, FreeChestOpeningAnimPrefab, CardGotFromChestPrefab;
    Handle<GameObject> ContentParent, ChestOpenParent, ParentObject;
    Handle<Button> ConfirmButton;
    // World units from the middle of the view.
    Vec3 ChestDefaultPosition{0, -4, 0};

private:
    void CleanUp();
    void ArrangeForChest();
    const Template& AnimationOf(ChestType type) const;
    void StartChestAnimation();
    void ClickChestToGetCard();
    void Reveal(const std::shared_ptr<ChestContent>& content);
    Routine FlyOut();

    Chest mChestInfo;
    Handle<Animator> mChestAnimator;
    std::vector<Handle<ChestCardUI>> mUpgradeCards;
    std::size_t mChestCardIndex = 0;
    float mCloseDelay = 0;
    bool mCanClickChestAnim = false, mCanClosePopup = false, mContinueUponClose = true;
    Vec2 mCellSize{113.8f, 188.8f}, mCellSpacing{7.5f, 30};
    Handle<Widget> mBackdrop;
    Handle<Label> mTitle, mLeftCount;
    Handle<GameObject> mTapHint;
};

}  // namespace VarnikTowerDefence
