#pragma once

#include "progression/chests/Chest.h"

namespace VarnikTowerDefence {

// TODO: seam
class ChestOpenUI : public Component {
public:
    static inline Handle<ChestOpenUI> Instance;

    void Open(const Chest& /*chestInfo*/, bool /*continueUponClose*/) {}
    void SetCardSizeInUI(int /*screenType*/) {}
};

}  // namespace VarnikTowerDefence
