/*
 * Declares the button component that opens the settings panel when clicked.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class SettingsButton : public Component {
public:
    void Build() override;
    void OnCreated() override;

    Handle<Button> OpenButton;
};

}  // namespace VarnikTowerDefence
