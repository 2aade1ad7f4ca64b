// Decides when the upgrade lessons and the swipe hint come and go.
#include "battle/CoreGameController.h"
#include "data/CurrencyManager.h"
#include "data/save/SaveLoadManager.h"
#include "hud/InGameUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"

namespace VarnikTowerDefence {

namespace {

// How long the player gets to think of the second upgrade unprompted.
constexpr double SecondUpgradePatience = 10;

const TutorialData& Learnt() {
    return SaveLoadManager::Instance->SaveData()->TutData;
}

// A lesson holds the battle until its upgrade is bought, so it must be affordable.
bool CanAffordUpgrade() {
    const auto towers = EntityManager::Instance->Towers();
    return !towers.empty() && CurrencyManager::Instance->CanSpendGold(towers.front()->Cost);
}

}  // namespace

void CoreGameController::OnGoldChangedForTutorial(double, double, const std::string&) {
    CheckUpgradeTowerTutorial();
}

void CoreGameController::CheckUpgradeTowerTutorial() {
    if (!IsFakeSession()) {
        EndUpgradeTowerTutorial();
        EndSecondUpgradeTowerTutorial();
        return;
    }
    if (!mCanShowFullScreenTutorial || !IsGamePlaying() || !CanAffordUpgrade()) return;

    TutorialManager& tutorial = *TutorialManager::Instance;
    if (!Learnt().UpgradeTower) {
        if (Learnt().BuildTower) tutorial.StartUpgradeTowerTutorial();
        return;
    }
    if (Learnt().SecondUpgradeTower || tutorial.IsSecondUpgradeTowerActive()) return;
    if (!tutorial.IsSecondUpgradeTowerTimerStarted()) tutorial.StartSecondTowerUpdateTimer();
    if (Time::Now() > tutorial.SecondUpgradeTowerTimerStartTime() + SecondUpgradePatience)
        tutorial.ShowSecondUpgradeTowerTutorial();
}

void CoreGameController::EndUpgradeTowerTutorial() {
    if (TutorialManager::Instance->IsUpgradeTowerActive()) TutorialManager::Instance->EndUpgradeTowerTutorial();
    if (!Learnt().UpgradeTower) SaveLoadManager::Instance->SetUpgradeTowerTutorialCompleted();
}

void CoreGameController::EndSecondUpgradeTowerTutorial() {
    if (!TutorialManager::Instance->IsSecondUpgradeTowerActive()) return;
    TutorialManager::Instance->EndSecondUpgradeTowerTutorial();
    ForceToEndSecondUpgradeTowerTutorial();
}

void CoreGameController::ForceToEndSecondUpgradeTowerTutorial() {
    if (!Learnt().SecondUpgradeTower) SaveLoadManager::Instance->SetSecondUpgradeTowerTutorialCompleted();
}

void CoreGameController::SaveEndGoldStoleTutorial() {
    SaveLoadManager::Instance->SetGoldStoleTutorialCompleted();
}

void CoreGameController::ShowSwipeHitTutorial() {
    if (!Learnt().Swipe) InGameUI::Instance->SetSwipeTutorialStatus(true);
}

void CoreGameController::OnSwipeHit() {
    if (Learnt().Swipe || ++mSwipeCount <= SwipeLimitForTutorial) return;
    InGameUI::Instance->SetSwipeTutorialStatus(false);
    SaveLoadManager::Instance->SetSwipeTutorialCompleted();
}

}  // namespace VarnikTowerDefence
