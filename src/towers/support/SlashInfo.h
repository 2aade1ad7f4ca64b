#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class SupportType { None, Gold, Prestige, Gem, Poison, Freeze };

// What one swipe hit does to an enemy.
struct SlashInfo {
    void Init() { IsAttributeAvailable = false; }

    double SlashDamage = 0;
    // The slasher class's bonus on the wave's swipe damage.
    double SlashDamageFactor = 1;
    // This hit carries the attribute.
    bool IsAttributeAvailable = false;
    SupportType SupportAttributeType = SupportType::None;
    double AttributeDamage = 0;
    float AttributeDuration = 0, AttributeCoeff = 0;
    // In percent.
    int AttributreProb = 0;
};

}  // namespace VarnikTowerDefence
