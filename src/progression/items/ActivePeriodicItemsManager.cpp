/*
 * Runs a countdown coroutine for each timer in mItemCoroutines and mirrors it in a popup row and
 * in a button that shows while the list isn't empty. AddItemToList starts a countdown, which
 * refreshes the popup's text every frame and at its end raises OnPeriodicItemExpried and leaves
 * the list. The end times are kept by ItemManager, so a pause can drop the countdowns and Init can
 * rebuild them. ItemManager must have filled PeriodicItemList and subscribed to both events before
 * Init runs, because effects are switched on and off through those events.
 */
#include "progression/items/ActivePeriodicItemsManager.h"

#include "data/time/TimeManager.h"
#include "hud/InGameUI.h"
#include "hud/dialogs/InfoPopup.h"
#include "progression/items/ItemManager.h"
#include "progression/items/PeriodicItemsPopupManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

void ActivePeriodicItemsManager::Build() {
    using namespace Theme;
    // Both handles bind to this one button: the first serves its clicks, the second its visibility
    // and parent.
    Add(RoundButton("icons/clock", Tone::Gold, 88)
            .Named("ActiveItems")
            .Bind(PeriodicItemInfoButton)
            .Bind(PeriodicItemButon)
            .Hidden());
    Popup = AddScreen<PeriodicItemsPopupManager>("PeriodicItemsPopup", DrawOrder::Popups);
}

void ActivePeriodicItemsManager::OnCreated() {
    Instance = this;
    PeriodicItemInfoButton->OnClick.Subscribe(this, [this] {
        Popup->Open();
        // UpdateTexts writes nothing while the popup is hidden, so this has to follow Open.
        for (const Timer& timer : mItemCoroutines) UpdateTexts(timer.Item->Kind());
    });
}

// The battle's interface is created after this, so the button can join it only now.
void ActivePeriodicItemsManager::OnStarted() {
    if (InGameUI::Instance) PeriodicItemButon->SetParent(InGameUI::Instance->LeftButtons);
}

void ActivePeriodicItemsManager::Init() {
    // A resume that comes before the first Init is ignored, since the item lists may not be built
    // yet.
    mIsInitBefore = true;
    EndThoseRunOut();
    for (PeriodicItem& item : ItemManager::Instance->PeriodicItemList)
        if (ItemManager::Instance->GetRemainingTime(item.Kind()) > 0) AddItemToList(&item);
    // AddItemToList sets the button too, but isn't called when nothing is running.
    ShowButtonWhileRunning();
}

void ActivePeriodicItemsManager::EndThoseRunOut() {
    for (PeriodicItem& item : ItemManager::Instance->PeriodicItemList) {
        if (ItemManager::Instance->GetRemainingTime(item.Kind()) > 0) continue;
        EmptyUIObject(item.Kind());
        // Also raised for items that never ran, so a handler must accept an expiry without an
        // activation.
        OnPeriodicItemExpried.Raise(item.Kind());
    }
}

// While the game is away the effects stay on; the resume ends those that ran out.
void ActivePeriodicItemsManager::OnAppPaused(bool paused) {
    if (paused) {
        // Loops over a copy, because RemoveFromList erases from mItemCoroutines.
        for (const Timer& timer : std::vector(mItemCoroutines)) {
            StopTimer(timer.Item->Kind(), timer.Countdown);
            RemoveFromList(timer.Item);
        }
    } else if (mIsInitBefore) {
        Init();
    }
}

void ActivePeriodicItemsManager::AddItemToList(PeriodicItem* item) {
    const ItemType kind = item->TimerKind();
    const auto& items = ItemManager::Instance->PeriodicItemList;
    const auto firstTier = std::ranges::find(items, kind, &PeriodicItem::Kind);
    // Tiers of a boost share one entry: FastForwardTier3 has the timer kind FastForwardTier1, so
    // the first tier's item owns the timer. The item itself is the owner only if the first tier
    // isn't in the list.
    const PeriodicItem* owner = firstTier == items.end() ? item : &*firstTier;

    auto timer = std::ranges::find(mItemCoroutines, owner, &Timer::Item);
    if (timer == mItemCoroutines.end()) timer = mItemCoroutines.insert(timer, {owner, {}});
    // Without this the old countdown would go on and end the effect at its earlier time.
    timer->Countdown.Stop();
    timer->Countdown = StartRoutine(TimerRoutine(owner));

    OnPeriodicItemActivated.Raise(kind);
    Popup->SetItemStatus(kind, true);
    ShowButtonWhileRunning();
}

Routine ActivePeriodicItemsManager::TimerRoutine(const PeriodicItem* item) {
    const ItemType kind = item->TimerKind();
    // The end is worked out once, so a later change of the saved time counts only after
    // AddItemToList restarts the routine. With 90 seconds left at a RealNow of 1000, it runs until
    // 1090.
    const double end = Time::RealNow() + ItemManager::Instance->GetRemainingTime(kind);
    // It waits at least once, so that even a timer of no length ends after its effect has been switched on.
    do {
        UpdateTexts(kind);
        co_await EndOfFrame();
    } while (Time::RealNow() < end);
    EmptyUIObject(kind);
    OnPeriodicItemExpried.Raise(kind);
    RemoveFromList(item);
}

void ActivePeriodicItemsManager::RemoveFromList(const PeriodicItem* item) {
    std::erase_if(mItemCoroutines, [item](const Timer& timer) { return timer.Item == item; });
    ShowButtonWhileRunning();
    EmptyUIObject(item->Kind());
    // Closing resumes the battle, which mustn't happen behind some other screen.
    if (mItemCoroutines.empty() && Popup->IsShown()) Popup->Close();
}

// Leaves the entry in mItemCoroutines; the caller removes it.
void ActivePeriodicItemsManager::StopTimer(ItemType kind, RoutineHandle countdown) {
    if (!countdown) return Log::Error("No coroutine to kill");
    EmptyUIObject(kind);
    countdown.Stop();
}

void ActivePeriodicItemsManager::ShowButtonWhileRunning() {
    PeriodicItemButon->SetActive(!mItemCoroutines.empty());
}

void ActivePeriodicItemsManager::EmptyUIObject(ItemType kind) {
    Popup->SetItemStatus(kind, false);
}

void ActivePeriodicItemsManager::UpdateTexts(ItemType kind) {
    if (Popup->IsShown()) Popup->SetPeriodicItemTime(kind, GetTimeText(kind));
}

std::string ActivePeriodicItemsManager::GetTimeText(ItemType kind) {
    // An expired timer reports -1, which is shown as zero.
    const int seconds = std::max(ItemManager::Instance->GetRemainingTime(kind), 0);
    // With 86400 seconds to a day, 90061 splits into 1 day and 3661 seconds, which gives "1d -
    // 01:01:01".
    const int days = seconds / TimeManager::DayToSeconds;
    const std::string clock = TimedJob::ClockText(seconds % TimeManager::DayToSeconds);
    return days > 0 ? fmt::format("{}d - {}", days, clock) : clock;
}

std::vector<std::string> ActivePeriodicItemsManager::GetActivePeriodicItems() const {
    std::vector<std::string> names;
    names.reserve(mItemCoroutines.size());
    for (const Timer& timer : mItemCoroutines) names.push_back(timer.Item->ItemInfo->BaseItem->Name);
    return names;
}

void ActivePeriodicItemsManager::OpenInfoBox(ItemType kind) {
    // The kind must be in the inventory, since GetItem gives null for one that isn't.
    const Item& item = *ItemManager::Instance->GetItem(kind)->BaseItem;
    InfoPopup::Instance->Open(item.UiIcon, item.Name, item.DetailedInfo);
}

}  // namespace VarnikTowerDefence
