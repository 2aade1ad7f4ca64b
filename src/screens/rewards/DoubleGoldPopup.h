#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shows how much of the gold boost is stacked, and adds to it for each video. It stays open between videos.
class DoubleGoldPopup : public Component {
public:
    void Open();
    void UpdateRemainingTime(const std::string& timeStr);
    void InitRemainingTime(const std::string& timeStr);
    void UpdateBar();
    void OnConfirmClicked();
    void AdFinishedCallback(bool success);
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<Image> BarImage;
    Handle<Button> ConfirmButton, CancelButton;
    Handle<Label> Duration;
    Event<> OnConfirmedEvent;

private:
    Handle<Label> mOfferText;
};

}  // namespace VarnikTowerDefence
