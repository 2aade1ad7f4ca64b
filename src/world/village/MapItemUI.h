#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class InGameNotification;

// The look of one land's button.
class MapItemUI : public Component {
public:
    explicit MapItemUI(MapType type) : mapType(type) {}

    // Whether the land has been discovered.
    void SetActive(bool isActive);
    // Marks the land in view.
    void Blink(bool value) { activeBlink->SetActive(value); }
    void BattleGround(bool value) { battleGroundBlink->SetActive(value); }
    void Notify(bool enable);

    void Build() override;

    MapType mapType;
    Handle<InGameNotification> CurrentInGameNotification;
    Handle<GameObject> itemActive, itemDeactive, battleGroundBlink, activeBlink;
};

}  // namespace VarnikTowerDefence
