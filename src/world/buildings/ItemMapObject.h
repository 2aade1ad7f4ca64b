#pragma once

#include "world/buildings/MapObject.h"

namespace VarnikTowerDefence {

class TimedJob;
class TimerBarController;

BOOST_DEFINE_ENUM_CLASS(ItemProductionAnimationState, None, Idle, Working)

// The workshop, which makes one item of the player's choice in each real-time run. Its level shortens the runs.
class ItemMapObject : public MapObject {
public:
    using MapObject::MapObject;

    void Init(int mapId, const MapObjectData& mapObjectData) override;
    void Unlock(bool hardUnlock) override;
    void ClickObject() override;
    void Upgrade() override;
    // Hands over a finished item, once.
    void GiveReward() override;

    void CraftButtonAction();
    // Replaces an item in the making, but never a finished one.
    void StartProduce(ItemType itemType);
    void RestartTime();
    void Collect() { GiveReward(); }
    // Whether the gems were taken.
    bool CollectInstant();
    int GetNeededTimePrice() const;
    bool CanAffordInstantCollect() const { return CanAfford(GetNeededTimePrice()); }
    static bool CanAfford(int price);
    static int PriceForLevel(int level);
    // Of a run that starts now.
    int RunSeconds() const;
    void PlayAnimationForStates(ItemProductionAnimationState state);
    float GetRemainingTime() const { return static_cast<float>(remainingTime); }
    const std::string& GetRemainingTimeStr() const { return remainingTimeString; }
    bool IsRewardCanGive() const { return mIsRewardCanGive; }
    void TimedJobOnClockTick(int seconds, const std::string& timeStr);
    void TimedJobOnCompleted();

    void Build() override;
    void OnCreated() override;

    Handle<VarnikTowerDefence::TimerBarController> TimerBarController;
    // None while it is idle, whatever the job's clock says.
    ItemType CraftingItem = ItemType::None;
    int remainingTime = 0;
    std::string remainingTimeString;
    Handle<Button> CraftingButton, CollectButton;
    Handle<Image> craftIcon;
    int totalSeconds = 1;
    std::vector<Handle<Animator>> Animators;

private:
    void TakeJob();
    void SetCraftingItem(ItemType kind);
    void BecomeIdle();

    Handle<TimedJob> mTimedJob;
    Handle<Image> mCollectIcon;
    bool mIsRewardCanGive = false;
};

}  // namespace VarnikTowerDefence
