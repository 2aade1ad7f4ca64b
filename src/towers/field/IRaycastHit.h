#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A component that takes taps on the field. Its object needs a collider on one of the layers of FieldLayer::TapMask.
class IRaycastHit {
public:
    virtual void OnHit() = 0;
    // A tap hit nothing, or a swipe began. Only registered receivers are told.
    virtual void OnNoHit() {}

protected:
    ~IRaycastHit() = default;
};

}  // namespace VarnikTowerDefence
