#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A panel that names the build and the player, and holds the battle while it is open.
class IdentityPanel : public Component {
public:
    virtual void Open();
    // A page that was open beneath it keeps the battle paused.
    void Close();

    Handle<Button> CloseButton;
    Handle<Label> BuildInfoText, PlayerInfoText;
    Handle<GameObject> ParentCanvas;

protected:
    Node BuildIdentity();

private:
    bool mHasPausedBattle = false;
};

}  // namespace VarnikTowerDefence
