#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// On a dense screen a finger must travel more pixels before a touch becomes a drag.
class AdaptiveDragThreshold : public Component {
public:
    void OnCreated() override;

    int referenceDPI = 100;
    float referencePixelDrag = 10;
};

}  // namespace VarnikTowerDefence
