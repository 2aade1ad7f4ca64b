#pragma once

#include "progression/chests/Chest.h"
#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

// One thing that came out of a chest.
class ChestCardUI : public Component, public CardFace {
public:
    void Init(std::shared_ptr<ChestContent> chestContent);
    void InitFromChestContent();
    // Its entrance starts at that point of the world.
    void ComeFrom(Vec2 source);
    // Sends pictures of it to its icon; it was granted long before.
    void Fly();
    int FlyCardAmount() const { return mFlyCardAmount; }

    void Build() override;

    Handle<Label> CardAmount, LevelProgressText, CardNameText_Tower, CardNameText_Other;
    Handle<Image> LevelProgressBar;
    Handle<GameObject> UpgradeReadyIcon, UpgradeGizmo;
    Sprite GoldSprite = "icons/gold", CopperSprite = "icons/copper", GemSprite = "icons/gem";
    Handle<Animator> CardAnimator;

private:
    void ShowCard(const ChestCard& card);
    void ShowCurrency(const ChestCurrency& currency);
    void ShowPlain(Sprite picture, const std::string& name, const std::string& amount);
    void ShowName(const std::string& name, bool isTower);
    void SetCardAnimation(RarityType rarity);
    void PoseEntrance(float share, float peakScale, int halfTurns);
    Routine CardUpgradeGizmoRoutine(const CardInfo* ci, int amount);
    void BoggleAnim();

    std::shared_ptr<ChestContent> mChestContent;
    int mFlyCardAmount = 0;
    Vec2 mSource;
    Handle<GameObject> mHalo, mStars;
};

}  // namespace VarnikTowerDefence
