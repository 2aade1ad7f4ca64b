#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Two dialogs: "not enough gems", which leads to the store, and the offer of the copper that a card upgrade lacks.
// Neither pauses the battle.
class BuyPopupUI : public Component {
public:
    static inline Handle<BuyPopupUI> Instance;

    // The callback runs if the player goes on to the store.
    void NoEnoughGem(std::function<void()> gotoShopCallback = {});
    void OpenPopup(int price, int copperCount, CurrencyType buyType, CurrencyType paidIn);
    void BuyButtonClick();
    void GoToShop();
    void CloseBuyParent() { BuyParentCanvas->Hide(); }
    // Closes both.
    void CloseNotEnoughParent();

    void Build() override;
    void OnCreated() override;

    Handle<Button> BuyButton, GoToShopButton, CloseBuyParentButton, CloseNotEnoughParentButton;
    Handle<GameObject> BuyParentCanvas, NotEnoughParentCanvas;
    Handle<Image> currencyTypeImage;
    Handle<Label> InfoText, priceText;
    CurrencyType priceType = CurrencyType::Gem;
    int priceAmount = 0;

private:
    std::function<void()> mGotoShopCallback;
};

}  // namespace VarnikTowerDefence
