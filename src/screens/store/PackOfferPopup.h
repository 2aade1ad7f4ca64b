#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct ConsumableItem;

// TODO: seam
class PackOfferPopup : public Component {
public:
    static inline Handle<PackOfferPopup> Instance;

    void Open(const ConsumableItem*) {}
};

}  // namespace VarnikTowerDefence
