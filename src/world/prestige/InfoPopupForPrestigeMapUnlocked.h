/*
 * Declares a one-time popup reached through Instance, which OnCreated sets; Open stops the game
 * and Close lets it continue.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Announces the village, once.
class InfoPopupForPrestigeMapUnlocked : public Component {
public:
    static inline Handle<InfoPopupForPrestigeMapUnlocked> Instance;

    void Open();
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
