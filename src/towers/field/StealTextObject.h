#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shows a stolen amount for two seconds, and then destroys its object.
class StealTextObject : public Component {
public:
    void SetStealText(double amount);

    void Build() override;

    Handle<TextRenderer> StealText;
};

}  // namespace VarnikTowerDefence
