#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A panel that slides in from the side after a gem or copper reward, and counts the balance up.
class InGameCurrencyInfoUI : public Component {
public:
    static inline Handle<InGameCurrencyInfoUI> Instance;

    void ShowUI(CurrencyType currencyType);
    void HideUI();
    void OnGemChanged(int change, int balance, const std::string& text);
    void OnCopperChanged(int change, int balance, const std::string& text);

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    Handle<Image> CurrencyIcon;
    // Offsets of the panel from its laid-out place.
    Vec3 StartPos{-300, 0}, FinalPos;
    Handle<GameObject> MovingObj;
    Handle<Label> AmountTextGem, AmountTextCopper;

private:
    Routine Slide(Vec3 target);
};

}  // namespace VarnikTowerDefence
