#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// What the reward popups share.
namespace RewardParts {

Sprite IconOf(CurrencyType currency);
// A heap of that currency, for the middle of a popup.
Sprite HeapOf(CurrencyType currency);
// An inset with a currency's icon and a large amount.
Node Amount(Handle<Image>& icon, Handle<Label>& amount, CurrencyType currency = CurrencyType::Gold);
// Adds gems or copper to the wallet and the backend.
void Credit(CurrencyType currency, int amount);
// Credits them, scatters them from `from`, and slides the new balance in.
void GiveWithShow(CurrencyType currency, int amount, const GameObject* from);

}  // namespace RewardParts

}  // namespace VarnikTowerDefence
