#pragma once

#include "towers/popups/WorldSpacePopUp.h"

namespace VarnikTowerDefence {

// A tower's upgrade popup, with a bar that fills towards its next rank.
class WorldSpacePopUpWithLevel : public WorldSpacePopUp {
public:
    void ApplyExtraValues(const WorldSpacePopUpInfo& info) override;
    void ResetAExtraValues() override {
        LastRankFlashedLevel = -1;
        mIsDrawn = false;
    }
    void FillLevelBar(int currentLevel);
    void OnCardButtonClick();

    void Build() override;
    void OnCreated() override;

    Handle<Animator> RankAnimator;
    Handle<Image> LevelBar, RankImage;
    Handle<Label> PercentText;
    Handle<Button> CardButton;
    int LastRankFlashedLevel = -1;

private:
    bool mIsDrawn = false;
};

}  // namespace VarnikTowerDefence
