/*
 * Supplies the pictures, the amount row and the payout that the reward popups have in common. The
 * lookups turn a currency into a sprite, and GiveWithShow credits the wallet before it starts the
 * flight and shows the balance.
 */
#include "screens/rewards/RewardParts.h"

#include "data/CurrencyManager.h"

#include "hud/InGameCurrencyInfoUI.h"
#include "hud/flights/FlyingManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Sprite RewardParts::IconOf(CurrencyType currency) {
    // The enum's value is the index, so the names must stay in the order of CurrencyType, here and
    // in HeapOf. A value outside the enum gives an empty sprite instead of a read past the array.
    constexpr const char* names[] = {"icons/gold", "icons/orb", "icons/gem", "icons/copper"};
    return IsMember(currency) ? Sprite(names[static_cast<int>(currency)]) : Sprite();
}

Sprite RewardParts::HeapOf(CurrencyType currency) {
    constexpr const char* names[] = {"store/gold_pile", "icons/prestige", "store/gems_2", "store/copper_2"};
    return IsMember(currency) ? Sprite(names[static_cast<int>(currency)]) : Sprite();
}

Node RewardParts::Amount(Handle<Image>& icon, Handle<Label>& amount, CurrencyType currency) {
    return Inset().Flowing(Flow::Row).Gap(16).MinSize(340, 0).Add(Icon(IconOf(currency), 64).Bind(icon),
                                                                  Caption("", 50, Palette::Gold).Bind(amount));
}

void RewardParts::Credit(CurrencyType currency, int amount) {
    // Gold and other currencies pass through both tests without being credited; the popups pay
    // gold through CurrencyManager directly.
    if (currency == CurrencyType::Gem) CurrencyManager::Instance->IncreaseGem(amount, true);
    if (currency == CurrencyType::Copper) CurrencyManager::Instance->IncreaseCopper(amount, true);
}

void RewardParts::GiveWithShow(CurrencyType currency, int amount, const GameObject* from) {
    Credit(currency, amount);
    FlyingManager::Instance->FlyCoinPreset(FlyToType::Global, FlyAnimType::Scatter, currency, amount, from);
    InGameCurrencyInfoUI::Instance->ShowUI(currency);
}

}  // namespace VarnikTowerDefence
