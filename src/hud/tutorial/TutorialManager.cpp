/*
 * Runs the lessons as chains of overlays that other code pushes along: StartLesson stops the
 * battle and shows the first overlay, the Proceed methods swap one for the next, and an End method
 * clears the lesson's flag, lets the battle go on and takes the overlays away. The swaps are
 * routines that take time, so a pending one is stopped when a newer step arrives. Popups that must
 * not cover a lesson wait in a list that OnFrame empties once no lesson or overlay is left.
 */
#include "hud/tutorial/TutorialManager.h"

#include "battle/CoreGameController.h"
#include "battle/GamePhaseManager.h"
#include "data/AudioManager.h"
#include "data/save/CloudSaveConfirmationUI.h"
#include "data/save/SaveLoadManager.h"
#include "engine/scene/Animator.h"
#include "hud/InGameNotification.h"
#include "online/AnalyticsManager.h"
#include "towers/EntityManager.h"
#include "towers/popups/WorldSpacePopUpManager.h"

namespace VarnikTowerDefence {

using enum TutorialType;

namespace {

// Real time, in which an overlay leaves.
constexpr float LeavingSeconds = 0.75f;

const TutorialData& Learnt() {
    return SaveLoadManager::Instance->SaveData()->TutData;
}

void Whoosh() {
    AudioManager::Instance->PlayWooshSfx(1);
}

void StartLeaving(GameObject& overlay) {
    Whoosh();
    overlay.Get<Animator>()->SetBool("doneBool", true);
}

void ReportStart(TutorialType type) {
    if (AnalyticsManager::Current) AnalyticsManager::Current->onTutorialStart(type);
}

void ReportEnd(TutorialType type) {
    if (AnalyticsManager::Current) AnalyticsManager::Current->onTutorialEnd(type);
}

}  // namespace

// isActive is the lesson's own member flag, set only after the checks, so a refused start changes
// nothing.
void TutorialManager::StartLesson(TutorialType first, bool& isActive, bool isLearnt) {
    if (SkipTutorial || IsAnyTutorialActive() || isLearnt) return;
    CoreGameController::Instance->StopGame(false);
    isActive = true;
    ShowOverlay(first);
    ReportStart(first);
}

void TutorialManager::ShowOverlay(TutorialType type) {
    Overlay(type).Show();
    mCurrentTut = type;
    Whoosh();
}

// Stops a swap still under way, so its new overlay never shows. Its old overlay isn't hidden then
// either, which is why ProceedToBuildTower3 and the End methods hide the earlier ones themselves.
void TutorialManager::HandOver(TutorialType oldTut, TutorialType newTut) {
    if (SkipTutorial) return;
    mHandOver.Stop();
    mHandOver = StartRoutine(HandOverRoutine(oldTut, newTut));
}

Routine TutorialManager::HandOverRoutine(TutorialType oldTut, TutorialType newTut) {
    StartLeaving(Overlay(oldTut));
    co_await RealSeconds(LeavingSeconds);
    Overlay(oldTut).Hide();
    ShowOverlay(newTut);
    ReportEnd(oldTut);
    ReportStart(newTut);
}

// Not kept in mHandOver, so a later swap can't stop it and leave the overlay half gone. It stops a
// pending swap itself, or the next overlay would show after the lesson's end.
Routine TutorialManager::EndRoutine(TutorialType tut) {
    mHandOver.Stop();
    StartLeaving(Overlay(tut));
    co_await RealSeconds(LeavingSeconds);
    Overlay(tut).Hide();
    ReportEnd(tut);
}

void TutorialManager::OpenWhenNoLessonWaits(Component& popup, std::function<void()> open) {
    TutorialManager* tutorial = Instance;
    // A list that isn't empty makes newcomers wait too, which keeps the popups in order.
    if (!tutorial || (tutorial->mWaitingPopups.empty() && !tutorial->IsWaitingForPlayer())) return open();
    auto& waiting = tutorial->mWaitingPopups;
    // A repeated call drops the older entry and goes to the end of the list.
    std::erase_if(waiting, [&](const auto& entry) { return entry.first.Get() == &popup; });
    waiting.emplace_back(&popup, std::move(open));
}

bool TutorialManager::IsWaitingForPlayer() const {
    // An overlay that is fading out still counts, so popups wait out its 0.75 seconds as well.
    return IsAnyTutorialActive() || mIsSecondUpgradeTowerActive ||
           std::ranges::any_of(Tutorials, [](const Handle<GameObject>& overlay) { return overlay->IsShown(); });
}

void TutorialManager::OnFrame() {
    // The welcome is a dialog too. The offer of a cloud copy goes first, whenever it comes: the welcome steps aside
    // until it is answered.
    if (mIsWelcomeActive) {
        const CloudSaveConfirmationUI* offer = CloudSaveConfirmationUI::Instance;
        const bool offered = offer && offer->CanvasParent->IsShown();
        // Equal means wrong: both shown, and the welcome hides; both hidden, and it comes back.
        if (Overlay(Welcome).IsShown() == offered) Overlay(Welcome).SetActive(!offered);
    }
    if (mWaitingPopups.empty() || IsWaitingForPlayer()) return;
    // The list is emptied before the calls, since open may ask to wait again and would otherwise
    // change the list that is being walked.
    for (auto& [popup, open] : std::exchange(mWaitingPopups, {}))
        if (popup) open();
}

void TutorialManager::StartWelcomeTutorial() {
    StartLesson(Welcome, mIsWelcomeActive, false);
}

void TutorialManager::EndWelcomeTutorial() {
    // Clears the flag and asks for its old value in one go, so a second tap while the overlay
    // fades does nothing.
    if (!std::exchange(mIsWelcomeActive, false)) return;
    GamePhaseManager::Instance->SkipWelcomePhase();
    CoreGameController::Instance->ContinueGame();
    StartRoutine(EndRoutine(Welcome));
}

void TutorialManager::StartBuildTowerTutorial() {
    StartLesson(BuildTower1, mIsBuildTowerActive, Learnt().BuildTower || EntityManager::Instance->HasAnyTower());
    // The player was quicker. The upgrade lessons wait for this flag.
    if (EntityManager::Instance->HasAnyTower()) SaveLoadManager::Instance->SetBuildTowerTutorialCompleted();
}

void TutorialManager::ProceedToBuildTower2() {
    HandOver(BuildTower1, BuildTower2);
}

void TutorialManager::ProceedToBuildTower3() {
    if (SkipTutorial) return;
    Overlay(BuildTower1).Hide();
    HandOver(BuildTower2, BuildTower3);
    WorldSpacePopUpManager::Instance->SetTutorialFinger(true);
}

void TutorialManager::EndBuildTowerTutorial() {
    if (SkipTutorial) return;
    mIsBuildTowerActive = false;
    Overlay(BuildTower1).Hide();
    Overlay(BuildTower2).Hide();
    StartRoutine(EndRoutine(BuildTower3));
    WorldSpacePopUpManager::Instance->SetTutorialFinger(false);
    CoreGameController::Instance->ContinueGame();
    SaveLoadManager::Instance->SetBuildTowerTutorialCompleted();
}

void TutorialManager::StartUpgradeTowerTutorial() {
    StartLesson(UpgradeTower1, mIsUpgradeTowerActive, Learnt().UpgradeTower);
}

void TutorialManager::ProceedToUpgradeTower() {
    if (SkipTutorial || Learnt().UpgradeTower) return;
    mIsUpgradeTowerActive = true;
    HandOver(UpgradeTower1, UpgradeTower2);
}

void TutorialManager::EndUpgradeTowerTutorial() {
    CoreGameController::Instance->ContinueGame();
    mIsUpgradeTowerActive = false;
    Overlay(UpgradeTower1).Hide();
    StartRoutine(EndRoutine(UpgradeTower2));
    SaveLoadManager::Instance->SetUpgradeTowerTutorialCompleted();
}

void TutorialManager::StartSecondTowerUpdateTimer() {
    mSecondUpgradeWaitStart = Time::Now();
}

// Borrows the overlays of the first upgrade lesson but has a flag of its own, and changes between
// them without a hand-over routine or a report to the analytics.
void TutorialManager::ShowSecondUpgradeTowerTutorial() {
    CoreGameController::Instance->StopGame(false);
    mIsSecondUpgradeTowerActive = true;
    ShowOverlay(UpgradeTower1);
}

void TutorialManager::ProceedToSecondUpgradeTower() {
    if (SkipTutorial || Learnt().SecondUpgradeTower) return;
    Overlay(UpgradeTower1).Hide();
    CoreGameController::Instance->StopGame(false);
    mIsSecondUpgradeTowerActive = true;
    ShowOverlay(UpgradeTower2);
}

void TutorialManager::EndSecondUpgradeTowerTutorial() {
    CoreGameController::Instance->ContinueGame();
    mIsSecondUpgradeTowerActive = false;
    Overlay(UpgradeTower1).Hide();
    Overlay(UpgradeTower2).Hide();
}

void TutorialManager::StartGoldStoleTutorial() {
    StartLesson(GoldStole1, mIsGoldStoleActive, Learnt().GoldStole);
}

void TutorialManager::ProceedToGoldStole2() {
    // A second tap during a swap would start its wait of 0.75 seconds over, so it is ignored.
    if (!mHandOver) HandOver(GoldStole1, GoldStole2);
}

void TutorialManager::EndGoldStoleTutorial() {
    if (!std::exchange(mIsGoldStoleActive, false)) return;
    CoreGameController::Instance->ContinueGame();
    CoreGameController::Instance->SaveEndGoldStoleTutorial();
    Overlay(GoldStole1).Hide();
    StartRoutine(EndRoutine(GoldStole2));
}

void TutorialManager::StartPrestigeTutorial() {
    // This lesson has no overlay and doesn't stop the battle; a notification stands for it until
    // EndPrestigeTutorial.
    if (!SkipTutorial) InGameNotification::SetNotification(InGameNotificationType::PrestigeTutorial, true);
}

void TutorialManager::EndPrestigeTutorial() {
    InGameNotification::SetNotification(InGameNotificationType::PrestigeTutorial, false);
    SaveLoadManager::Instance->SetPrestigeTutorialCompleted();
}

}  // namespace VarnikTowerDefence
