#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The level on a plate at a tower's foot.
class TowerLevelIndicator : public Component {
public:
    void Show(int level);
    void Hide() { Object().Hide(); }

    void Build() override;

    Handle<Label> Text;
};

}  // namespace VarnikTowerDefence
