#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class SlotScreenUI : public Component {
public:
    static inline Handle<SlotScreenUI> Instance;

    void Open(std::function<void()> onClose) { onClose(); }
};

}  // namespace VarnikTowerDefence
