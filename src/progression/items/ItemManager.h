#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class ItemManager : public Component {
public:
    static inline Handle<ItemManager> Instance;

    bool IsFastForward() const { return false; }
};

}  // namespace VarnikTowerDefence
