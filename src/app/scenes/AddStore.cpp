/*
 * Adds the pack offer and the settings popups, and puts their buttons into interface parts that
 * AddHud has built. Both functions therefore have to run after AddHud.
 */
#include "app/scenes/MainScene.h"
#include "hud/GlobalUIManager.h"
#include "hud/InGameUI.h"
#include "hud/settings/DeveloperButton.h"
#include "hud/settings/DeveloperStatUI.h"
#include "hud/settings/DeveloperUI.h"
#include "hud/settings/SettingsButton.h"
#include "hud/settings/SettingsUI.h"
#include "screens/store/MiniOfferUI.h"
#include "screens/store/PackOfferPopup.h"
#include "theme/Theme.h"

namespace App {

using namespace VarnikTowerDefence;
using namespace Theme;

void AddStore() {
    // Node wraps the button column that the battle interface already owns, so the offer button
    // becomes part of it and needs no layer of its own.
    Node(Scene::Find("Hud")->Get<InGameUI>()->RightButtons).Add(Stack().With<MiniOfferUI>());
    AddScreen<PackOfferPopup>("OfferPopup", DrawOrder::Popups);
}

void AddSettings() {
    // Both buttons go into the same corner. The developer button floats and is shifted by 80 units
    // in y, which sets it apart from the settings button.
    Node(Scene::Find("Currencies")->Get<GlobalUIManager>()->CurrencyUI->Corner)
        .Add(Stack().With<SettingsButton>(), Stack().Float().Shift(0, -80).With<DeveloperButton>());
    AddScreen<SettingsUI>("SettingsPopup", DrawOrder::Popups);
    AddScreen<DeveloperStatUI>("ReportPopup", DrawOrder::Popups);
    AddScreen<DeveloperUI>("DeveloperPopup", DrawOrder::Popups);
}

}  // namespace App
