#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Pays an amount of gold as coins that fly from a popup into the HUD's counter; each credits its share as it lands.
class FlyingCoinManager : public Component {
public:
    void StartCoinFly(CurrencyType currType, double totalAmount, int maxFlyCoinCount,
                      std::function<void(double)> onCoinCollected, std::function<void()> onFlyCoinsCompleted);
    void DetermineTarget(CurrencyType currType);
    void OnCoinFlyEnd(double amount);
    bool IsFlying() const;
    // Every coin in the air lands now: for when the game is closed.
    void LandAll();

    void Build() override;

    // A widget of the popup, which must stay shown until the last coin has landed.
    Handle<GameObject> StartTrans;
    Template FlyingCoinTemplate;
    Curve AnimCurve = {{0, 0}, {0.25f, 0.35f}, {0.6f, 1}};

private:
    std::function<void(double)> mOnCoinCollected;
    std::function<void()> mOnFlyCoinsCompleted;
    int mCollectedCoinCount = 0, mTotalCoinCount = 0;
    Handle<GameObject> mTargetTrans;
    // With their shares.
    std::vector<std::pair<Handle<GameObject>, double>> mCoins;
};

}  // namespace VarnikTowerDefence
