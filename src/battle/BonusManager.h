#pragma once

namespace VarnikTowerDefence {

// Combines the factors that boosts, items and the village put on gold and on tower damage.
class BonusManager {
public:
    static constexpr double GoldBoostBonusFactor = 4, DamageBoostBonusFactor = 2;

    static double GetGoldBonus();
    // Without the timed boost.
    static double GetGoldBonusForOfflineEarning();
    static double GetDamageBonus() { return mDamageBoostBonus * mItemDamageBonus * mPeriodicDamageBonus; }

    static void SetGoldBoostBonus(bool active) { mGoldBoostBonus = active ? GoldBoostBonusFactor : 1; }
    static void SetDamageBoostBonus(bool active) { mDamageBoostBonus = active ? DamageBoostBonusFactor : 1; }
    static void SetItemGoldBonus(int itemLevel);
    static void SetItemDamageBonus(int itemLevel);
    static void SetPeriodicDamageBonus(bool active);
    static void SetPeriodicGoldBonus(bool active);
    // The factors outlive a scene; start-up clears them, and the items and boosts that still run set theirs again.
    static void Reset();

private:
    static inline double mGoldBoostBonus = 1, mItemGoldBonus = 1, mPeriodicGoldBonus = 1;
    static inline double mDamageBoostBonus = 1, mItemDamageBonus = 1, mPeriodicDamageBonus = 1;
};

}  // namespace VarnikTowerDefence
