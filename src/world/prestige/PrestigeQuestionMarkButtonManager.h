#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PrestigeQuestionMarkButtonManager : public Component {
public:
    void ClickObject() {}
};

}  // namespace VarnikTowerDefence
