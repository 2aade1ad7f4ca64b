#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class StoreCopperUI;

// The four tiers of copper, which are sold for gems.
class CopperShop : public Component {
public:
    void Init();
    void Build() override;

    std::vector<Handle<StoreCopperUI>> Coppers;
};

}  // namespace VarnikTowerDefence
