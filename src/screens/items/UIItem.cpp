/*
 * Drives a row of the items page, leaving the item's text, its use and its extra conditions to
 * subclasses. Init ties the row to an item and draws it; UpdateInfo redraws whatever can change. A
 * click on the use button only opens a confirmation, and OnConfirmationResult then calls Use and
 * refreshes the row. When the item can't be used, a second button takes the clicks and explains
 * why.
 */
#include "screens/items/UIItem.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/dialogs/GlobalConfirmationUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "progression/items/BaseItem.h"
#include "screens/store/BuyPopupUI.h"

namespace VarnikTowerDefence {

namespace {

std::string DurationText(int seconds) {
    constexpr int minute = 60, hour = 3600;
    // Whole hours are shown as hours, the rest as minutes rounded down: 7200 gives "2 h", 5400
    // gives "90 min".
    return seconds % hour == 0 ? fmt::format("{} h", seconds / hour) : fmt::format("{} min", seconds / minute);
}

}  // namespace

void UIItem::OnCreated() {
    UseButton->OnClick.Subscribe(this, &UIItem::UseButtonClicked);
    // The method is virtual, so a subclass's override is what a click runs.
    NegativeFeedbackButton->OnClick.Subscribe(this, &UIItem::NegativeFeedbackButtonClicked);
    InfoButton->OnClick.Subscribe(this, [this] { InfoButtonClicked(); });
}

void UIItem::Init(BaseItem* item, std::string buttonText) {
    // Kept as a plain pointer, so the item must outlive the row.
    mItem = item;
    const Item& base = *item->ItemInfo->BaseItem;
    IconImage->Picture = base.UiIcon;
    TitleStr = base.Name;
    InfoStr = base.DetailedInfo;
    ButtonStr = std::move(buttonText);
    TitleText->SetText(TitleStr);
    mButtonText->SetText(ButtonStr);
    UseButton->Object().Parent()->Name = base.ID;
    InfoButton->Object().Name = "Info_" + base.ID;

    const bool timed = base.ItemDurationT == ItemDurationType::Periodic;
    mDuration->Object().Parent()->SetActive(timed);
    if (timed) mDuration->SetText(DurationText(metaManager::current->getItemTimeDuration(base.ItemT)));

    UpdateInfo();
    // A new gem balance changes neither the price nor the text, only whether the item can be paid
    // for.
    CurrencyManager::Instance->OnGemChanged.Subscribe(this,
                                                      [this](int, int, const std::string&) { UpdateUseButton(); });
}

void UIItem::UpdateInfo() {
    // The order matters: ShowPrice reads isRemaining, and CanBeUsed reads gemPrice, so the button
    // comes last.
    UpdateRemainingUse();
    InfoText->SetText(KindText());
    UpdateGemPrice();
    UpdateUseButton();
}

void UIItem::Instance_OnItemStateChanged(ItemEventType, ItemInfo* item) {
    if (item->BaseItem->ItemDurationT == mItem->ItemInfo->BaseItem->ItemDurationT) UpdateInfo();
}

void UIItem::UpdateRemainingUse() {
    const ItemInfo& info = *mItem->ItemInfo;
    const bool preUsable = info.BaseItem->IsPreUsable;
    isRemaining = (preUsable ? info.PreAmount : info.Amount) > 0;
    RemainingText->SetText(fmt::to_string(info.Amount));
    // The badge counts Amount, which isn't what limits a pre-usable item, so it stays hidden
    // there.
    RemainingObject->SetActive(isRemaining && !preUsable);
}

void UIItem::UpdateGemPrice() {
    gemPrice = metaManager::current->getItemGemPrice(mItem->Kind(), mItem->ItemInfo->Level);
    GemPriceText->SetText(Extensions::ToStringNotation(gemPrice));
    ShowPrice();
}

void UIItem::ShowPriceOrFree(bool onOffer) {
    // A pre-usable item shows its price even with uses left; another item with Amount 2 shows the
    // free marker instead.
    const bool free = isRemaining && !mItem->ItemInfo->BaseItem->IsPreUsable;
    GemIcon->SetActive(onOffer && !free);
    GemPriceText->Object().SetActive(onOffer && !free);
    FreeUseTextObject->SetActive(onOffer && free);
}

bool UIItem::CanBeUsed() {
    return mItem->CanUse(gemPrice);
}

void UIItem::UpdateUseButton() {
    const bool usable = CanBeUsed();
    UseButton->SetInteractable(usable);
    NegativeFeedbackButton->Object().SetActive(!usable);
}

std::string UIItem::Question() const {
    return InfoText->Text();
}

void UIItem::InfoButtonClicked() const {
    InfoPopup::Instance->Open(IconImage->Picture, TitleStr, InfoStr);
}

void UIItem::UseButtonClicked() {
    GlobalConfirmationUI::Instance->Open([this](bool status) { OnConfirmationResult(status); }, IconImage->Picture,
                                         TitleStr, Question(), ButtonStr, "");
}

void UIItem::OnConfirmationResult(bool status) {
    if (!status) return;
    Use();
    // Use can change the counts or the level, and with them the price.
    UpdateInfo();
}

void UIItem::NegativeFeedbackButtonClicked() {
    PrintScreenUI::Instance->Print("Not Enough Gem");
    BuyPopupUI::Instance->NoEnoughGem();
}

}  // namespace VarnikTowerDefence
