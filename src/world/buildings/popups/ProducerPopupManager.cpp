/*
 * Adds a countdown, a finish-now button and a collect button to the shared popup, for buildings
 * that run against a clock. Subclasses place Countdown and RunControls in their Build, feed
 * ShowTime and implement what the buttons do. A change in gems reaches them through OnGemChanged,
 * so prices can be checked again while the popup is open.
 */
#include "world/buildings/popups/ProducerPopupManager.h"
#include "data/CurrencyManager.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "screens/store/BuyPopupUI.h"
#include "theme/Theme.h"
#include "world/buildings/MapObjectUIManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node ProducerPopupManager::Countdown() {
    return Row(Icon("icons/clock", 44), Caption("", 32).Bind(TimerText).MinSize(170, 0)).Gap(8);
}

Node ProducerPopupManager::RunControls() {
    // Added as a child of the finish button below, so hiding that button hides the tap catcher
    // too, and subclasses need to switch only the button.
    const Node tooDear =
        Tappable().Named("FinishTooDear").Bind(NegativeFeedbackForInstantCollectButton).Float(Align::Fill, Align::Fill);
    return Stack(PriceButton("icons/gem", PriceForInstantCollectText, "Finish now", Tone::Neutral)
                     .Bind(InstantCollectButton)
                     .MinSize(250, 100)
                     .Add(tooDear),
                 TextButton("Collect", Tone::Gold).Named("CollectProduct").Bind(CollectButton).MinSize(250, 100));
}

void ProducerPopupManager::OnCreated() {
    // The base wires the close and upgrade buttons, which would not react without this call.
    MapObjectPopupManager::OnCreated();
    CollectButton->OnClick.Subscribe(this, &ProducerPopupManager::Collect);
    InstantCollectButton->OnClick.Subscribe(this, &ProducerPopupManager::InstantCollect);
    NegativeFeedbackForInstantCollectButton->OnClick.Subscribe(this, &ProducerPopupManager::NegativeFeedback);
    CurrencyManager::Instance->OnGemChanged.Subscribe(this, [this](const auto&...) {
        // The subscription outlives a single showing of the popup, so changes that arrive while it
        // is not running are dropped here.
        if (IsRunning()) OnGemChanged();
    });
}

void ProducerPopupManager::ShowTime(const std::string& time, int instantPrice) {
    TimerText->SetText(time);
    PriceForInstantCollectUpdateText(instantPrice);
    const bool affordable = CurrencyManager::Instance->CanSpendGem(instantPrice);
    InstantCollectButton->SetInteractable(affordable);
    // The catcher is active exactly when the button is disabled, so a tap on a price that is too
    // high still gets an answer.
    NegativeFeedbackForInstantCollectButton->Object().SetActive(!affordable);
}

void ProducerPopupManager::PriceForInstantCollectUpdateText(int price) {
    PriceForInstantCollectText->SetText(std::to_string(price));
}

// Serves both the upgrade and the finish-now button, as the base subscribes to the same virtual
// method.
void ProducerPopupManager::NegativeFeedback() {
    PrintScreenUI::Instance->Print("Not Enough Gem");
    BuyPopupUI::Instance->NoEnoughGem([this] { ClosePopup(); });
}

void ProducerPopupManager::ClosePopup() {
    MapObjectUIManager::Instance->Close();
}

}  // namespace VarnikTowerDefence
