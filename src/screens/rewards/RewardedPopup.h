/*
 * Declares a popup whose title and icon are fixed at construction, while the duration and the kind
 * of video arrive with each Open.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Offers a boost for a video.
class RewardedPopup : public Component {
public:
    RewardedPopup(std::string title, Sprite icon) : mTitle(std::move(title)), mIcon(icon) {}

    void Open(bool useHours, int duration, RewardedVideoType rvt);
    void OnConfirmClicked();
    void AdFinishedCallback(bool success);
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<Button> ConfirmButton, CancelButton;
    Handle<Label> Duration;
    // Raised before the popup closes, and not at all after a cancel or a failed video.
    Event<> OnConfirmedEvent;

private:
    std::string mTitle;
    Sprite mIcon;
    RewardedVideoType mRvt = RewardedVideoType::None;
};

}  // namespace VarnikTowerDefence
