/*
 * Splits a payout into equal shares, one for each flying coin, and counts the coins in until the
 * payout is complete. StartCoinFly sets the callbacks and counters before any gold is credited,
 * because OnCoinFlyEnd reads them. The list keeps each share beside its coin's handle, so LandAll
 * can credit coins that are still in the air.
 */
#include "hud/flights/FlyingCoinManager.h"

#include "hud/InGameUI.h"
#include "hud/flights/FlyingCoin.h"

namespace VarnikTowerDefence {

namespace {
constexpr float ScatterRadius = 2, SlowestCoin = 0.35f, FastestCoin = 1;
}

void FlyingCoinManager::Build() {
    FlyingCoinTemplate = Template::Of<FlyingCoin>("PayoutCoin");
}

void FlyingCoinManager::DetermineTarget(CurrencyType currType) {
    if (currType != CurrencyType::Gold) return Log::Error("Only Gold currency supported!");
    mTargetTrans = InGameUI::Instance->GoldBackground;
}

void FlyingCoinManager::StartCoinFly(CurrencyType currType, double totalAmount, int maxFlyCoinCount,
                                     std::function<void(double)> onCoinCollected,
                                     std::function<void()> onFlyCoinsCompleted) {
    DetermineTarget(currType);
    const int count = std::min(maxFlyCoinCount, SaturatingInt(totalAmount));
    // With no coin to fly, the payout completes at once, and the callbacks and counters of an
    // earlier one stay as they are.
    if (count <= 0) {
        if (onFlyCoinsCompleted) onFlyCoinsCompleted();
        return;
    }
    mOnCoinCollected = std::move(onCoinCollected);
    mOnFlyCoinsCompleted = std::move(onFlyCoinsCompleted);
    mCollectedCoinCount = 0;
    // Without two usable places to fly between, the whole amount lands as a single coin: the count
    // goes from 0 to 1, which completes the payout.
    if (!mTargetTrans || !StartTrans || !StartTrans->IsActive()) {
        mTotalCoinCount = 1;
        return OnCoinFlyEnd(totalAmount);
    }
    mTotalCoinCount = count;
    // A landed coin has destroyed itself, which leaves a null handle behind.
    std::erase_if(mCoins, [](const auto& coin) { return !coin.first; });
    // 100 gold in 8 coins makes 12.5 each.
    const double share = totalAmount / count;
    const Vec2 start = StartTrans->Position().XY(), target = mTargetTrans->Position().XY();
    for (int launched = 0; launched < count; ++launched) {
        GameObject* coin = FlyingCoinTemplate.Instantiate(StartTrans);
        mCoins.emplace_back(coin, share);
        coin->Get<FlyingCoin>()->Fly(
            share, start, target, [this](double amount) { OnCoinFlyEnd(amount); }, ScatterRadius,
            SharedRandom().Range(SlowestCoin, FastestCoin), AnimCurve);
    }
}

// The callbacks are copied, as either may start the next payout.
void FlyingCoinManager::OnCoinFlyEnd(double amount) {
    if (const auto collected = mOnCoinCollected) collected(amount);
    if (++mCollectedCoinCount < mTotalCoinCount) return;
    if (const auto completed = mOnFlyCoinsCompleted) completed();
}

bool FlyingCoinManager::IsFlying() const {
    return std::ranges::any_of(mCoins, [](const auto& coin) { return coin.first != nullptr; });
}

void FlyingCoinManager::LandAll() {
    // The list is emptied before any callback runs, so a payout started by one can add its coins
    // without disturbing this loop.
    for (const auto& [coin, share] : std::exchange(mCoins, {})) {
        if (!coin) continue;
        coin->Destroy();
        OnCoinFlyEnd(share);
    }
}

}  // namespace VarnikTowerDefence
