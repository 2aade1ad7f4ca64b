#pragma once

#include "towers/support/SlashInfo.h"
#include "towers/support/SupportUnit.h"

namespace VarnikTowerDefence {

// The blade that the finger wields. This one is the plain dagger; its kinds add an attribute to some hits.
class Slasher : public SupportUnit {
public:
    void InitializeSlasher();
    void UpdateSupportUnit() override;
    void SetDamage(double damage);
    const SlashInfo& CompleteSlashAction();
    void IncreaseHitCount(int hitCount);
    // Fills in the attribute's values.
    virtual void SetSlasherInfo() {}

    SlasherType _SlasherType = SlasherType::dagger;
    SupportType SlasherSupportType = SupportType::None;
    Sprite SlasherIcon;
    Color TrailColor;
    double Damage = 0;
    SlashInfo slashInfo;
    int SlasherHitCount = 0, maxHitCount = 0;
    // The bars filled in this run.
    int SlasherLevel = 0;
    bool IsSlasherBarFull = false;

private:
    float BarRatio() const;
};

class PoisonSlasher : public Slasher {
public:
    void SetSlasherInfo() override;
};

class IceSlasher : public Slasher {
public:
    void SetSlasherInfo() override;
};

class GoldenSlasher : public Slasher {
public:
    void SetSlasherInfo() override;
};

class IronSlasher : public Slasher {};

}  // namespace VarnikTowerDefence
