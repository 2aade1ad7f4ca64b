/*
 * The message dialog in its warning look, with an instance separate from the confirmation
 * dialog's.
 */
#pragma once

#include "data/Game.h"
#include "hud/dialogs/MessagePopup.h"

namespace VarnikTowerDefence {

class ErrorPopup : public MessagePopup {
public:
    static inline Handle<ErrorPopup> Instance;

    void Build() override { BuildDialog(false); }
    void OnCreated() override { Instance = this; }
};

}  // namespace VarnikTowerDefence
