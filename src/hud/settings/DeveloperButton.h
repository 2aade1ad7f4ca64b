#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Hides itself: the developer panel opens with F1 instead.
class DeveloperButton : public Component {
public:
    void Build() override;
    void OnCreated() override;

    Handle<Button> OpenButton;
};

}  // namespace VarnikTowerDefence
