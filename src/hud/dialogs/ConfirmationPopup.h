/*
 * The message dialog in its good-news look, with an instance separate from the error dialog's.
 */
#pragma once

#include "data/Game.h"
#include "hud/dialogs/MessagePopup.h"

namespace VarnikTowerDefence {

class ConfirmationPopup : public MessagePopup {
public:
    static inline Handle<ConfirmationPopup> Instance;

    void Build() override { BuildDialog(true); }
    void OnCreated() override { Instance = this; }
};

}  // namespace VarnikTowerDefence
