#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct ConsumableItem;

class StoreGemCardUI : public Component {
public:
    // From 1 to 6.
    explicit StoreGemCardUI(int tier) : mTier(tier) {}

    // The tile hides itself if the catalogue didn't fill its product.
    void Init(const ConsumableItem* consumableItem);
    void OnClick();

    void Build() override;
    void OnCreated() override;

    Handle<Label> GemAmountText, PriceText;
    Handle<Button> BuyButton;

private:
    void BuyCallback(bool result, const ConsumableItem* item, const std::string& info);
    void OnBuySuccess(const ConsumableItem& item);
    // Gems whose purchase may still arrive are not sold again until it has arrived or is known not to.
    void ShowState();

    int mTier;
    const ConsumableItem* mConsumableItem = nullptr;
};

}  // namespace VarnikTowerDefence
