#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Suggests the first prestige over the running battle, and leads to its button.
class InfoPopupPrestigeHelperIngame : public Component {
public:
    static inline Handle<InfoPopupPrestigeHelperIngame> Instance;

    void Open();
    void Close();
    void GoForPrestigeTutorial();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Button> CloseButton, LetsGoButton;
    bool firstOpen = false;
};

}  // namespace VarnikTowerDefence
