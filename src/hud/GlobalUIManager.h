#pragma once

#include "data/Game.h"
#include "hud/GlobalCurrencyUIManager.h"

namespace VarnikTowerDefence {

// Holds the currency bar, which stays on screen in the battle, the village and the pages.
class GlobalUIManager : public Component {
public:
    static inline Handle<GlobalUIManager> Instance;

    void ShowGlobalCurrencyUI(bool status) { CurrencyUI->Object().SetActive(status); }
    void SetCurrencyUITopPosition(float topPos);

    void Build() override;
    void OnCreated() override;

    Handle<GlobalCurrencyUIManager> CurrencyUI;
};

}  // namespace VarnikTowerDefence
