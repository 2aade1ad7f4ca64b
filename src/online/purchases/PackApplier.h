#pragma once

#include "data/Game.h"
#include "online/purchases/PlayfabPack.h"

namespace VarnikTowerDefence {

namespace PackApplier {

// Grants every entry on this device only: the backend has credited its own share.
void ApplyPlayfabPack(const std::optional<PlayfabPack>& pack);

}  // namespace PackApplier

}  // namespace VarnikTowerDefence
