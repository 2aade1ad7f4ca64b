#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class PeriodicItem;
class PeriodicItemsPopupManager;

// Counts the running timed items down in real time. Only their end times are saved, and the countdowns are made anew
// from those at every start and resume.
class ActivePeriodicItemsManager : public Component {
public:
    static inline Handle<ActivePeriodicItemsManager> Instance;

    void Init();
    // Ends the effects of those whose time has run out, as while the game was away: their effects stay on until then.
    void EndThoseRunOut();
    // Starts or restarts the timer that the item runs on.
    void AddItemToList(PeriodicItem* item);
    void RemoveFromList(const PeriodicItem* item);
    void StopTimer(ItemType kind, RoutineHandle countdown);
    void EmptyUIObject(ItemType kind);
    void UpdateTexts(ItemType kind);
    // "01:01:01" or "1d - 01:01:01"
    static std::string GetTimeText(ItemType kind);
    // Their names.
    std::vector<std::string> GetActivePeriodicItems() const;
    static void OpenInfoBox(ItemType kind);

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;
    void OnAppPaused(bool paused) override;

    // Shown while a timer runs.
    Handle<Button> PeriodicItemInfoButton;
    // Where the icon of a used item flies to.
    Handle<GameObject> PeriodicItemButon;
    Handle<PeriodicItemsPopupManager> Popup;
    // With the timer's kind.
    Event<ItemType> OnPeriodicItemActivated, OnPeriodicItemExpried;

private:
    struct Timer {
        const PeriodicItem* Item;
        RoutineHandle Countdown;
    };

    Routine TimerRoutine(const PeriodicItem* item);
    void ShowButtonWhileRunning();

    std::vector<Timer> mItemCoroutines;
    bool mIsInitBefore = false;
};

}  // namespace VarnikTowerDefence
