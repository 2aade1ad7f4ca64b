/*
 * Keeps the current onboarding phase, the limits that its goals are measured against, and the
 * stages that unlock menu buttons. Init has to run first, because the limits are zero until then.
 * The public On... handlers are subscribed by the class itself, and each one ignores calls that
 * come outside its own phase.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Leads a new player through the onboarding, one goal a phase, and afterwards unlocks the menu stage by stage.
class GamePhaseManager : public Component {
public:
    static inline Handle<GamePhaseManager> Instance;

    void Init(GamePhase phase, int stage, int level);
    void ApplyPhase(GamePhase phase);
    void SkipWelcomePhase();
    void StartRealGame();

    GamePhase CurrentPhase() const { return mCurrentPhase; }
    int TowerUpgradeLimit() const { return mTowerUpgradeLimit; }
    // The stages that unlock the buttons.
    int GlobalUpgradeStage() const { return mGlobalUpgradeStage; }
    int StoreStage() const { return mStoreStage; }
    int DoubleBoostStage() const { return mDoubleBoostStage; }
    int ItemStage() const { return mItemStage; }
    int VillageStage() const { return mVillageStage; }

    void OnEnemyKilled(bool isBoss);
    void OnGoldChanged(double change, double balance, const std::string& text);
    void OnTowerBuild(TowerType tType);
    void OnTowerUpgrade(TowerType tType, int sessionLevel);
    void OnWavePassed(int stage, int totalLevel);

    void OnCreated() override { Instance = this; }

    // The goals of FirstBlood and FirstGold. Init fills them from the balance data.
    int EnemyLimit = 0;
    double GoldLimit = 0;

private:
    void ReadLimits();
    void TryStartTutorial();
    void ShowHudGroups();
    void SetBarUIEnabled();
    void ListenForGoal();
    Routine ApplyPhaseRoutine(GamePhase phase, float delay);
    Routine StartTutorialRoutine(TutorialType tutorialType, float delay);

    // ApplyPhase is the one place that changes it after construction.
    GamePhase mCurrentPhase = GamePhase::Welcome;
    int mTowerUpgradeLimit = 0;
    int mGlobalUpgradeStage = 0, mStoreStage = 0, mDoubleBoostStage = 0, mItemStage = 0, mVillageStage = 0;
    // Kills counted towards EnemyLimit. It isn't saved here, so a resumed FirstBlood counts from
    // zero.
    int mCurrentEnemy = 0;
};

}  // namespace VarnikTowerDefence
