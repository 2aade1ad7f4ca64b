#pragma once

#include "engine/scene/Collider.h"

namespace VarnikTowerDefence {

// The collision layers of the battlefield.
namespace FieldLayer {

inline constexpr int BuildSpot = 8;
inline constexpr int Enemy = 9;
inline constexpr int LandedDrop = 10;
inline constexpr int Tower = 11;
// An enemy's second collider, which the finger's sweep sees.
inline constexpr int SwipeTarget = 12;
inline constexpr int FlyingCoin = 14;
inline constexpr int Balloon = 15;
inline constexpr int DragonButton = 17;

inline constexpr std::uint32_t EnemyMask = Engine::Overlap::Mask(Enemy);
inline constexpr std::uint32_t TapMask =
    Engine::Overlap::Mask(BuildSpot) | Engine::Overlap::Mask(Tower) | Engine::Overlap::Mask(DragonButton);
inline constexpr std::uint32_t SweepMask =
    Engine::Overlap::Mask(LandedDrop) | Engine::Overlap::Mask(SwipeTarget) | Engine::Overlap::Mask(Balloon);

}  // namespace FieldLayer

}  // namespace VarnikTowerDefence
