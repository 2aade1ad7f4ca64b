/*
 * Drives a build spot from its purchase to its tower. A tap on a locked spot tries to buy it, a
 * tap on an unlocked one opens the tower choice, and a picked tower is paid for through MapManager
 * before the spot hides. Gold changes refresh the price look, an open choice and, on the spot
 * marked for it, the finger hint. Init has to run first, since it sets the id and price and
 * subscribes to the gold.
 */
#include "towers/spots/TowerPoint.h"
#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/draw/Particles.h"
#include "engine/ui/Label.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/field/FingerObjectSystem.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr float HintDelay = 8;
// The hint needs this stage, and a second kind of tower to build.
constexpr int HintStage = 2;
constexpr std::size_t HintTowerCards = 2;

// With MaxStage 2, two unlocked tower cards and no second tower saved, the hint is due; with one
// card it isn't.
bool SecondTowerIsDue() {
    const auto& save = *SaveLoadManager::Instance->SaveData();
    return !save.TutData.SecondTowerBuild && save.StageDat.MaxStage >= HintStage &&
           CardManager::Instance->GetUnlockedCards(CardType::Tower).size() >= HintTowerCards;
}

}  // namespace

void TowerPoint::OnCreated() {
    if (Id == 0) Log::Info("TOWER ERROR: Please give an Id to this poor tower... (TAVIK)");
}

void TowerPoint::Init(int id) {
    CurrencyManager::Instance->OnGoldChanged.Subscribe(this, &TowerPoint::OnGoldAmountChanged);
    Id = id;
    Price = metaManager::current->getTowerPointCost(id);
    // Both labels carry the same text, because RefreshLook shows one or the other in its own
    // colour.
    PriceEnabledText->SetText(Extensions::ToStringNotation(Price));
    PriceDisabledText->SetText(PriceEnabledText->Text());
    EnableUnlcokButton(CurrencyManager::Instance->CanSpendGold(Price));
}

// Changes the look only. Whether the gold suffices is checked again when the player pays.
void TowerPoint::EnableUnlcokButton(bool value) {
    mCanAffordUnlock = value;
    RefreshLook();
}

void TowerPoint::Unlock() {
    // Set before the call below, whose RefreshLook reads it to swap the lock for the hammer.
    IsUnlocked = true;
    EnableUnlcokButton(true);
}

void TowerPoint::OnHit() {
    // What was bought during a prestige would be saved into the next run.
    if (MapManager::Instance->IsVillageMode() || CoreGameController::Instance->OnPrestige()) return;
    if (!IsUnlocked) return OnUnlockButtonClicked();
    ShowTowerSelectionUI();
    HideTutorial();
}

// Gold is taken first, so a refused payment leaves the spot locked and plays no effects.
void TowerPoint::OnUnlockButtonClicked() {
    if (!MapManager::Instance->TryUnlcokTowerPoint(this))
        return PrintScreenUI::Instance->Print("Not Enough Gold to Unlock Base");
    Unlock();
    mUnlockBurst->Play();
    AudioManager::Instance->PlayUnlockPointSfx(1);
    TutorialManager& tutorial = *TutorialManager::Instance;
    if (tutorial.IsBuildTowerActive() && tutorial.CurrentTut() == TutorialType::BuildTower1)
        tutorial.ProceedToBuildTower2();
}

void TowerPoint::ShowTowerSelectionUI() {
    TutorialManager& tutorial = *TutorialManager::Instance;
    // BuildTower1 counts too: a spot that is already unlocked never passes through the purchase
    // that leads to BuildTower2.
    const bool awaited =
        tutorial.CurrentTut() == TutorialType::BuildTower1 || tutorial.CurrentTut() == TutorialType::BuildTower2;
    if (tutorial.IsBuildTowerActive() && awaited) tutorial.ProceedToBuildTower3();
    // The list is shared by the spots and may hold an old answer, so it is refreshed before it is
    // shown.
    UpdatePopUpInfoCanAffords();
    WorldSpacePopUpManager::Instance->ActivatePopUp(this, MapManager::Instance->PopUpInfos, false);
}

void TowerPoint::UpdatePopUp() {
    UpdatePopUpInfoCanAffords();
    WorldSpacePopUpManager::Instance->ActivatePopUp(this, MapManager::Instance->PopUpInfos, true);
}

void TowerPoint::UpdatePopUpInfoCanAffords() {
    MapManager::Instance->UpdatePopUpInfoCanAffords();
}

void TowerPoint::TryBuildingTower(int popUpId) {
    if (!IsActive || !MapManager::Instance->OnBuildTower(popUpId, this)) return;
    DisableTowerPoint();
    // Saving this makes SecondTowerIsDue false, and keeps InitializeTowerPoints from marking the
    // spot again.
    if (isSupportingTutorial) SaveLoadManager::Instance->SetSecondTowerBuild();
}

void TowerPoint::DisableTowerPoint() {
    if (isSupportingTutorial) EndTutorial();
    IsActive = false;
    Object().Hide();
}

// IsUnlocked is left as it was, so a spot bought earlier needn't be bought again.
void TowerPoint::EnableTowerPoint() {
    IsActive = true;
    Object().Show();
}

// The arguments are ignored; the checks ask CurrencyManager for the present state.
void TowerPoint::OnGoldAmountChanged(double, double, const std::string&) {
    if (!IsActive || GamePhaseManager::Instance->CurrentPhase() < GamePhase::TowerBuild) return;
    if (WorldSpacePopUpManager::Instance->CurrentProvider() == this) UpdatePopUp();
    // A locked spot is measured against its own price, an unlocked one against the first cost of a
    // cannon. With a price of 100 and 80 gold, a locked spot shows the muted label.
    const bool affordable = CurrencyManager::Instance->CanSpendGold(
        IsUnlocked ? EntityManager::Instance->GetInitialTowerCost(TowerType::cannon) : Price);
    if (!IsUnlocked) EnableUnlcokButton(affordable);

    if (!isSupportingTutorial) return;
    const FingerObjectSystem* finger = MapManager::Instance->CurrentFingerObject();
    if (!isTutorialCalled && affordable && SecondTowerIsDue())
        ShowTutorialWithDelay();
    else if (!affordable && finger && finger->Object().IsShown())
        HideTutorial();
}

void TowerPoint::ShowTutorialWithDelay() {
    // Set when the hint is scheduled, not when it appears, so further gold changes during the
    // delay don't schedule more.
    isTutorialCalled = true;
    CallLater("ShowTutorial", HintDelay, [this] { ShowTutorial(); });
}

void TowerPoint::ShowTutorial() {
    if (FingerObjectSystem* finger = MapManager::Instance->CurrentFingerObject())
        finger->ShowFinger(Object().Position(), -1);
}

// Clearing the flag lets a later gold change schedule the hint again.
void TowerPoint::HideTutorial() {
    isTutorialCalled = false;
    if (FingerObjectSystem* finger = MapManager::Instance->CurrentFingerObject()) finger->HideFinger();
}

void TowerPoint::EndTutorial() {
    // The waiting call is cancelled as well, or the finger would still appear later over a spot
    // that is already taken.
    CancelCalls("ShowTutorial");
    HideTutorial();
}

}  // namespace VarnikTowerDefence
