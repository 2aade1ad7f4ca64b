#pragma once

#include "world/buildings/MapObject.h"

namespace VarnikTowerDefence {

class TimedJob;
class TimerBarController;

// Digs gems or copper in real time, also while the game is closed. Gems raise its yield or end a run early.
class MineMapObject : public MapObject {
public:
    MineMapObject(MapObjectType type, CurrencyType currency) : MapObject(type), MineCurrentCurrencyType(currency) {}

    void Init(int mapId, const MapObjectData& mapObjectData) override;
    void Unlock(bool hardUnlock) override;
    void ClickObject() override;
    void Upgrade() override;
    // Pays only a run that is over, and starts the next.
    void GiveReward() override;

    void RestartTime();
    void FlyCoins() const;
    // Whether the gems were taken.
    bool CollectInstant();
    int GetNeededTimePrice() const;
    bool CanAffordInstantCollect() const;
    int PaymentForLevel(int level) const;
    int PriceForLevel(int level) const;
    int GetCost() const { return PriceForLevel(CurrentLevel); }
    bool CanSpendGem() const;
    bool CanSpendCopper() const;
    TimedJobType GetTimedJobType() const;
    bool IsReady() const;
    int GetRemainingTime() const { return remainingTime; }
    const std::string& GetRemainingTimeStr() const { return remainingTimeString; }
    void TimedJobOnClockTick(int seconds, const std::string& timeStr);
    void TimedJobOnCompleted();

    void Build() override;

    Handle<Animator> SecondaryAnimator;
    CurrencyType MineCurrentCurrencyType;
    Handle<VarnikTowerDefence::TimerBarController> TimerBarController;
    Handle<GameObject> StartFlyTransform;
    int remainingTime = 0;
    std::string remainingTimeString;
    int payment = 0;

private:
    void ShowWork(bool ready);
    void ShowPayment() const;

    Handle<TimedJob> mTimedJob;
};

}  // namespace VarnikTowerDefence
