#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class FieldBar;

// A tower's reload bar, centred on its object.
class CoolDownManager : public Component {
public:
    // From 0 to 1.
    void FillBar(float fillRate);

    void Build() override;

    Handle<FieldBar> BarImage;
};

}  // namespace VarnikTowerDefence
