#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class GlobalCurrencyUIManager : public Component {
public:
    void InstatUpdateCurrencyUIs();
    void ShowGem(bool shown) { GemParent->SetActive(shown); }
    void ShowOrb(bool shown) { OrbParent->SetActive(shown); }
    void ShowCopper(bool shown) { CopperParent->SetActive(shown); }
    void ShowGold(bool shown) { GoldParent->SetActive(shown); }

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    Handle<GameObject> GemParent, OrbParent, CopperParent, GoldParent;
    Handle<GameObject> GemIcon, OrbIcon, CoppperIcon, GoldIcon;
    Handle<Button> GemButton, OrbButton, CopperButton, GoldButton;
    Handle<Label> GemAmount, OrbAmount, CopperAmount, GoldAmount;
    // At the bar's right end, for the settings button.
    Handle<GameObject> Corner;
    // In place of the amounts of gems and copper while the wallet waits for the account.
    Handle<GameObject> GemsAwaited, CopperAwaited;

private:
    void ShowAwaiting(bool awaiting);

    std::optional<bool> mAwaiting;
};

}  // namespace VarnikTowerDefence
