#pragma once

#include "world/buildings/popups/MapObjectPopupManager.h"

namespace VarnikTowerDefence {

// The popup of a building that works against a clock and is paid in gems: a mine or the workshop.
class ProducerPopupManager : public MapObjectPopupManager {
public:
    void NegativeFeedback() override;
    virtual void Collect() = 0;
    virtual void InstantCollect() = 0;
    virtual void TimerTextUpdate() = 0;
    void PriceForInstantCollectUpdateText(int price);
    void ClosePopup();

    void OnCreated() override;

    Handle<Label> TimerText, PriceForInstantCollectText;
    Handle<Button> CollectButton, InstantCollectButton, NegativeFeedbackForInstantCollectButton;

protected:
    // Runs while the popup is shown.
    virtual void OnGemChanged() = 0;
    Node Countdown();
    Node RunControls();
    void ShowTime(const std::string& time, int instantPrice);
};

}  // namespace VarnikTowerDefence
