/*
 * Sells a tower's levels and keeps its popup, range marker and upgrade arrow in step with them. A
 * tap goes through OnHit, which fills the popup and selects the tower. A click on the popup goes
 * through OnPopUpClicked, which checks the price, pays in BuyLevels, applies the levels in
 * UpgradeSessionLevel, saves them and closes tutorial steps. Prices are worked out from
 * SessionLevel, so payment has to come before the raise.
 */
#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/TowerVisualManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "engine/draw/Particles.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/AnalyticsManager.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "towers/TowerLevelIndicator.h"
#include "towers/TowerUnit.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

// Serves both as the number of prices summed and as the levels granted, so a purchase can't charge
// for one count and give another.
constexpr int BulkLevels = 10;
// Levels come one at a time once no more than these are left.
constexpr int LastSingleLevels = 21;
constexpr int ReportedLevelStep = 50;

}  // namespace

void TowerUnit::OnHit() {
    if (GamePhaseManager::Instance->CurrentPhase() < GamePhase::TowerUpgrade ||
        CoreGameController::Instance->OnPrestige() || MapManager::Instance->IsVillageMode())
        return;
    UpdatePopInfo(false);
    TutorialManager& tutorial = *TutorialManager::Instance;
    if (tutorial.CurrentTut() == TutorialType::UpgradeTower1) tutorial.ProceedToUpgradeTower();
    if (tutorial.IsSecondUpgradeTowerActive() && tutorial.CurrentTut() == TutorialType::UpgradeTower1)
        tutorial.ProceedToSecondUpgradeTower();
    OnGroupElementActivated();
}

void TowerUnit::OnGroupElementActivated() {
    EntityManager::Instance->TowerSelected();
    if (EntityManager::Instance->ShowTowerRanges && TowerRangeObject) TowerRangeObject->Show();
}

void TowerUnit::OnGroupElementDeactivated() {
    EntityManager::Instance->TowersDeselected();
    // Doesn't ask ShowTowerRanges, so a range shown earlier goes away even if the setting was
    // turned off meanwhile.
    if (TowerRangeObject) TowerRangeObject->Hide();
}

void TowerUnit::ShowLevelIndicator() {
    LevelIndicator->Show(SessionLevel);
}

void TowerUnit::HideLevelIndicator() {
    LevelIndicator->Hide();
}

void TowerUnit::OnPopUpClicked(int) {
    // BuyLevels withdraws one level's Cost without a check of its own, so both limits are tested
    // here first.
    if (!CurrencyManager::Instance->CanSpendGold(Cost) || SessionLevel >= mMaxLevel) return;
    UpgradeSessionLevel(BuyLevels());
    SetUpgradeArrowParentStatus();
    CoreGameController::Instance->SaveTowerLevel(Id, SessionLevel);
    EndUpgradeLessons();
    if (SessionLevel % ReportedLevelStep == 0 && AnalyticsManager::Current)
        AnalyticsManager::Current->onTowerLevelUpgrade(CurrentTowerType, SessionLevel);
}

// Ten levels go at once only to a player who has well more gold than they cost.
int TowerUnit::BuyLevels() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    const double bulkCost = CalculateMultipleLevelTowerUpgradeGoldCost();
    // With a top level of 100, ten can go at 78, where 22 remain, but not at 79, where 21 do. If
    // ten cost 1000 and the coefficient is 2, the player must be able to spend 2000 and pays 1000.
    // The last test matters for a coefficient below 1, which alone would let through someone who
    // can't pay the whole sum.
    const bool bulk =
        mMaxLevel - SessionLevel > LastSingleLevels && EntityManager::Instance->MultipleLevelUpgradeIsAvailable() &&
        wallet.CanSpendGold(bulkCost * metaManager::current->getDoubleMeta("global:multipleLevelTowerUpgradeCoeff")) &&
        wallet.CanSpendGold(bulkCost);
    wallet.DecreaseGold(bulk ? bulkCost : Cost);
    return bulk ? BulkLevels : 1;
}

// From level 5 this adds the prices at 5 to 14, since the price at a level buys the next one.
double TowerUnit::CalculateMultipleLevelTowerUpgradeGoldCost() const {
    double sum = 0;
    for (int step = 0; step < BulkLevels; ++step)
        sum += metaManager::current->getTowerCost(CurrentTowerType, SessionLevel + step);
    return sum;
}

void TowerUnit::EndUpgradeLessons() const {
    CoreGameController& battle = *CoreGameController::Instance;
    battle.EndUpgradeTowerTutorial();
    // SessionLevel has already risen, so the step from 2 to 3 passes this test. The call after it
    // runs at each purchase until the save's flag is set.
    if (SessionLevel > 2 && !TutorialManager::Instance->IsSecondUpgradeTowerActive())
        battle.ForceToEndSecondUpgradeTowerTutorial();
    if (!SaveLoadManager::Instance->SaveData()->TutData.SecondUpgradeTower) battle.EndSecondUpgradeTowerTutorial();
}

void TowerUnit::UpgradeSessionLevel(int levelIncrease) {
    SessionLevel += levelIncrease;
    EntityManager::Instance->NotifyTowerUpgrade(CurrentTowerType, SessionLevel);
    // Must follow the new SessionLevel and precede the popup, which reads Damage, Dratio and Cost.
    UpdateTowerMeta();
    UpdatePopInfo(false);
    ShowLevelIndicator();
    DelayAttack();
    UpgradeParticle->Play();
    AudioManager::Instance->PlayUpgradeTowerSfx(1);
    CurrentAnimator->SetTrigger("towerUpgradeTrigger");
}

void TowerUnit::UpdatePopInfo(bool goldChangeUpdate) {
    const metaManager& meta = *metaManager::current;
    const CardManager& cards = *CardManager::Instance;
    // C++ requires these named fields to stay in the order in which WorldSpacePopUpInfo declares
    // them.
    const WorldSpacePopUpInfo info{
        .GoldChangeUpdate = goldChangeUpdate,
        .Price = SessionLevel >= mMaxLevel
                     ? "Max"
                     : Extensions::ToStringNotation(meta.getTowerCost(CurrentTowerType, SessionLevel)),
        .Description = std::to_string(SessionLevel),
        .Description2 = Extensions::ToStringNotation(Damage * Dratio),
        .CanAfford = CurrencyManager::Instance->CanSpendGold(Cost),
        .HasSupportExtraValue = true,
        .ExtraValue = SessionLevel,
        .ExtraSprite = TowerVisualManager::Instance->GetRankIcon(meta.getTowerRank(SessionLevel)),
        .Percent = meta.getTowerDamageIncreaseByPercent(CurrentTowerType, SessionLevel,
                                                        cards.GetTowerCardLevel(CurrentTowerType),
                                                        cards.GetTowerClassLevel(CurrentTowerType)),
        .InfoName = EntityName,
        .CardType = CurrentTowerType,
        .CanUpgradeCard = CanTowerCardBeUpgared()};
    WorldSpacePopUpManager::Instance->ActivatePopUp(this, info, true);
}

void TowerUnit::OnGoldAmountChanged(double, double, const std::string&) {
    // Without this test a gold change would let a tower put its own info in place of the one on
    // show.
    if (IsCurrentIPopUpProvider()) UpdatePopInfo(true);
    SetUpgradeArrowParentStatus();
}

void TowerUnit::OnCardStateChanged(CardEventType cardEventType, CardInfo* cardInfo) {
    // The info is read only when the event isn't an Unlock. Its tower type isn't compared, so a
    // tower card of another type also redraws the popup on show.
    if (cardEventType != CardEventType::Unlock && cardInfo->BaseCard->CType == CardType::Tower &&
        IsCurrentIPopUpProvider())
        UpdatePopInfo(true);
}

bool TowerUnit::IsCurrentIPopUpProvider() const {
    return WorldSpacePopUpManager::Instance->CurrentProvider() == this;
}

bool TowerUnit::CanTowerCardBeUpgared() const {
    return CardManager::Instance->CanUpgradeTowerCard(CurrentTowerType);
}

void TowerUnit::SetUpgradeArrowParentStatus() {
    if (UpdateArrowParent) UpdateArrowParent->SetActive(CurrencyManager::Instance->CanSpendGold(Cost));
}

}  // namespace VarnikTowerDefence
