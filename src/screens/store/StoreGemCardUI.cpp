/*
 * Shows one gem product and sells it through Purchaser. Init is given the product and either hides
 * the tile or fills it in. ShowState then sets the price label and the button from whether a
 * purchase of the product may still arrive. It runs at Init, when Purchaser's outcomes change and
 * after the answer to a purchase, so the tile follows Purchaser and keeps no purchase state
 * itself.
 */
#include "screens/store/StoreGemCardUI.h"

#include "hud/flights/FlyingManager.h"
#include "online/purchases/Purchaser.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void StoreGemCardUI::Build() {
    Add(Panel(Tone::Dark)
            .Flowing(Flow::Column)
            .Gap(4)
            .Fill()
            .Add(Row(Icon("icons/gem", 34), Caption("", 34, Palette::Gold).Bind(GemAmountText)).Gap(6),
                 StoreParts::Showcase(Icon(Sprite(fmt::format("store/gems_{}", mTier)), 164), 164),
                 ToneButton(Tone::Confirm, Caption("", 30).Bind(PriceText))
                     .Named(fmt::format("BuyGems{}", mTier))
                     .FillX()
                     .Bind(BuyButton)));
}

void StoreGemCardUI::OnCreated() {
    BuyButton->OnClick.Subscribe(this, &StoreGemCardUI::OnClick);
    Purchaser::OnOutcomesChanged.Subscribe(this, &StoreGemCardUI::ShowState);
}

void StoreGemCardUI::Init(const ConsumableItem* consumableItem) {
    mConsumableItem = consumableItem;
    const bool onSale = consumableItem && consumableItem->IsFilled();
    Object().SetActive(onSale);
    if (!onSale) return;
    GemAmountText->SetText(std::to_string(consumableItem->Amount));
    ShowState();
}

void StoreGemCardUI::ShowState() {
    // OnCreated subscribes this method, so it can be called before Init has given the tile a
    // product.
    if (!mConsumableItem) return;
    const bool mayArrive = Purchaser::Instance->MayStillArrive(mConsumableItem->StoreId);
    PriceText->SetText(mayArrive ? "Pending" : mConsumableItem->PriceStr);
    BuyButton->SetInteractable(!mayArrive);
}

void StoreGemCardUI::OnClick() {
    // Disabled before the purchase starts, so that a second tap can't start another one. ShowState
    // enables it again after the answer, unless the gems may still arrive.
    BuyButton->SetInteractable(false);
    Purchaser::Instance->BuyConsumable(mConsumableItem->StoreId, std::bind_front(&StoreGemCardUI::BuyCallback, this));
}

void StoreGemCardUI::BuyCallback(bool result, const ConsumableItem* item, const std::string& info) {
    // The item is read on success only, so it must not be null then; a failure uses just the
    // reason.
    result ? OnBuySuccess(*item) : StoreParts::SayTransactionFailed(info);
    ShowState();
}

void StoreGemCardUI::OnBuySuccess(const ConsumableItem& item) {
    FlyingManager::Instance->FlyCoinToGlobalCurrency(FlyAnimType::Scatter, CurrencyType::Gem, item.Amount, &Object());
}

}  // namespace VarnikTowerDefence
