#pragma once

#include <deque>
#include "progression/items/ClickUseItem.h"
#include "progression/items/PeriodicItem.h"
#include "progression/items/PermanentItem.h"

namespace VarnikTowerDefence {

enum class ItemEventType { Unlock, Upgrade, Increase, Decrease, SetPreAmount };

// The inventory. Every change reaches the save first and then the event; one of a kind that isn't there does nothing.
class ItemManager : public Component {
public:
    static inline Handle<ItemManager> Instance;
    static constexpr float TimedAttackSpeedFactor = 2;

    void Init();
    void LoadItemList();
    void SetPermanenetItems();
    void SetClickUseItems();
    void SetPeriodicItems();

    ItemInfo* GetItem(ItemType kind);
    // Inactive ones too.
    std::vector<ItemInfo*> GetItems(ItemDurationType duration);

    // These two count a pre-usable item's uses, and any other's free units.
    void IncreaseAmount(ItemType kind, int amount);
    void DecreaseAmount(ItemType kind, int amount);
    void SetPreAmount(ItemType kind, int amount);
    void UpgradeItem(ItemType kind);
    void UnlockItem(ItemType kind);
    void FireItemChangedEvent(ItemEventType e, ItemInfo* item) const { OnItemStateChanged.Raise(e, item); }

    void SetExpireTime(ItemType kind, int itemTimeSeconds);
    void ResetExpireTime(ItemType kind);
    // Seconds; -1 once the end has passed.
    int GetRemainingTime(ItemType kind);
    bool IsFastForward() const { return mIsFastForward; }
    void SetIsFastForward(bool isFastForward) { mIsFastForward = isFastForward; }
    void Instance_OnPeriodicItemActivated(ItemType kind);
    void Instance_OnPeriodicItemExpried(ItemType kind);

    // Reads content/items.json.
    void Build() override;
    void OnCreated() override { Instance = this; }

    Items ItemsData;
    // The active items. The lists don't change after Init, so pointers into them last as long as the scene.
    std::vector<ClickUseItem> ClickUseItemList;
    std::vector<PeriodicItem> PeriodicItemList;
    std::vector<PermanentItem> PermenantItemList;
    Event<ItemEventType, ItemInfo*> OnItemStateChanged;

private:
    void StoreCount(ItemInfo& item, int count, ItemEventType e);
    void StoreEpochTime(ItemType kind, int epochTime);
    void SetTimedEffect(ItemType kind, bool active);

    std::deque<ItemInfo> mItemInventory;
    bool mIsFastForward = false;
};

}  // namespace VarnikTowerDefence
