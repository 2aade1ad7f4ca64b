#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class OfflineGoldPopup : public Component {
public:
    void Open(double /*amount*/, int /*wavesPassed*/) {}
    bool IsOpen() const { return false; }
};

}  // namespace VarnikTowerDefence
