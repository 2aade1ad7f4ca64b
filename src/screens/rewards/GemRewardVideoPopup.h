#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Asks before the HUD's free-gem video starts.
class GemRewardVideoPopup : public Component {
public:
    void Open(const std::string& rewardAmountText);
    void WatchVideo();
    void ClosePopup();

    void Build() override;
    void OnCreated() override;

    Handle<Label> RewardAmount;
    Handle<Button> CloseButton, WatchButton;
    Handle<Image> CurrencyIcon;
};

}  // namespace VarnikTowerDefence
