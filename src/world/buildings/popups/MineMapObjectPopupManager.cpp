/*
 * Shows a mine in the popup, either digging with a countdown and a price to finish now, or ready
 * with a collect button. Init links the mine and redraws from it, and ShowRunning is the one place
 * that switches between the two states. Gem changes and timer updates refresh only the prices and
 * the time.
 */
#include "world/buildings/popups/MineMapObjectPopupManager.h"
#include "theme/Theme.h"
#include "world/buildings/MineMapObject.h"

namespace VarnikTowerDefence {

using namespace Theme;

void MineMapObjectPopupManager::Build() {
    AddFrame(Column(Showcase(Slot), Row(Icon({}, 52).Bind(mYield), PaperText("", 32).Bind(PaymentText)).Gap(10),
                    Inset().FillX().Height(76).Add(Row(PaperText("Digging..."), Countdown()).Gap(28).Bind(MineTextObj),
                                                   PaperText("The cart is full!").Bind(mReadyText)),
                    Row(UpgradeControls("icons/gem"), RunControls()).Gap(20)));
}

// Writes neither the level nor the capacity: ChangeLevel and ChangePayment set those. The mine is
// linked first because TimerTextUpdate reads it through the member.
void MineMapObjectPopupManager::Init(MineMapObject* mine) {
    mineMapObject = mine;
    UpgradeTextUpdate(mine->GetCost());
    UpdateUpgradeButton(mine);
    UpdateThings(mine->MineCurrentCurrencyType);
    ShowRunning(!mine->IsReady());
    TimerTextUpdate();
}

void MineMapObjectPopupManager::Closing() {
    if (mineMapObject) mineMapObject->PopupClose();
}

void MineMapObjectPopupManager::UpdateUpgradeButton(MapObject* mapObject) {
    if (const auto* mine = dynamic_cast<MineMapObject*>(mapObject))
        ShowUpgradeControls(mine->CanUpgrade(), mine->CanSpendGem());
}

void MineMapObjectPopupManager::OnGemChanged() {
    // The upgrade is priced in gems as well as the early finish, so both buttons need a new check
    // when the gem count moves.
    UpdateUpgradeButton(mineMapObject);
    TimerTextUpdate();
}

void MineMapObjectPopupManager::Upgrade() {
    if (!mineMapObject) return Log::Error("No MineMap Object linked");
    mineMapObject->Upgrade();
    Init(mineMapObject);
}

void MineMapObjectPopupManager::Collect() {
    mineMapObject->GiveReward();
    // Asks the mine again after the reward instead of assuming that a new run has begun.
    ShowRunning(!mineMapObject->IsReady());
}

void MineMapObjectPopupManager::InstantCollect() {
    // Only a true result switches to the ready state, so a refusal leaves the countdown on screen.
    if (mineMapObject->CollectInstant()) ShowRunning(false);
}

// Each pair is switched together, text in the inset and button below it, so the countdown never
// stands beside the collect button.
void MineMapObjectPopupManager::ShowRunning(bool running) {
    MineTextObj->SetActive(running);
    InstantCollectButton->Object().SetActive(running);
    mReadyText->SetActive(!running);
    CollectButton->Object().SetActive(!running);
}

void MineMapObjectPopupManager::TimerTextUpdate() {
    if (mineMapObject) ShowTime(mineMapObject->GetRemainingTimeStr(), mineMapObject->GetNeededTimePrice());
}

void MineMapObjectPopupManager::ChangePayment(const std::string& value) {
    PaymentText->SetText("Capacity: " + value);
}

void MineMapObjectPopupManager::ChangeImage(CurrencyType currency) {
    // Gem is the only currency tested for, so every other one gets the copper picture and icon.
    const bool gems = currency == CurrencyType::Gem;
    Slot->Picture = gems ? GemMineImage : CopperMineImage;
    mYield->Picture = gems ? "icons/gem" : "icons/copper";
}

void MineMapObjectPopupManager::ChangeStaticText(CurrencyType currency) {
    TitleText->SetText(NameOf(currency) + " Mine");
}

void MineMapObjectPopupManager::UpdateThings(CurrencyType currency) {
    ChangeImage(currency);
    ChangeStaticText(currency);
}

}  // namespace VarnikTowerDefence
