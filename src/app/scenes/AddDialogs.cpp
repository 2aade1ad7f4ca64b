/*
 * Adds the general information, confirmation and error popups on one layer, and the toast on
 * another.
 */
#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "hud/dialogs/ConfirmationPopup.h"
#include "hud/dialogs/ErrorPopup.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddDialogs() {
    // The cloud save confirmation from AddData is on this layer too, so a change to Dialogs moves
    // it along with these four.
    AddScreen<InfoPopup>("InfoPopup", DrawOrder::Dialogs);
    AddScreen<GlobalConfirmationUI>("GlobalConfirmationUI", DrawOrder::Dialogs);
    AddScreen<ConfirmationPopup>("ConfirmationPopup", DrawOrder::Dialogs);
    AddScreen<ErrorPopup>("ErrorPopup", DrawOrder::Dialogs);
    AddScreen<PrintScreenUI>("Toast", DrawOrder::Toast);
}

}  // namespace App
