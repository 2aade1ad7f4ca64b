/*
 * A store tile for one tier of copper, which is set at construction and decides both the price and
 * the amount.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class StoreCopperUI : public Component {
public:
    explicit StoreCopperUI(IngotShopType tier) : IngotShopT(tier) {}

    void Init();
    int GetPrice() const;
    int GetCopperAmount() const;
    void BuyClicked();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    IngotShopType IngotShopT;
    Handle<Label> AmountText, PriceText;
    Handle<Button> BuyButton, NegativeFeedback;
    Handle<GameObject> ShopIconTrans;

private:
    void UpdateBuyButton();

    // Copies made by Init for the click and the button's state; both are 0 until then.
    int mPrice = 0, mCopperAmount = 0;
};

}  // namespace VarnikTowerDefence
