#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Explains the prestige: at every visit to the village until it has been read, and then at the question mark.
class InfoPopupPrestigeHelper : public Component {
public:
    static inline Handle<InfoPopupPrestigeHelper> Instance;

    void Open();
    void ClickMarkOpen() { ParentCanvas->Show(); }
    void Close();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas;
    Handle<Button> CloseButton;
};

}  // namespace VarnikTowerDefence
