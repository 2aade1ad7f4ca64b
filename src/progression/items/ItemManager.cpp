/*
 * Keeps the player's inventory in step with the save and switches the effects of timed items.
 * Build reads the item definitions; Init joins them with the saved state into mItemInventory and
 * builds the behaviour lists, whose objects point into that inventory. The setters look an item up
 * by kind, change it in memory and write the same value to the save. Timed effects come in through
 * the events of ActivePeriodicItemsManager: activation turns an effect on, and expiry turns it off
 * and clears the saved end time.
 */
#include "progression/items/ItemManager.h"

#include "battle/BonusManager.h"
#include "battle/CoreGameController.h"
#include "data/save/SaveLoadManager.h"
#include "data/time/TimeManager.h"
#include "engine/data/Content.h"
#include "progression/items/ActivePeriodicItemsManager.h"
#include "towers/EntityManager.h"

namespace VarnikTowerDefence {

namespace {

// An entry without the flags is active and unlocked by default. All three sprites come from the
// single "Icon" text, and the order is the entry's position in the list.
Item ReadItem(const Content& entry, int order) {
    const Sprite icon = entry["Icon"].Text();
    return {.IsActive = entry.Bool("IsActive", true),
            .Name = entry["Name"].Text(),
            .ID = entry["ID"].Text(),
            .ItemT = entry["ItemT"].Enum<ItemType>(),
            .IsPreUsable = entry.Bool("IsPreUsable", false),
            .DetailedInfo = entry["DetailedInfo"].Text(),
            .PopupText = entry["PopupText"].Text(),
            .CardIcon = icon,
            .UiIcon = icon,
            .InGameIcon = icon,
            .DefaultUnlocked = entry.Bool("DefaultUnlocked", true),
            .ItemDurationT = entry["ItemDurationT"].Enum<ItemDurationType>(),
            .CloseAfterClick = entry.Bool("CloseAfterClick", false),
            .Order = order};
}

template <class Behaviour>
std::vector<Behaviour> BehavioursOf(const std::vector<ItemInfo*>& items) {
    std::vector<Behaviour> behaviours;
    // Each behaviour keeps the pointer it is given, so the ItemInfo has to outlive it.
    for (ItemInfo* item : items)
        if (item->BaseItem->IsActive) behaviours.emplace_back(item);
    return behaviours;
}

// Must pick the same counter as StoreCount, or a change would read one count and overwrite the
// other.
int CountOf(const ItemInfo& item) {
    return item.BaseItem->IsPreUsable ? item.PreAmount : item.Amount;
}

}  // namespace

void ItemManager::Build() {
    std::vector<Item>& items = ItemsData.ItemList;
    for (const Content& entry : Content::Load("content/items.json").List()) {
        Item item = ReadItem(entry, static_cast<int>(items.size()));
        // Saved state is matched by id, so two items with the same one would share it.
        if (FindRecord(items, &Item::ID, item.ID)) entry.Fail("a second item with the id " + item.ID);
        items.push_back(std::move(item));
    }
}

void ItemManager::Init() {
    // Comes first, because the three lists below are built from pointers into the inventory.
    LoadItemList();
    SetPermanenetItems();
    SetClickUseItems();
    SetPeriodicItems();
    ActivePeriodicItemsManager& timers = *ActivePeriodicItemsManager::Instance;
    // Both subscriptions must precede timers.Init, which raises these events at once: for items
    // that have run out and for those still running. Subscribed later, the effects of running
    // items wouldn't be restored at the start.
    timers.OnPeriodicItemActivated.Subscribe(this, &ItemManager::Instance_OnPeriodicItemActivated);
    timers.OnPeriodicItemExpried.Subscribe(this, &ItemManager::Instance_OnPeriodicItemExpried);
    timers.Init();
}

void ItemManager::LoadItemList() {
    SaveLoadManager& save = *SaveLoadManager::Instance;
    // The inventory below is built from the save, so items new to it need an entry there first.
    for (const Item& item : ItemsData.ItemList) save.TryAddItem(item.ID, item.DefaultUnlocked, 0);

    // This ends the life of every ItemInfo, so behaviours built earlier mustn't be used until Init
    // has rebuilt their lists.
    mItemInventory.clear();
    for (const ItemData& saved : save.SaveData()->Items) {
        // An item that this version doesn't know stays in the save, for one that does.
        const Item* item = FindRecord(ItemsData.ItemList, &Item::ID, saved.Id);
        if (!item) continue;
        // The level is at least 1, because PermanentItem counts upgrades as the level less one: a
        // saved 0 would otherwise give -1.
        mItemInventory.push_back({.BaseItem = item,
                                  .Unlocked = saved.Unlocked,
                                  .Level = std::max(saved.Level, 1),
                                  .Amount = saved.Amount,
                                  .PreAmount = saved.PreAmount,
                                  .EpochTime = saved.EpochTime});
    }
}

void ItemManager::SetPermanenetItems() {
    // Building these objects has an effect of its own: the constructor of PermanentItem applies
    // the saved level.
    PermenantItemList = BehavioursOf<PermanentItem>(GetItems(ItemDurationType::Permanent));
}

void ItemManager::SetClickUseItems() {
    ClickUseItemList = BehavioursOf<ClickUseItem>(GetItems(ItemDurationType::ClickUse));
}

void ItemManager::SetPeriodicItems() {
    PeriodicItemList = BehavioursOf<PeriodicItem>(GetItems(ItemDurationType::Periodic));
}

// Gives the first match, or null. The pointer stays good until LoadItemList runs again, as a deque
// doesn't move its elements when it grows at the end.
ItemInfo* ItemManager::GetItem(ItemType kind) {
    for (ItemInfo& item : mItemInventory)
        if (item.BaseItem->ItemT == kind) return &item;
    return nullptr;
}

std::vector<ItemInfo*> ItemManager::GetItems(ItemDurationType duration) {
    std::vector<ItemInfo*> items;
    for (ItemInfo& item : mItemInventory)
        if (item.BaseItem->ItemDurationT == duration) items.push_back(&item);
    return items;
}

void ItemManager::IncreaseAmount(ItemType kind, int amount) {
    if (ItemInfo* item = GetItem(kind))
        StoreCount(*item, SaturatingAdd(CountOf(*item), amount), ItemEventType::Increase);
}

void ItemManager::DecreaseAmount(ItemType kind, int amount) {
    ItemInfo* item = GetItem(kind);
    if (!item) return;
    // Taking 3 from 2 gives -1, which is logged and then stored as 0; the Decrease event is raised
    // even so.
    const int left = SaturatingSubtract(CountOf(*item), amount);
    if (left < 0)
        Log::Error(item->BaseItem->IsPreUsable ? "ERROR: Item preAmount can't be lower than 0"
                                               : "ERROR: Item amount can't be lower than 0");
    StoreCount(*item, std::max(left, 0), ItemEventType::Decrease);
}

void ItemManager::StoreCount(ItemInfo& item, int count, ItemEventType e) {
    if (item.BaseItem->IsPreUsable) {
        item.PreAmount = count;
        SaveLoadManager::Instance->SetItemPreAmount(item.BaseItem->ID, count);
    } else {
        item.Amount = count;
        SaveLoadManager::Instance->SetItemAmount(item.BaseItem->ID, count);
    }
    FireItemChangedEvent(e, &item);
}

// Sets the run's uses outright, whether or not the item is pre-usable, and with no lower limit.
void ItemManager::SetPreAmount(ItemType kind, int amount) {
    ItemInfo* item = GetItem(kind);
    if (!item) return;
    item->PreAmount = amount;
    SaveLoadManager::Instance->SetItemPreAmount(item->BaseItem->ID, amount);
    FireItemChangedEvent(ItemEventType::SetPreAmount, item);
}

void ItemManager::UpgradeItem(ItemType kind) {
    ItemInfo* item = GetItem(kind);
    if (!item) return;
    // Raises only the number. PermanentItem::Upgrade applies the new level afterwards.
    item->Level = SaturatingAdd(item->Level, 1);
    SaveLoadManager::Instance->SetItemLevel(item->BaseItem->ID, item->Level);
    FireItemChangedEvent(ItemEventType::Upgrade, item);
}

void ItemManager::UnlockItem(ItemType kind) {
    ItemInfo* item = GetItem(kind);
    if (!item) return;
    // LoadItemList doesn't fill HasNotification, so the mark is gone after the next load, while
    // the unlock is kept.
    item->Unlocked = item->HasNotification = true;
    SaveLoadManager::Instance->SetUnlockItem(item->BaseItem->ID);
    FireItemChangedEvent(ItemEventType::Unlock, item);
}

void ItemManager::SetExpireTime(ItemType kind, int itemTimeSeconds) {
    // Stores a moment and not a length, so the time also runs down while the game is closed.
    StoreEpochTime(kind, TimeManager::CalculateFutureEpochTime(itemTimeSeconds));
}

void ItemManager::ResetExpireTime(ItemType kind) {
    StoreEpochTime(kind, 0);
}

// Unlike the changes of count or level, this raises no OnItemStateChanged.
void ItemManager::StoreEpochTime(ItemType kind, int epochTime) {
    ItemInfo* item = GetItem(kind);
    if (!item) return;
    item->EpochTime = epochTime;
    SaveLoadManager::Instance->SetItemTime(item->BaseItem->ID, epochTime);
}

int ItemManager::GetRemainingTime(ItemType kind) {
    const ItemInfo* item = GetItem(kind);
    // A kind that isn't in the inventory looks like an expired one, so callers that do sums with
    // the result raise it to 0 first.
    return item ? TimeManager::CalculateRemainingSeconds(item->EpochTime) : -1;
}

void ItemManager::Instance_OnPeriodicItemActivated(ItemType kind) {
    SetTimedEffect(kind, true);
}

void ItemManager::Instance_OnPeriodicItemExpried(ItemType kind) {
    SetTimedEffect(kind, false);
    // With the end time at 0, the next Init finds no timer to start for this kind.
    ResetExpireTime(kind);
}

// Higher tiers need no case here, since their timers run under the first tier's kind. An expiry
// raised for a higher tier itself falls to the default and changes no effect.
void ItemManager::SetTimedEffect(ItemType kind, bool active) {
    switch (kind) {
        case ItemType::PeriodicDamage:
            BonusManager::SetPeriodicDamageBonus(active);
            EntityManager::Instance->UpdateTowerMetas();
            break;
        case ItemType::PeriodicGold: BonusManager::SetPeriodicGoldBonus(active); break;
        case ItemType::FastForwardTier1:
            CoreGameController::Instance->SetActivateFastForward(active);
            mIsFastForward = active;
            break;
        case ItemType::AttackSpeedTier1:
            CoreGameController::Instance->SetAttackSpeedMultiplier(active ? TimedAttackSpeedFactor : 1.f);
            EntityManager::Instance->UpdateTowerMetas();
            break;
        default: break;
    }
}

}  // namespace VarnikTowerDefence
