#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PrestigeButtonManager : public Component {
public:
    static inline Handle<PrestigeButtonManager> Instance;

    void ClickObject() {}
    void UpdateButtonState() {}
};

}  // namespace VarnikTowerDefence
