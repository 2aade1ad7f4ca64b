/*
 * Drives two linked dialogs: one sells missing copper for gems, the other sends a player without
 * enough gems to the store. OpenPopup stores the price that BuyButtonClick later charges. If the
 * gems fall short, the second dialog opens over the first, and closing the second closes both.
 */
#include "screens/store/BuyPopupUI.h"

#include "data/CurrencyManager.h"
#include "data/TowerVisualManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/menu/BottomMenuUI.h"
#include "screens/cards/DetailedCardUI.h"

namespace VarnikTowerDefence {

void BuyPopupUI::OnCreated() {
    Instance = this;
    BuyButton->OnClick.Subscribe(this, &BuyPopupUI::BuyButtonClick);
    GoToShopButton->OnClick.Subscribe(this, &BuyPopupUI::GoToShop);
    CloseBuyParentButton->OnClick.Subscribe(this, &BuyPopupUI::CloseBuyParent);
    CloseNotEnoughParentButton->OnClick.Subscribe(this, &BuyPopupUI::CloseNotEnoughParent);
}

void BuyPopupUI::NoEnoughGem(std::function<void()> gotoShopCallback) {
    // Replaces the callback of an earlier call, also with an empty one, so a stale callback cannot
    // run.
    mGotoShopCallback = std::move(gotoShopCallback);
    NotEnoughParentCanvas->Show();
}

void BuyPopupUI::GoToShop() {
    BottomMenuUI::Instance->OpenStorePage(StoreScrollType::BuyGem);
    CloseNotEnoughParent();
    // Works on a copy, so the callback may itself call NoEnoughGem and replace the member.
    if (const auto callback = mGotoShopCallback) callback();
}

void BuyPopupUI::CloseNotEnoughParent() {
    NotEnoughParentCanvas->Hide();
    CloseBuyParent();
}

// The price counts in paidIn, while copperCount counts in buyType. Call this before
// BuyButtonClick, which relies on the stored price and currency.
void BuyPopupUI::OpenPopup(int price, int copperCount, CurrencyType buyType, CurrencyType paidIn) {
    BuyParentCanvas->Show();
    InfoText->SetText(fmt::format("Buy missing {} {}?", Extensions::ToStringNotation(copperCount), NameOf(buyType)));
    currencyTypeImage->Picture = TowerVisualManager::Instance->GetCurrencyIcon(paidIn)->QuestButtonIcon;
    priceType = paidIn;
    priceAmount = price;
    priceText->SetText(Extensions::ToStringNotation(price));
}

// No copper changes hands: the gems stand in for what the upgrade lacks.
void BuyPopupUI::BuyButtonClick() {
    // Only gem prices can be paid here; with another currency the click does nothing.
    if (priceType != CurrencyType::Gem) return;
    // The first dialog stays open underneath, and nothing has been charged yet.
    if (!CurrencyManager::Instance->CanSpendGem(priceAmount)) return NoEnoughGem();
    CurrencyManager::Instance->DecreaseGem(priceAmount);
    DetailedCardUI::Instance->UpgradeWithGem();
    CloseNotEnoughParent();
}

}  // namespace VarnikTowerDefence
