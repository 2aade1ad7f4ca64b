#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// What the store's sections share.
namespace StoreParts {

// A button with a price in gems, named `name`, under the cover that answers for it while it is disabled.
Node GemButton(const std::string& name, Handle<Label>& price, Handle<Button>& buy, Handle<Button>& refusal);
// Enables the button, or else shows its cover.
void Allow(Button& buy, Button& refusal, bool allowed);
// A picture of goods in a soft light.
Node Showcase(const Node& goods, float height);
// A pill with a clock, for a countdown.
Node Countdown(Handle<Label>& text);
void SayNotEnoughGems();
void SayTransactionFailed(const std::string& reason);

}  // namespace StoreParts

}  // namespace VarnikTowerDefence
