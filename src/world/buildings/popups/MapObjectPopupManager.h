#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class MapObject;

// What the four building popups share: the frame, and an upgrade button in its three states.
class MapObjectPopupManager : public Component {
public:
    virtual void Closing() {}
    // Does nothing for a building of another kind.
    virtual void UpdateUpgradeButton(MapObject* mapObject) = 0;
    // For a tap on a price that can't be paid.
    virtual void NegativeFeedback();
    virtual void NegativeFeedbackMaximumLevel();
    virtual void Upgrade() = 0;
    void UpgradeTextUpdate(double cost);

    void OnCreated() override;

    Handle<Label> TitleText, LevelText, UpgradePriceText;
    Handle<Button> UpgradeButton, NegativeFeedbackForUpgradeButton, UpgradeMaximumButton, CloseButton;

protected:
    void AddFrame(const Node& content);
    // The building's picture in its light, which jumps at an upgrade, over its level.
    Node Showcase(Handle<Image>& picture);
    Node UpgradeControls(Sprite currency);
    void ShowUpgradeControls(bool canUpgrade, bool affordable);
    void ShowLevel(int level);

private:
    Handle<Animator> mJump;
};

}  // namespace VarnikTowerDefence
