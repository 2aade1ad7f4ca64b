/*
 * Launches cards and coins from a start point towards an icon, and counts a label's number up or
 * down. The public Fly methods settle the target and what happens on arrival, then go through
 * LaunchCards or LaunchCoins to the shared Launch routine, which makes the pieces in turn.
 * Count-ups run apart from the flights, with one routine kept for each id. OnCreated takes its
 * icons from the bottom menu, which has to exist by then to supply them.
 */
#include "hud/flights/FlyingManager.h"

#include "data/util/Extensions.h"
#include "engine/ui/Node.h"
#include "hud/GlobalUIManager.h"
#include "hud/flights/SimpleFlyingCoin.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/BottomMenuUI.h"

namespace VarnikTowerDefence {

namespace {

constexpr float LaunchGap = 0.1f;

// Gold gives null here, and the two methods that ask for an icon each have an answer for that.
GameObject* CurrencyBarIcon(CurrencyType ct) {
    const GlobalCurrencyUIManager& bar = *GlobalUIManager::Instance->CurrencyUI;
    return ct == CurrencyType::Prestige ? bar.OrbIcon.Get()
           : ct == CurrencyType::Gem    ? bar.GemIcon.Get()
           : ct == CurrencyType::Copper ? bar.CoppperIcon.Get()
                                        : nullptr;
}

}  // namespace

void FlyingManager::Build() {
    CardTemplate = Template::Of<FlyingCard>("FlyingCard");
    CoinTemplate = Template::Of<SimpleFlyingCoin>("FlyingCoin");
    FlyingItemParent = Add(Stack().Fill());
}

void FlyingManager::OnCreated() {
    Instance = this;
    if (const BottomMenuUI* menu = BottomMenuUI::Instance) {
        GlobalUpgradeIcon = menu->ButtonOf(BottomMenuElement::GlobalUpgrade)->IconObject;
        ItemIcon = menu->ButtonOf(BottomMenuElement::GlobalItem)->IconObject;
    }
    // An icon that is already set is kept; otherwise quests and chests share the global upgrade
    // icon.
    if (!QuestGlobalUpgradeIcon) QuestGlobalUpgradeIcon = GlobalUpgradeIcon;
    if (!ChestGlobalUpgradeIcon) ChestGlobalUpgradeIcon = GlobalUpgradeIcon;
    const std::pair<const char*, bool> references[] = {{"CardTemplate", CardTemplate.Id() != 0},
                                                       {"FlyingItemParent", FlyingItemParent},
                                                       {"GlobalUpgradeIcon", GlobalUpgradeIcon},
                                                       {"QuestGlobalIcon", QuestGlobalUpgradeIcon},
                                                       {"ChestGlobalUpgradeIcon", ChestGlobalUpgradeIcon}};
    for (const auto& [name, present] : references)
        if (!present) Log::Error(fmt::format("FlyingManager: {} missing", name));
}

GameObject* FlyingManager::IconOf(FlyToType flyType) const {
    switch (flyType) {
        case FlyToType::Global: return GlobalUpgradeIcon;
        case FlyToType::Chest: return ChestGlobalUpgradeIcon;
        case FlyToType::Quest: return QuestGlobalUpgradeIcon;
        case FlyToType::Item: return ItemIcon;
        default: return nullptr;
    }
}

// Climbs from a hidden icon to its nearest active ancestor, or to the topmost object if none is
// active, so a piece flies to whatever surrounds the icon. A type without an icon, such as Free,
// gives the zero position.
Vec3 FlyingManager::GetTargetPos(FlyToType flyType) const {
    // A hidden icon, such as a locked button's, has no place of its own.
    const GameObject* icon = IconOf(flyType);
    while (icon && !icon->IsActive() && icon->Parent()) icon = icon->Parent();
    return icon ? icon->Position() : Vec3{};
}

void FlyingManager::OnFlyCompleted(FlyToType flyType) {
    if (auto* animator = IconOf(flyType) ? IconOf(flyType)->Get<Animator>() : nullptr) animator->SetTrigger("Pressed");
}

// The callback keeps a pointer to this manager, which must outlive the pieces that carry it.
FlyCallback FlyingManager::PulseOnArrival() {
    return [this](FlyToType flyType) { OnFlyCompleted(flyType); };
}

// A count of 35 becomes 10 for Direct and 20 for any other path; a negative one becomes 0.
int FlyingManager::ClampCoinCount(FlyAnimType flyAnimType, int coinCount) {
    return std::clamp(coinCount, 0, flyAnimType == FlyAnimType::Direct ? MaxCoinCount : MaxScatterCoinCount);
}

Vec3 FlyingManager::GetGlobalCurrencyTargetPos(CurrencyType ct) {
    return CurrencyBarIcon(ct) ? CurrencyBarIcon(ct)->Position() : Vec3{1, 1, 1};
}

Animator* FlyingManager::GetGlobalCurrencyScaleAnimator(CurrencyType ct) {
    return CurrencyBarIcon(ct) ? CurrencyBarIcon(ct)->Get<Animator>() : nullptr;
}

// The parameters are taken by value, because the routine goes on launching after its caller has
// returned.
Routine FlyingManager::Launch(Template piece, int count, float gap, std::function<void(GameObject&)> fly) {
    for (int launched = 0; launched < count; ++launched) {
        GameObject* object = piece.Instantiate(FlyingItemParent);
        object->SetSiblingIndex(0);
        fly(*object);
        co_await GameSeconds(gap);
    }
}

void FlyingManager::LaunchCards(FlyToType flyType, int count, Sprite sprite, Vec3 start, Vec3 target,
                                FlyCallback onArrival) {
    StartRoutine(Launch(CardTemplate, std::min(count, MaxCardCount), LaunchGap, [=](GameObject& card) {
        card.Get<FlyingCard>()->Fly(flyType, sprite, start.XY(), target.XY(), onArrival);
    }));
}

// Direct coins leave one after another, 0.1 seconds apart; the others have no gap and are spread
// out by their differing curves and speeds.
void FlyingManager::LaunchCoins(FlyAnimType path, FlyToType flyType, CurrencyType ct, int count, Vec3 start,
                                Vec3 target, FlyCallback onArrival, Handle<Animator> scaleAnimator) {
    StartRoutine(Launch(
        CoinTemplate, ClampCoinCount(path, count), path == FlyAnimType::Direct ? LaunchGap : 0, [=](GameObject& coin) {
            coin.Get<SimpleFlyingCoin>()->Fly(path, flyType, ct, start.XY(), target.XY(), onArrival, scaleAnimator);
        }));
}

void FlyingManager::FlyCardPreset(FlyToType flyType, int cardCount, Sprite cardSprite, Vec3 startPos) {
    LaunchCards(flyType, cardCount, cardSprite, startPos, GetTargetPos(flyType), PulseOnArrival());
}

// The callback runs for each card that lands, not once for the whole group, and gets Free as its
// type.
void FlyingManager::FlyCard(int cardCount, Sprite cardSprite, Vec3 startPos, Vec3 targetPos, FlyCallback onCardFlied) {
    LaunchCards(FlyToType::Free, cardCount, cardSprite, startPos, targetPos, std::move(onCardFlied));
}

// The start must not be null. Its position is read once, here, so coins launched later still leave
// from that point.
void FlyingManager::FlyCoinPreset(FlyToType flyType, FlyAnimType flyAnimType, CurrencyType ct, int coinCount,
                                  const GameObject* startTrans) {
    LaunchCoins(flyAnimType, flyType, ct, coinCount, startTrans->Position(), GetTargetPos(flyType), PulseOnArrival(),
                nullptr);
}

void FlyingManager::FlyCoinToGlobalCurrency(FlyAnimType flyAnimType, CurrencyType ct, int coinCount,
                                            const GameObject* startTrans) {
    LaunchCoins(flyAnimType, FlyToType::Free, ct, coinCount, startTrans->Position(), GetGlobalCurrencyTargetPos(ct), {},
                GetGlobalCurrencyScaleAnimator(ct));
}

// Starts from the old value, final - change, and adds an equal part of the change at each step. A
// change of 50 to a final 150 over 1 second takes 10 steps: step 0 shows 100, step 3 shows 115,
// step 9 shows 145, and the last line sets 150.
template <class Number>
Routine FlyingManager::CountUp(Number change, Number final, Handle<Label> text, float delay, float maxTime) {
    if (delay > 0) co_await GameSeconds(delay);
    const int steps = SaturatingInt(maxTime / CoinTextDelay);
    // The label may be destroyed during a wait, so its handle is tested before each write. With
    // zero steps the loop is skipped, and with it the division by steps.
    for (int step = 0; step < steps && text; ++step) {
        const double shown = static_cast<double>(final) - change + static_cast<double>(change) / steps * step;
        text->SetText(std::is_integral_v<Number> ? Extensions::ToStringNotation(SaturatingInt(shown))
                                                 : Extensions::ToStringNotation(shown));
        co_await GameSeconds(CoinTextDelay);
    }
    if (text) text->SetText(Extensions::ToStringNotation(final));
}

template <class Number>
void FlyingManager::StartCountUp(const std::string& id, Number change, Number final, Label* text, float delay,
                                 float maxTime) {
    if (change == 0) return;
    // The old routine has to stop first, or two of them would write to the label in turn.
    mCoinValueCoroutines[id].Stop();
    // A decrease starts at once; only an increase waits for the delay.
    mCoinValueCoroutines[id] = StartRoutine(CountUp<Number>(change, final, text, change < 0 ? 0 : delay, maxTime));
}

void FlyingManager::CoinValueAnimation(const std::string& id, double change, double final, Label* text,
                                       float initialDelay, float maxTime) {
    StartCountUp(id, change, final, text, initialDelay, maxTime);
}

void FlyingManager::CoinValueAnimation(const std::string& id, int change, int final, Label* text, float initialDelay,
                                       float maxTime) {
    StartCountUp(id, change, final, text, initialDelay, maxTime);
}

}  // namespace VarnikTowerDefence
