/*
 * Runs the onboarding as a chain of phases. ApplyPhase stores the phase, switches the HUD and
 * subscribes to the event that carries the phase's goal. When a handler finds its goal met, it
 * unsubscribes and starts a delayed routine that leads back into ApplyPhase with the next phase.
 * The chain ends in GameStart, where passed waves unlock menu buttons instead. Limits have to be
 * read before a phase is applied, because the goal bars and handlers compare against them.
 */
#include "battle/GamePhaseManager.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "battle/waves/WaveManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Extensions.h"
#include "hud/InGameUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/stage/PhaseUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "online/AnalyticsManager.h"
#include "towers/EntityManager.h"
#include "towers/TowerUnit.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {

// Seconds from a goal to what follows it.
constexpr float PhaseDelay = 4, DelayAfterBuilding = 3, RealGameDelay = 5;
constexpr float WelcomeDelay = 1, SwipeHintDelay = 4, ResumedLessonDelay = 2;

void ShowProgress(double value) {
    PhaseUI::Instance->UpdateProgressBar(value, false, 0);
}

}  // namespace

// The arguments describe where the player stands, and the phase among them is corrected first. Any
// stage above 1 means GameStart, and a TowerBuild phase with a tower already standing moves on to
// TowerUpgrade, as its goal is met.
void GamePhaseManager::Init(GamePhase phase, int stage, int level) {
    if (stage > 1)
        phase = GamePhase::GameStart;
    else if (phase == GamePhase::TowerBuild && EntityManager::Instance->HasAnyTower())
        phase = GamePhase::TowerUpgrade;
    ReadLimits();
    ApplyPhase(phase);
    // Called by hand so that buttons earned earlier are unlocked at the start and not only after
    // the next wave. In the other phases it returns at once.
    OnWavePassed(stage, level);
    TryStartTutorial();
}

void GamePhaseManager::ReadLimits() {
    const auto& meta = metaManager::current;
    EnemyLimit = meta->getEnemyLimit();
    GoldLimit = meta->getGoldLimit();
    mTowerUpgradeLimit = meta->getTowerUpdateLimit();
    mGlobalUpgradeStage = meta->getGlobalUpgradeStage();
    mStoreStage = meta->getStoreStage();
    mDoubleBoostStage = meta->getDoubleBoostStage();
    mItemStage = meta->getItemStage();
    mVillageStage = meta->getMapPassStage(MapType::Prestige);
}

// Restarts the lesson that belongs to the phase the game resumes in. The tower lesson needs enough
// gold as well, so with less than GoldLimit nothing starts.
void GamePhaseManager::TryStartTutorial() {
    if (EntityManager::Instance->HasAnyTower()) SaveLoadManager::Instance->SetBuildTowerTutorialCompleted();
    if (mCurrentPhase == GamePhase::Welcome)
        StartRoutine(StartTutorialRoutine(TutorialType::Welcome, WelcomeDelay));
    else if (mCurrentPhase == GamePhase::TowerBuild &&
             Extensions::IsAlmostEqualOrSmaller(GoldLimit, CurrencyManager::Instance->Gold()))
        StartRoutine(StartTutorialRoutine(TutorialType::BuildTower1, ResumedLessonDelay));
}

void GamePhaseManager::ApplyPhase(GamePhase phase) {
    // A repeated phase is dropped, as it would subscribe its handler again. Welcome is let through
    // because mCurrentPhase starts with that value, and its first application would otherwise look
    // like a repeat.
    if (phase != GamePhase::Welcome && phase == mCurrentPhase) return;
    // Set before the calls below, which read the phase from this field and not from the argument.
    mCurrentPhase = phase;
    ShowHudGroups();
    // Comes after the HUD, so that a goal met already finds its progress bar set up. Even then the
    // next phase arrives through a delayed routine, never nested inside this call.
    ListenForGoal();
    SaveLoadManager::Instance->SetGamePhase(phase);
    if (AnalyticsManager::Current) AnalyticsManager::Current->onPhaseChanged(phase);
}

void GamePhaseManager::ShowHudGroups() {
    InGameUI& hud = *InGameUI::Instance;
    // These comparisons rely on GamePhase being declared in the order of play: gold shows from
    // FirstGold on, tower points from TowerBuild on.
    hud.SetEnableGoldUI(mCurrentPhase > GamePhase::FirstBlood);
    MapManager::Instance->SetEnableTowerPoints(mCurrentPhase > GamePhase::FirstGold);
    // Lets everything that shows a price catch up.
    CurrencyManager::Instance->IncreaseGold(0);
    SetBarUIEnabled();

    const bool onboarded = mCurrentPhase == GamePhase::GameStart;
    hud.SetEnableStageUI(onboarded);
    hud.SetEnableQuestUI(onboarded);
    BottomMenuUI::Instance->ShowButtons(onboarded);
    hud.SetEnableBoostUI(onboarded);
    hud.SetSlasherUI(onboarded);
    hud.SetEnableChestStageUI(onboarded);
    hud.SetEnableEnemyCatalogUI(onboarded);
}

// Three phases have a goal that can be counted and get a bar. The others, TowerBuild among them,
// close it.
void GamePhaseManager::SetBarUIEnabled() {
    const auto setGoal = [](const std::string& goal, const char* counter, double target) {
        // Enemy::Init asks for a fake session and then uses fixed gold and reduced health.
        CoreGameController::Instance->CreateFakeSession();
        PhaseUI::Instance->InitPhaseUI(goal, counter, target);
    };
    switch (mCurrentPhase) {
        case GamePhase::FirstBlood: return setGoal(fmt::format("Kill {} Enemies", EnemyLimit), "Killed", EnemyLimit);
        case GamePhase::FirstGold:
            // The goal compares the whole balance, so it has to start from zero. ListenForGoal
            // subscribes only afterwards, which keeps this reset out of OnGoldChanged.
            CurrencyManager::Instance->ZeroGold();
            return setGoal(fmt::format("Collect {:.0f} Gold", GoldLimit), "Collected", GoldLimit);
        case GamePhase::TowerUpgrade:
            return setGoal(fmt::format("Goal: Upgrade Tower to Level {}", mTowerUpgradeLimit), "Tower Level",
                           mTowerUpgradeLimit);
        default: return PhaseUI::Instance->Close();
    }
}

// Goal handlers leave their event once the goal is met, while the GameStart subscription stays for
// the rest of the run.
void GamePhaseManager::ListenForGoal() {
    using Me = GamePhaseManager;
    switch (mCurrentPhase) {
        case GamePhase::Welcome: return;
        case GamePhase::FirstBlood: return WaveManager::Instance->OnEnemyKilled.Subscribe(this, &Me::OnEnemyKilled);
        case GamePhase::FirstGold: return CurrencyManager::Instance->OnGoldChanged.Subscribe(this, &Me::OnGoldChanged);
        case GamePhase::TowerBuild: return EntityManager::Instance->OnTowerBuild.Subscribe(this, &Me::OnTowerBuild);
        case GamePhase::TowerUpgrade: {
            // Subscribed before the check below, since a goal that is met already unsubscribes at
            // once. In the other order the listener would be left behind.
            EntityManager::Instance->OnTowerUpgrade.Subscribe(this, &Me::OnTowerUpgrade);
            // The count starts at the level that the tower shows, which may meet the goal already.
            const auto towers = EntityManager::Instance->Towers();
            // Without a tower, max_element would return the end iterator, which must not be
            // dereferenced.
            if (towers.empty()) return;
            const TowerUnit* highest = *std::ranges::max_element(towers, {}, &TowerUnit::SessionLevel);
            return OnTowerUpgrade(highest->CurrentTowerType, highest->SessionLevel);
        }
        case GamePhase::GameStart: return StageController::Instance->OnWavePassed.Subscribe(this, &Me::OnWavePassed);
    }
}

void GamePhaseManager::SkipWelcomePhase() {
    ApplyPhase(GamePhase::FirstBlood);
    StartRoutine(StartTutorialRoutine(TutorialType::Swipe, SwipeHintDelay));
}

void GamePhaseManager::OnEnemyKilled(bool) {
    if (mCurrentPhase != GamePhase::FirstBlood) return;
    ShowProgress(++mCurrentEnemy);
    // With an EnemyLimit of 5, the fifth kill fills the bar and passes this line.
    if (mCurrentEnemy < EnemyLimit) return;
    // The phase remains FirstBlood until the delay has passed, so the check at the top doesn't
    // stop further kills. Unsubscribing does, and it comes before the wave is cleared so that
    // nothing raised by the clearing counts.
    WaveManager::Instance->OnEnemyKilled.Unsubscribe(this);
    StartRoutine(ApplyPhaseRoutine(GamePhase::FirstGold, PhaseDelay));
    WaveManager::Instance->ClearCurrentWaveAndStop();
}

void GamePhaseManager::OnGoldChanged(double, double balance, const std::string&) {
    if (mCurrentPhase != GamePhase::FirstGold) return;
    ShowProgress(balance);
    if (!Extensions::IsAlmostEqualOrSmaller(GoldLimit, balance)) return;
    CurrencyManager::Instance->OnGoldChanged.Unsubscribe(this);
    // Both routines wait equally long, so the lesson begins together with the phase that enables
    // the tower points.
    StartRoutine(ApplyPhaseRoutine(GamePhase::TowerBuild, PhaseDelay));
    StartRoutine(StartTutorialRoutine(TutorialType::BuildTower1, PhaseDelay));
    WaveManager::Instance->ClearCurrentWaveAndStop();
}

void GamePhaseManager::OnTowerBuild(TowerType) {
    if (mCurrentPhase != GamePhase::TowerBuild) return;
    // One tower is the whole goal, so the first event ends the listening.
    EntityManager::Instance->OnTowerBuild.Unsubscribe(this);
    StartRoutine(ApplyPhaseRoutine(GamePhase::TowerUpgrade, DelayAfterBuilding));
    WaveManager::Instance->ClearCurrentWaveAndStop();
}

// Called by the event and also directly by ListenForGoal, with the highest level among the
// standing towers.
void GamePhaseManager::OnTowerUpgrade(TowerType, int sessionLevel) {
    if (mCurrentPhase != GamePhase::TowerUpgrade) return;
    ShowProgress(sessionLevel);
    if (sessionLevel < mTowerUpgradeLimit) return;
    EntityManager::Instance->OnTowerUpgrade.Unsubscribe(this);
    WaveManager::Instance->ClearCurrentWaveAndStop();
    StartRoutine(ApplyPhaseRoutine(GamePhase::GameStart, PhaseDelay));
    // One second longer than PhaseDelay, so that GameStart is applied before the first real wave
    // is built.
    CallLater("StartRealGame", RealGameDelay, [this] { StartRealGame(); });
}

void GamePhaseManager::StartRealGame() {
    WaveManager::Instance->BuildWave(StageController::Instance->GetStage());
}

void GamePhaseManager::OnWavePassed(int stage, int) {
    if (mCurrentPhase != GamePhase::GameStart) return;
    // The highest stage ever saved counts too, so starting again from stage 1 keeps the buttons:
    // with a MaxStage of 6, a button that needs 4 is unlocked at stage 1.
    const int reached = std::max(StageController::Instance->MaxStage(), stage);
    const std::pair<BottomMenuElement, int> unlocks[] = {{BottomMenuElement::GlobalUpgrade, mGlobalUpgradeStage},
                                                         {BottomMenuElement::Store, mStoreStage},
                                                         {BottomMenuElement::GlobalItem, mItemStage},
                                                         {BottomMenuElement::Village, mVillageStage}};
    for (const auto& [button, needed] : unlocks)
        if (reached >= needed) BottomMenuUI::Instance->SetUnlockButton(button, true);
    // The buttons above are only ever unlocked here, but this call passes false as well and can
    // lock the boosts.
    InGameUI::Instance->SetUnlockBoostUI(reached >= mDoubleBoostStage);
}

Routine GamePhaseManager::ApplyPhaseRoutine(GamePhase phase, float delay) {
    co_await GameSeconds(delay);
    ApplyPhase(phase);
}

// Shared by all delayed lessons. A type other than these three waits and then does nothing.
Routine GamePhaseManager::StartTutorialRoutine(TutorialType tutorialType, float delay) {
    co_await GameSeconds(delay);
    if (tutorialType == TutorialType::Swipe) CoreGameController::Instance->ShowSwipeHitTutorial();
    if (tutorialType == TutorialType::BuildTower1) TutorialManager::Instance->StartBuildTowerTutorial();
    if (tutorialType == TutorialType::Welcome) TutorialManager::Instance->StartWelcomeTutorial();
}

}  // namespace VarnikTowerDefence
