#pragma once

#include "data/Game.h"
#include "hud/flights/FlyingCard.h"

namespace VarnikTowerDefence {

// Flies pictures of a reward to the icon that stands for it, and counts numbers up. It grants nothing.
class FlyingManager : public Component {
public:
    static inline Handle<FlyingManager> Instance;
    static constexpr int MaxCardCount = 10, MaxCoinCount = 10, MaxScatterCoinCount = 20;
    static constexpr float CoinTextDelay = 0.1f;

    void FlyCardPreset(FlyToType flyType, int cardCount, Sprite cardSprite, Vec3 startPos);
    void FlyCard(int cardCount, Sprite cardSprite, Vec3 startPos, Vec3 targetPos, FlyCallback onCardFlied);
    void FlyCoinPreset(FlyToType flyType, FlyAnimType flyAnimType, CurrencyType ct, int coinCount,
                       const GameObject* startTrans);
    void FlyCoinToGlobalCurrency(FlyAnimType flyAnimType, CurrencyType ct, int coinCount, const GameObject* startTrans);
    // Replaces the running count-up of that id, unless nothing has changed.
    void CoinValueAnimation(const std::string& id, double change, double final, Label* text, float initialDelay,
                            float maxTime);
    void CoinValueAnimation(const std::string& id, int change, int final, Label* text, float initialDelay,
                            float maxTime);

    Vec3 GetTargetPos(FlyToType flyType) const;
    static int ClampCoinCount(FlyAnimType flyAnimType, int coinCount);
    static Vec3 GetGlobalCurrencyTargetPos(CurrencyType ct);
    static Animator* GetGlobalCurrencyScaleAnimator(CurrencyType ct);
    void OnFlyCompleted(FlyToType flyType);

    void Build() override;
    void OnCreated() override;

    Template CardTemplate, CoinTemplate;
    // The icons are those of the bottom menu, until a screen that covers the menu names one of its own.
    Handle<GameObject> FlyingItemParent, GlobalUpgradeIcon, ChestGlobalUpgradeIcon, QuestGlobalUpgradeIcon, ItemIcon;

private:
    GameObject* IconOf(FlyToType flyType) const;
    FlyCallback PulseOnArrival();
    // Each new piece lies beneath those that are flying already.
    Routine Launch(Template piece, int count, float gap, std::function<void(GameObject&)> fly);
    void LaunchCards(FlyToType flyType, int count, Sprite sprite, Vec3 start, Vec3 target, FlyCallback onArrival);
    void LaunchCoins(FlyAnimType path, FlyToType flyType, CurrencyType ct, int count, Vec3 start, Vec3 target,
                     FlyCallback onArrival, Handle<Animator> scaleAnimator);
    template <class Number>
    void StartCountUp(const std::string& id, Number change, Number final, Label* text, float delay, float maxTime);
    template <class Number>
    Routine CountUp(Number change, Number final, Handle<Label> text, float delay, float maxTime);

    std::map<std::string, RoutineHandle> mCoinValueCoroutines;
};

}  // namespace VarnikTowerDefence
