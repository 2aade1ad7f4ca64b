#pragma once

#include "towers/support/SupportUnit.h"

namespace VarnikTowerDefence {

class Enemy;

enum class FinalExucutionCountType { EnemyCount, MaxExuctionCount };

// Rains killing shots on every enemy on the field. It must outlive its shots.
class Skill : public SupportUnit {
public:
    void ExecuteSkill();
    Routine PrestigeRoutine(Handle<Enemy> enemy);
    void Attack(Enemy* enemy);
    void SetSkillExuctionCount() {}

    // Each enemy gets as many shots as there are enemies, or SkillExcutionCount.
    FinalExucutionCountType CurrentFinalExucutionCountType = FinalExucutionCountType::EnemyCount;
    int SkillExcutionCount = 0;
    Template SkillProjectile;
};

class ArrowRainSkill : public Skill {};

}  // namespace VarnikTowerDefence
