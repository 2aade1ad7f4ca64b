/*
 * Offers to end the run for a given number of orbs, or for twice as many at a price in gems. Open
 * stores both amounts and stops the game; the two accepting buttons meet in Accept, which leaves
 * the village and makes the prestige. Cancelling and going to the shop share one way out, which
 * makes no prestige.
 */
#include "world/prestige/PrestigeOfferPopup.h"
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "progression/cards/CardManager.h"
#include "screens/store/BuyPopupUI.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"
#include "world/prestige/PrestigeButtonManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void PrestigeOfferPopup::Build() {
    // The invisible button fills the same space as the price button, so a tap still gets an answer
    // when Double is disabled.
    const Node doubled =
        Stack(PriceButton("icons/gem", GemAmountText, "Double", Tone::Gold)
                  .Named("DoublePrestige")
                  .Bind(DoubleButton)
                  .MinSize(200, 96),
              Tappable().Named("DoubleTooDear").Bind(NegativeFeedbackButton).Float(Align::Fill, Align::Fill));
    ParentObject =
        Add(Popup(Ribbon("Prestige"),
                  Column(OnRays(Breathes(Icon("icons/prestige", 190)), 380),
                         Column(Caption("", 50, Palette::Cool).Bind(PrestigeAmountText1),
                                PaperText("", 24).Bind(PrestigeAmountText2)),
                         Paragraph("Towers and gold are lost, and you start again at stage 1. Cards, gems and "
                                   "villages stay yours.",
                                   22),
                         StatRow(Burst("x2", 84), PriceTag("icons/orb", DoublePrestigeAmountText, 34), doubled),
                         TextButton("Make Prestige").Named("AcceptPrestige").Bind(OkButton).MinSize(340, 100)),
                  &CancelButton)
                .Hidden());
}

void PrestigeOfferPopup::OnCreated() {
    Instance = this;
    OkButton->OnClick.Subscribe(this, &PrestigeOfferPopup::OnOkClicked);
    DoubleButton->OnClick.Subscribe(this, &PrestigeOfferPopup::OnDoubleClicked);
    CancelButton->OnClick.Subscribe(this, &PrestigeOfferPopup::OnCancelClicked);
    NegativeFeedbackButton->OnClick.Subscribe(this, &PrestigeOfferPopup::OnNegativeFeedbackButtonClicked);
    // Runs at every gem change, whether the popup is open or not, so Double becomes available as
    // soon as enough gems arrive. Before the first Open the price is still 0.
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, [this](const auto&...) { RefreshDoubleButton(); });
}

void PrestigeOfferPopup::Open(double prestigeAmount) {
    mPrestigeAmount = prestigeAmount;
    // Read once per opening, so the price shown is also the price charged.
    mDoubleOfferGemPrice = metaManager::current->getDoublePrestigeOfferGemPrice();
    PrestigeAmountText1->SetText(Extensions::ToStringNotation(prestigeAmount) + " ORBS!");
    PrestigeAmountText2->SetText("(with " + CardManager::Instance->GetSelectedDragonCard()->BaseCard->Name + " bonus)");
    DoublePrestigeAmountText->SetText(Extensions::ToStringNotation(2 * prestigeAmount));
    GemAmountText->SetText(std::to_string(mDoubleOfferGemPrice));
    RefreshDoubleButton();
    ParentObject->Show();
    CoreGameController::Instance->StopGame(false);
}

void PrestigeOfferPopup::RefreshDoubleButton() {
    DoubleButton->SetInteractable(CurrencyManager::Instance->CanSpendGem(mDoubleOfferGemPrice));
    // Exactly one of the two is ready for a tap: the invisible button is active only while Double
    // is not.
    NegativeFeedbackButton->Object().SetActive(!DoubleButton->IsInteractable());
}

void PrestigeOfferPopup::OnDoubleClicked() {
    // Relies on RefreshDoubleButton to keep Double disabled while the price can't be paid. With
    // 150 orbs on offer, the gems are taken and Accept gets 300.
    CurrencyManager::Instance->DecreaseGem(mDoubleOfferGemPrice);
    Accept(2 * mPrestigeAmount);
}

void PrestigeOfferPopup::Accept(double orbs) {
    // The view returns to the battle and the stop made by Open is lifted before the prestige is
    // made.
    MapManager::Instance->GotoBattleMap();
    CoreGameController::Instance->ContinueGame();
    CoreGameController::Instance->MakePrestige(orbs);
    // The finger may still be pointing at the button from the in-game suggestion.
    PrestigeButtonManager::Instance->FingerHide();
    ParentObject->Hide();
}

void PrestigeOfferPopup::OnCancelClicked() {
    ContiueGame();
    ParentObject->Hide();
}

void PrestigeOfferPopup::ContiueGame() {
    // In the village ContinueGame is not called, so cancelling there leaves the game's state to
    // the village mode.
    if (!CoreGameController::Instance->IsVillage()) CoreGameController::Instance->ContinueGame();
}

void PrestigeOfferPopup::OnNegativeFeedbackButtonClicked() {
    PrintScreenUI::Instance->Print("Not Enough Gem");
    // The callback closes this popup, as if it had been cancelled, when the shop is opened from
    // the gem dialog.
    BuyPopupUI::Instance->NoEnoughGem([this] { OnShopOpened(); });
}

}  // namespace VarnikTowerDefence
