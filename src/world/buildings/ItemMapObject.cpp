/*
 * Runs the workshop: the player picks an item, a timed job counts down in real time, and the
 * finished item is collected with a button or hurried along with gems. Init restores a saved run,
 * StartProduce begins one, and the job's two events drive the rest through TimedJobOnClockTick and
 * TimedJobOnCompleted. CraftingItem and mIsRewardCanGive hold the state between them: no item
 * means idle, an item without the flag is in the making, and an item with the flag waits to be
 * collected. GiveReward then returns the workshop to idle.
 */
#include "world/buildings/ItemMapObject.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Animator.h"
#include "hud/flights/FlyingManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "online/AnalyticsManager.h"
#include "progression/items/ItemManager.h"
#include "theme/Theme.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/buildings/MapObjectVisualManager.h"
#include "world/buildings/TimerBarController.h"
#include "world/buildings/popups/ItemProductionPopup.h"

namespace VarnikTowerDefence {

using namespace Theme;

void ItemMapObject::Build() {
    // The base adds the Stand, over which the timer bar is built below.
    MapObject::Build();
    const Node collect = IconTextButton({}, "Collect").MinSize(250, 80).Named("WorkshopCollect").Bind(CollectButton);
    mCollectIcon = collect.Object()->GetAllInChildren<Image>().back();
    // The class name needs its namespace here, because the member of the same name hides it.
    TimerBarController =
        VarnikTowerDefence::TimerBarController::AddOver(Stand(), Icon({}, 56).Bind(craftIcon),
                                                        IconTextButton("icons/items", "Craft", Tone::Neutral)
                                                            .MinSize(0, 80)
                                                            .Named("WorkshopCraft")
                                                            .Bind(CraftingButton),
                                                        &collect);
}

void ItemMapObject::OnCreated() {
    CraftingButton->OnClick.Subscribe(this, &ItemMapObject::CraftButtonAction);
    CollectButton->OnClick.Subscribe(this, &ItemMapObject::Collect);
}

// The base comes first, since it sets IsLocked and creates the visual whose animator is taken
// here. The level has to be loaded before RunSeconds, which reads it. A locked workshop stops
// before TakeJob, so it has no job until StartProduce takes one.
void ItemMapObject::Init(int mapId, const MapObjectData& mapObjectData) {
    MapObject::Init(mapId, mapObjectData);
    LoadLevel(mapObjectData.Level);
    SetCraftingItem(mapObjectData.CraftingItem);
    totalSeconds = RunSeconds();
    if (CreatedMapObjectVisual) Animators = {CreatedMapObjectVisual->IconRenderer->Motion()};
    TimerBarController->SetActive(!IsLocked);
    if (IsLocked) return;

    TakeJob();
    // TimedJobOnCompleted sorts out both cases: without an item it goes idle, and with one it
    // offers the item that was finished in the meantime.
    if (CraftingItem == ItemType::None || mTimedJob->IsCompleted()) return TimedJobOnCompleted();
    PlayAnimationForStates(ItemProductionAnimationState::Working);
    // The job's first tick has gone by already.
    const int left = mTimedJob->GetRemainingSeconds();
    TimedJobOnClockTick(left, TimedJob::ClockText(left));
    // The tick above leaves the bar alone while the village is out of view, so the bar gets its
    // first value here.
    TimerBarController->LoadingBarUpdate(left, totalSeconds, remainingTimeString);
}

void ItemMapObject::TakeJob() {
    // Several callers may ask for the job, but the handlers must be subscribed once, or each tick
    // would be handled twice.
    if (mTimedJob) return;
    mTimedJob = TimeManager::Instance->GetTimedJob(TimedJobType::ItemProduct);
    mTimedJob->OnClockTick.Subscribe(this, &ItemMapObject::TimedJobOnClockTick);
    mTimedJob->OnCompleted.Subscribe(this, &ItemMapObject::TimedJobOnCompleted);
}

// A kind that the item manager doesn't know counts as None, and the icons then keep their last
// picture.
void ItemMapObject::SetCraftingItem(ItemType kind) {
    const ItemInfo* item = ItemManager::Instance->GetItem(kind);
    CraftingItem = item ? kind : ItemType::None;
    if (item) craftIcon->Picture = mCollectIcon->Picture = item->BaseItem->CardIcon;
}

// The job is not stopped here. Ticks that still arrive are dropped by TimedJobOnClockTick, because
// there is no item.
void ItemMapObject::BecomeIdle() {
    CraftingItem = ItemType::None;
    mIsRewardCanGive = false;
    TimerBarController->SetActiveLoadingBar(false, false);
    PlayAnimationForStates(ItemProductionAnimationState::Idle);
}

void ItemMapObject::Unlock(bool hardUnlock) {
    MapObject::Unlock(hardUnlock);
    // A soft unlock leaves the building closed, so the timer bar stays off.
    if (!hardUnlock) return;
    TimerBarController->SetActive(true);
    BecomeIdle();
}

void ItemMapObject::ClickObject() {
    if (!TapReachesOpenBuilding()) return;
    // From here on, ticks and the completion are passed on to the popup as well; PopupClose ends
    // that.
    IsPopupActive = true;
    MapObjectUIManager::Instance->ItemUIOpen(this);
}

void ItemMapObject::CraftButtonAction() {
    ItemProductionPopup::Instance->Open([this](ItemType kind) { StartProduce(kind); });
}

void ItemMapObject::StartProduce(ItemType itemType) {
    if (itemType == ItemType::None) return Log::Error("Item producttion popup send none");
    TakeJob();
    // A finished item has to be collected first, or the new one would replace it. The test for an
    // item is needed too, as the job of an idle workshop may also be completed. An item still in
    // the making is replaced, and the new one gets a full run: 20 minutes into a run of 30, the
    // clock goes back to 30.
    if (CraftingItem != ItemType::None && mTimedJob->IsCompleted()) return;
    PlayAnimationForStates(ItemProductionAnimationState::Working);
    SetCraftingItem(itemType);
    // Saves the member and not the argument, so that an unknown kind is stored as None.
    SaveLoadManager::Instance->SetCraftingItem(MapID(), CraftingItem);
    RestartTime();
    // The choice and its clock are the player's time: keep them even if the game doesn't end well.
    SaveLoadManager::Instance->RequestSave();
}

void ItemMapObject::RestartTime() {
    totalSeconds = RunSeconds();
    TakeJob();
    mTimedJob->Restart(totalSeconds);
}

void ItemMapObject::TimedJobOnClockTick(int seconds, const std::string& timeStr) {
    if (CraftingItem == ItemType::None) return;
    mIsRewardCanGive = false;
    TimerBarController->SetActiveLoadingBar(true, false);
    // The time is stored before the popup is told, because that call carries no time of its own.
    remainingTime = seconds;
    remainingTimeString = timeStr;
    if (IsPopupActive) MapObjectUIManager::Instance->UpdateTimeForCollectItem();
    if (IsInView()) TimerBarController->LoadingBarUpdate(remainingTime, totalSeconds, timeStr);
}

void ItemMapObject::TimedJobOnCompleted() {
    remainingTime = 0;
    if (CraftingItem == ItemType::None) return BecomeIdle();
    mIsRewardCanGive = true;
    TimerBarController->SetActiveLoadingBar(true, true);
    PlayAnimationForStates(ItemProductionAnimationState::Idle);
    if (IsPopupActive) MapObjectUIManager::Instance->ItemTimerFinished(CraftingItem);
}

void ItemMapObject::GiveReward() {
    // The flag makes the handover happen once: BecomeIdle clears it, so a second tap on the button
    // ends here. The item must be read for the card and the stock before BecomeIdle sets it to
    // None, and None is saved so that a reload doesn't offer the item again.
    if (!mIsRewardCanGive) return;
    FlyingManager::Instance->FlyCard(1, ItemManager::Instance->GetItem(CraftingItem)->BaseItem->UiIcon,
                                     CollectButton->Object().Position(),
                                     BottomMenuUI::Instance->GlobalItemsUIButton->Object().Position(), {});
    ItemManager::Instance->IncreaseAmount(CraftingItem, 1);
    BecomeIdle();
    SaveLoadManager::Instance->SetCraftingItem(MapID(), ItemType::None);
    totalSeconds = RunSeconds();
    Save();
    Celebrate();
}

bool ItemMapObject::CollectInstant() {
    // The item is tested first, since a workshop without one may not have taken its job yet. The
    // price is charged before the finish, because it depends on remainingTime, which the
    // completion sets to 0.
    if (CraftingItem == ItemType::None || mTimedJob->IsCompleted() || !CanAffordInstantCollect()) return false;
    CurrencyManager::Instance->DecreaseGem(GetNeededTimePrice());
    mTimedJob->InstantFinish();
    AnalyticsManager::Current->onItemProductInstantCollect(CraftingItem);
    return true;
}

void ItemMapObject::Upgrade() {
    const int price = PriceForLevel(CurrentLevel);
    if (CanUpgrade() && CanAfford(price)) {
        CurrencyManager::Instance->DecreaseGem(price);
        // The price was read for the old level, while the analytics get the new one. A run under
        // way keeps its length; the new level counts from the next RunSeconds.
        AnalyticsManager::Current->onItemProductUpgrade(++CurrentLevel);
    }
    Save();
}

void ItemMapObject::PlayAnimationForStates(ItemProductionAnimationState state) {
    if (state == ItemProductionAnimationState::None) return;
    for (Animator* animator : Animators) animator->SetTrigger(NameOf(state));
}

int ItemMapObject::GetNeededTimePrice() const {
    if (CraftingItem == ItemType::None) return 0;
    return metaManager::current->getTimePriceItemProduct(remainingTime, CurrentLevel, CraftingItem);
}

bool ItemMapObject::CanAfford(int price) {
    return CurrencyManager::Instance->CanSpendGem(price);
}

int ItemMapObject::PriceForLevel(int level) {
    return metaManager::current->getItemProductCost(level);
}

int ItemMapObject::RunSeconds() const {
    return SaturatingMultiply(metaManager::current->getItemProductTimerMinutes(CurrentLevel), 60);
}

}  // namespace VarnikTowerDefence
