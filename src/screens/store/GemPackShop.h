#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class StoreGemCardUI;

// The six tiers of gems, which are sold for money.
class GemPackShop : public Component {
public:
    void Init() { FillGemTiers(); }
    void Build() override;

    // From the first tier on.
    std::array<Handle<StoreGemCardUI>, 6> GemCardTiers;

private:
    void FillGemTiers();
};

}  // namespace VarnikTowerDefence
