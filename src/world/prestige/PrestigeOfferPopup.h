#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PrestigeOfferPopup : public Component {
public:
    static inline Handle<PrestigeOfferPopup> Instance;

    void Open(double /*orbs*/) {}
};

}  // namespace VarnikTowerDefence
