/*
 * Sells one amount of copper for gems. Build binds the handles, OnCreated wires the two buttons,
 * and Init then reads the price and amount for the tier and sets the button's state. Later changes
 * of the gem balance only set that state again, from the price that Init kept. A click takes the
 * gems and adds the copper before it shows the flight and reports the purchase.
 */
#include "screens/store/StoreCopperUI.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "hud/flights/FlyingManager.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void StoreCopperUI::Build() {
    const int heap = static_cast<int>(IngotShopT);
    // The tier whose value is 0 has the plain copper icon. The others take a numbered picture, so
    // a value of 2 shows store/copper_2, and a new tier needs a picture of its own.
    const Node goods = heap == 0 ? Icon("icons/copper", 80) : Icon(Sprite(fmt::format("store/copper_{}", heap)), 132);
    Add(Panel(Tone::Dark)
            .Flowing(Flow::Column)
            .Gap(2)
            .Pad(10, 16, 10, 20)
            .Fill()
            .Add(Caption("", 22).Bind(AmountText), StoreParts::Showcase(goods.Bind(ShopIconTrans), 132),
                 StoreParts::GemButton("Buy" + NameOf(IngotShopT), PriceText, BuyButton, NegativeFeedback)));
}

void StoreCopperUI::OnCreated() {
    BuyButton->OnClick.Subscribe(this, &StoreCopperUI::BuyClicked);
    NegativeFeedback->OnClick.Subscribe(this, StoreParts::SayNotEnoughGems);
}

void StoreCopperUI::OnStarted() {
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, [this](auto&&...) { UpdateBuyButton(); });
}

void StoreCopperUI::Init() {
    // The price has to be kept before UpdateBuyButton runs, which compares the gems with mPrice.
    mPrice = GetPrice();
    mCopperAmount = GetCopperAmount();
    PriceText->SetText(Extensions::ToStringNotation(mPrice));
    AmountText->SetText(Extensions::ToStringNotation(mCopperAmount) + " Copper");
    UpdateBuyButton();
}

int StoreCopperUI::GetPrice() const {
    return metaManager::current->getStoreCopperPrice(IngotShopT);
}

int StoreCopperUI::GetCopperAmount() const {
    return metaManager::current->getStoreCopperAmount(IngotShopT);
}

void StoreCopperUI::UpdateBuyButton() {
    StoreParts::Allow(*BuyButton, *NegativeFeedback, CurrencyManager::Instance->CanSpendGem(mPrice));
}

void StoreCopperUI::BuyClicked() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // The gems are tested again at the click, so one that comes with too few takes no gems and
    // gives no copper.
    if (!wallet.CanSpendGem(mPrice)) return;
    // Price and amount are the ones kept by Init, so the player pays and gets what the tile shows,
    // even if the balance data has changed since.
    wallet.DecreaseGem(mPrice);
    wallet.IncreaseCopper(mCopperAmount, true);
    FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, CurrencyType::Copper, mCopperAmount,
                                                     ShopIconTrans);
    AnalyticsManager::Current->onCopperPurchased(mCopperAmount);
    PlayfabManager::Instance->SendStoreCopperEvent(mCopperAmount, mPrice);
    SaveLoadManager::Instance->SetNewStatEvent(StatEventType::Copper, std::to_string(mCopperAmount));
}

}  // namespace VarnikTowerDefence
