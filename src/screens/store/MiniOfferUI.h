#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct ConsumableItem;

// TODO: seam
class MiniOfferUI : public Component {
public:
    static inline Handle<MiniOfferUI> Instance;

    void SetVisible(const ConsumableItem*, bool) {}
};

}  // namespace VarnikTowerDefence
