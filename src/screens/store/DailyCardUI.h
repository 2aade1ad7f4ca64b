#pragma once

#include "screens/cards/CardFace.h"

namespace VarnikTowerDefence {

class CardInfo;

// One daily deal, which can be bought once.
class DailyCardUI : public Component, public CardFace {
public:
    // Without a card the tile stays empty.
    void Init(CardInfo* ci, int gemPrice, int cardAmount);
    bool IsAlreadyPurchased() const;
    void OnPurchaseClicked();
    void DetailedViewClicked();

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Handle<Label> NameText, AmountText, LevelProgressText, PriceText;
    Handle<Image> LevelProgressBar;
    Handle<GameObject> PurchasedPanel, VisualPanel, ButtonPanel;
    Handle<Button> PurchaseButton, DetailedViewButton, NegativeFeedbackButton;

private:
    void UpdateCard();
    void UpdatePurchaseButton();

    CardInfo* mCardInfo = nullptr;
    int mGemPrice = 0, mCardAmount = 0;
};

}  // namespace VarnikTowerDefence
