#pragma once

#include <optional>
#include <vector>

namespace VarnikTowerDefence {

// A kind of enemy at one formation size.
struct metaEnemy {
    // The load of one formation: health x speed x count.
    double hsc() const { return health * speed * formation_count; }
    // The variant suits waves whose pressure lies between these.
    double min_hsct() const { return hsc() / (timeGap * gapMultiplier); }
    double max_hsct() const { return hsc() / (timeGap / gapMultiplier); }
    int conditionCount() const { return formation_count * spawn_count; }
    metaEnemy clone() const { return {index, health, speed, maxCount, timeGap, gapMultiplier, formation_count}; }
    bool operator==(const metaEnemy&) const = default;

    // The kind's id.
    int index = 0;
    double health = 0;
    // In tenths of a world unit a second.
    double speed = 0;
    int maxCount = 1;
    // Seconds between formations.
    double timeGap = 1;
    double gapMultiplier = 1;
    int formation_count = 1;
    // Formations to send; it may have been rounded to 0.
    int spawn_count = 1;
};

struct wavePart {
    bool operator==(const wavePart&) const = default;

    double gold = 0;
    double health = 0;
    // False for the chest carrier, who comes once and needn't be killed.
    bool willLoop = true;
    metaEnemy enemy;
};

struct waveMeta {
    bool operator==(const waveMeta&) const = default;

    // In sending order.
    std::vector<wavePart> wavePartList;
    double gold = 0;
    // Health a second.
    double hps = 0;
    // The pressure: health x speed a second.
    double hsc_ps = 0;
    double health = 0;
    double swipeDamage = 0;
    // True exactly when there is a boss.
    bool isBossWave = false;
    std::optional<metaEnemy> boss;
};

}  // namespace VarnikTowerDefence
