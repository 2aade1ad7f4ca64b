#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class StoreChestUI;

// The free chest, over the three that cost gems.
class ChestShop : public Component {
public:
    void Init();
    void Build() override;

    std::vector<Handle<StoreChestUI>> Chests;
};

}  // namespace VarnikTowerDefence
