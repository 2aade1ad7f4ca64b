#pragma once

#include "screens/store/PackView.h"

namespace VarnikTowerDefence {

// One of the store's two places for a pack.
class PackSlot : public Component, public PackView {
public:
    explicit PackSlot(int number) : mNumber(number) {}

    // With no product, it says that there is no offer.
    void Init(const ConsumableItem* packItem);
    void ActivateNoOffer();
    void OnBuyPackClicked();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> PackParentNoOffer, PackParentPurchased;

private:
    void BuyCallback(bool result, const ConsumableItem* item, const std::string& info);
    void Purchased();
    void OnOutcomesChanged();

    int mNumber;
    const ConsumableItem* mPackItem = nullptr;
    Handle<GameObject> mOffer;
};

}  // namespace VarnikTowerDefence
