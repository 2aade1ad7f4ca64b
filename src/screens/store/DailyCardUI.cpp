/*
 * Shows one card of the daily deal and sells it for gems. Init fills the slot or empties it, and
 * OnStarted then subscribes to card and gem changes, which redraw the tile. UpdatePurchaseButton
 * derives the tile's state from the save and the wallet, so no purchased flag is kept here. A
 * purchase writes to the save first, then moves gems and cards, and reports last.
 */
#include "screens/store/DailyCardUI.h"

#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/flights/FlyingManager.h"
#include "online/AnalyticsManager.h"
#include "online/backend/PlayfabManager.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/DetailedCardUI.h"
#include "screens/store/StoreParts.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void DailyCardUI::Build() {
    constexpr float width = 204;
    const Node footer =
        Column(Caption("", 24).Bind(NameText),
               ProgressBar(LevelProgressBar, Tone::Neutral, 30).Add(Caption("", 20).Bind(LevelProgressText)))
            .Gap(2)
            .Pad(6, 0)
            .FillX();
    const Node face =
        BuildFace(footer, width).Add(Burst("", 80).Bind(AmountText).Float(Align::Start, Align::Start).Shift(-16, 16));
    // Floats over the card's face, and stays hidden until UpdatePurchaseButton finds the card
    // among the purchases.
    const Node stamp = Column(Icon("icons/check", 84), Tag("Purchased", 28))
                           .Float()
                           .Shift(0, 30)
                           .Turn(8)
                           .Bind(PurchasedPanel)
                           .Hidden();
    // The face is both the button for the detailed view and the panel that Init switches off, so
    // an empty slot cannot be tapped.
    Add(Column(Tappable(face, stamp).Named("DealCard").Bind(DetailedViewButton).Bind(VisualPanel),
               StoreParts::GemButton("BuyDeal", PriceText, PurchaseButton, NegativeFeedbackButton).Bind(ButtonPanel))
            .Gap(8)
            .Width(width));
}

void DailyCardUI::OnCreated() {
    PurchaseButton->OnClick.Subscribe(this, &DailyCardUI::OnPurchaseClicked);
    DetailedViewButton->OnClick.Subscribe(this, &DailyCardUI::DetailedViewClicked);
    // Takes the place of the purchase button when gems are short, so that a tap still gets an
    // answer.
    NegativeFeedbackButton->OnClick.Subscribe(this, StoreParts::SayNotEnoughGems);
}

void DailyCardUI::OnStarted() {
    // An empty slot must not subscribe, since both handlers lead to code that reads mCardInfo.
    // Init therefore has to come before this, or a filled slot would miss later changes.
    if (!mCardInfo) return;
    CardManager::Instance->OnCardStateChanged.Subscribe(this, [this](auto&&...) { UpdateCard(); });
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, [this](auto&&...) { UpdatePurchaseButton(); });
}

void DailyCardUI::Init(CardInfo* ci, int gemPrice, int cardAmount) {
    // A null card hides both the face and the button, and skips the update that would dereference
    // it.
    VisualPanel->SetActive(ci);
    ButtonPanel->SetActive(ci);
    mCardInfo = ci;
    mGemPrice = gemPrice;
    mCardAmount = cardAmount;
    if (ci) UpdateCard();
}

void DailyCardUI::UpdateCard() {
    const metaManager& meta = *metaManager::current;
    NameText->SetText(mCardInfo->BaseCard->ShortName);
    ShowFace(*mCardInfo->BaseCard);
    // Shows copies owned against the cost of the next level. If the maximum were 10, a card at
    // level 9 would show the cost of level 10, and one at level 10 a full bar with "Max".
    if (mCardInfo->Level < meta.getIntMeta("cardMeta:MaxCardLevel")) {
        ShowCopies(*LevelProgressBar, *LevelProgressText, mCardInfo->Amount,
                   meta.getCardUpgradeCost(mCardInfo->Level + 1, mCardInfo));
    } else {
        LevelProgressText->SetText("Max");
        LevelProgressBar->FillAmount = 1;
    }
    AmountText->SetText(fmt::format("x{}", mCardAmount));
    UpdatePurchaseButton();
}

void DailyCardUI::UpdatePurchaseButton() {
    // At most one of the two buttons is active. At a price of 50, a player with 80 gems gets the
    // purchase button and one with 30 the feedback button; once bought, both are off.
    const bool bought = IsAlreadyPurchased(), affordable = CurrencyManager::Instance->CanSpendGem(mGemPrice);
    PurchasedPanel->SetActive(bought);
    RarityColor1->GroupTint = bought ? Palette::Dimmed : Palette::Plain;
    PurchaseButton->SetInteractable(!bought && affordable);
    NegativeFeedbackButton->Object().SetActive(!bought && !affordable);
    PriceText->SetText(std::to_string(mGemPrice));
}

// Matches by card ID in the save, so a purchase still counts after a restart.
bool DailyCardUI::IsAlreadyPurchased() const {
    return std::ranges::count(SaveLoadManager::Instance->SaveData()->DailyDeal.PurchasedCards,
                              mCardInfo->BaseCard->ID) > 0;
}

void DailyCardUI::OnPurchaseClicked() {
    // Checked again at the click, because the balance may have changed since the button was last
    // updated.
    if (!CurrencyManager::Instance->CanSpendGem(mGemPrice)) return;
    const Card& card = *mCardInfo->BaseCard;
    // Recorded before the gems and the card move, so an update that those changes set off already
    // finds the card purchased and blocks a second sale.
    SaveLoadManager::Instance->SetDailyDealPurchased(card.ID);
    CurrencyManager::Instance->DecreaseGem(mGemPrice);
    CardManager::Instance->GiveCard(card.ID, mCardAmount);
    // Only the show: the card itself was given in the line before, and the flight starts from this
    // tile's picture.
    FlyingManager::Instance->FlyCardPreset(FlyToType::Global, mCardAmount, MainIcon->Picture,
                                           MainIcon->Object().Position());
    AnalyticsManager::Current->onDailyDealPurchased(card.Name);
    PlayfabManager::Instance->SendDailyDealEvent(card.Name, mGemPrice);
    SaveLoadManager::Instance->SetNewStatEvent(StatEventType::DailyDeal, card.ShortName);
}

void DailyCardUI::DetailedViewClicked() {
    DetailedCardUI::Instance->Open(mCardInfo, false);
}

}  // namespace VarnikTowerDefence
