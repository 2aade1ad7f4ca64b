#include "app/scenes/MainScene.h"
#include "data/Game.h"
#include "ConfirmationPopup.h"
#include "ErrorPopup.h"
#include "GlobalConfirmationUI.h"
#include "InfoPopup.h"
#include "PrintScreenUI.h"
#include "Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddDialogs() {
    AddScreen<InfoPopup>("InfoPopup", DrawOrder::Dialogs);
    AddScreen<GlobalConfirmationUI>("GlobalConfirmationUI", DrawOrder::Dialogs);
    AddScreen<ConfirmationPopup>("ConfirmationPopup", DrawOrder::Dialogs);
    AddScreen<ErrorPopup>("ErrorPopup", DrawOrder::Dialogs);
    AddScreen<PrintScreenUI>("Toast", DrawOrder::Toast);
}

}  // namespace App
