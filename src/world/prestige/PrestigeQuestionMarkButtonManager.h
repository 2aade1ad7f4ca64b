#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// The question mark beside the prestige button.
class PrestigeQuestionMarkButtonManager : public Component {
public:
    void ClickObject();
    void Build() override;
};

}  // namespace VarnikTowerDefence
