#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class CurrencyManager : public Component {
public:
    static inline Handle<CurrencyManager> Instance;

    static inline Event<> OnCopperChanged, OnOrbChanged, OnGemChanged;
};

}  // namespace VarnikTowerDefence
