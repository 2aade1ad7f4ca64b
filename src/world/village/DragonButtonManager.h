#pragma once

#include "towers/field/IRaycastHit.h"

namespace VarnikTowerDefence {

// Explains the dragon when it is tapped in the battle.
class DragonButtonManager : public Component, public IRaycastHit {
public:
    void OnHit() override { ClickObject(); }
    void ClickObject();

    void Build() override;

    std::string title = "Dragon";
    std::string info =
        "Shows type of dragon.Dragon helps you about change the multipliers(orb, gold earning) respect to its special "
        "feature.";
};

}  // namespace VarnikTowerDefence
