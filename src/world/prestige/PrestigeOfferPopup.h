#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shows the orbs that ending the run would pay, and offers twice as many for gems.
class PrestigeOfferPopup : public Component {
public:
    static inline Handle<PrestigeOfferPopup> Instance;

    void Open(double prestigeAmount);
    void OnOkClicked() { Accept(mPrestigeAmount); }
    void OnDoubleClicked();
    void OnCancelClicked();
    void OnNegativeFeedbackButtonClicked();
    void OnShopOpened() { OnCancelClicked(); }
    static void ContiueGame();

    void Build() override;
    void OnCreated() override;

    Handle<Label> PrestigeAmountText1, PrestigeAmountText2, DoublePrestigeAmountText, GemAmountText;
    Handle<Button> OkButton, DoubleButton, CancelButton, NegativeFeedbackButton;
    Handle<GameObject> ParentObject;

private:
    void Accept(double orbs);
    void RefreshDoubleButton();

    double mPrestigeAmount = 0;
    int mDoubleOfferGemPrice = 0;
};

}  // namespace VarnikTowerDefence
