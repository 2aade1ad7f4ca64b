/*
 * Builds the currency bar as a child object, then on creation publishes the shared instance and
 * switches the bar on; its top margin can be moved later.
 */
#include "hud/GlobalUIManager.h"

#include "engine/ui/Widget.h"

namespace VarnikTowerDefence {

void GlobalUIManager::Build() {
    CurrencyUI = Object().AddChild("CurrencyBar")->Add<GlobalCurrencyUIManager>();
}

void GlobalUIManager::OnCreated() {
    Instance = this;
    ShowGlobalCurrencyUI(true);
}

void GlobalUIManager::SetCurrencyUITopPosition(float topPos) {
    CurrencyUI->Object().AsWidget()->Margin.Top = topPos;
}

}  // namespace VarnikTowerDefence
