#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shows a new player's lessons, overlay by overlay, and holds the battle while one waits for the player.
class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> Instance;

    void StartWelcomeTutorial();
    void EndWelcomeTutorial();

    void StartBuildTowerTutorial();
    void ProceedToBuildTower2();
    void ProceedToBuildTower3();
    void EndBuildTowerTutorial();

    void StartUpgradeTowerTutorial();
    void ProceedToUpgradeTower();
    void EndUpgradeTowerTutorial();

    void StartSecondTowerUpdateTimer();
    void ShowSecondUpgradeTowerTutorial();
    void ProceedToSecondUpgradeTower();
    void EndSecondUpgradeTowerTutorial();

    void StartGoldStoleTutorial();
    void ProceedToGoldStole2();
    void EndGoldStoleTutorial();

    void StartPrestigeTutorial();
    void EndPrestigeTutorial();

    bool IsWelcomeActive() const { return mIsWelcomeActive; }
    bool IsBuildTowerActive() const { return mIsBuildTowerActive; }
    bool IsUpgradeTowerActive() const { return mIsUpgradeTowerActive; }
    bool IsSecondUpgradeTowerActive() const { return mIsSecondUpgradeTowerActive; }
    bool IsGoldStoleActive() const { return mIsGoldStoleActive; }
    // The second upgrade lesson doesn't count.
    bool IsAnyTutorialActive() const {
        return mIsWelcomeActive || mIsBuildTowerActive || mIsUpgradeTowerActive || mIsGoldStoleActive;
    }
    bool IsSecondUpgradeTowerTimerStarted() const { return mSecondUpgradeWaitStart.has_value(); }
    double SecondUpgradeTowerTimerStartTime() const { return mSecondUpgradeWaitStart.value_or(0); }
    // The overlay shown last.
    TutorialType CurrentTut() const { return mCurrentTut; }

    // A popup that pauses the battle by itself opens through this, so that it never covers a lesson that waits for
    // the player: `open` runs at once, or else once the lesson has ended and its overlay has gone. A newer call for
    // the same popup replaces the one that waits, and a popup destroyed meanwhile stays shut.
    static void OpenWhenNoLessonWaits(Component& popup, std::function<void()> open);
    // While true, those popups wait.
    bool IsWaitingForPlayer() const;

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnFrame() override;

    bool SkipTutorial = false;
    // By TutorialType. Each has an Animator with the bool "doneBool".
    std::vector<Handle<GameObject>> Tutorials;

private:
    GameObject& Overlay(TutorialType type) const { return *Tutorials[static_cast<std::size_t>(type)]; }
    void StartLesson(TutorialType first, bool& isActive, bool isLearnt);
    void ShowOverlay(TutorialType type);
    void HandOver(TutorialType oldTut, TutorialType newTut);
    Routine HandOverRoutine(TutorialType oldTut, TutorialType newTut);
    Routine EndRoutine(TutorialType tut);

    bool mIsWelcomeActive = false, mIsBuildTowerActive = false, mIsGoldStoleActive = false;
    bool mIsUpgradeTowerActive = false, mIsSecondUpgradeTowerActive = false;
    std::optional<double> mSecondUpgradeWaitStart;
    TutorialType mCurrentTut = TutorialType::Welcome;
    // A quick player can finish a step before its overlay is up; that must then stay away.
    RoutineHandle mHandOver;
    std::vector<std::pair<Handle<Component>, std::function<void()>>> mWaitingPopups;
};

}  // namespace VarnikTowerDefence
