/*
 * Gives the rest of the game one place to reach the slasher in hand and to start the skills'
 * routines. Calls about swipes are forwarded to CurrentSlasher, which reports its bar back through
 * UpdateSlasherHitCount.
 */
#pragma once

#include "towers/support/Skill.h"
#include "towers/support/Slasher.h"

namespace VarnikTowerDefence {

class CardInfo;

// Holds the slashers, and keeps the one of the selected card in the player's hand.
class SupportSystemManager : public Component {
public:
    static inline Handle<SupportSystemManager> Instance;

    void Init();
    void SetCurrentSlasher(SlasherType sType);
    // Reads damage and chance again; the hits and the level stay.
    void UpdateCurrentSlasher() { CurrentSlasher->UpdateSupportUnit(); }
    void SetSlasherDamage(double damage) { CurrentSlasher->SetDamage(damage); }
    // The reference stays tied to the slasher, so read it before the next hit changes it.
    const SlashInfo& OnSlashActionCompleted() { return CurrentSlasher->CompleteSlashAction(); }
    void UpdateSlasherHitCount(int slasherHitCount, int maxHitCount, float ratio, bool isFull);
    void AfterSlasherBarFull() {}
    void Instance_OnCardStateChanged(CardEventType cardEventType, CardInfo* cardInfo);

    // For skills.
    void Go(Routine routine) { StartRoutine(std::move(routine)); }
    GameObject* GetProjectileStartPosition() const;

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;

    Slasher _DefaultSlasher;
    PoisonSlasher _PoisonSlasher;
    GoldenSlasher _GoldenSlasher;
    IceSlasher _IceSlasher;
    // These point at the members above, so a copy of this object would still point into the
    // original.
    std::vector<Slasher*> Slashers{&_DefaultSlasher, &_PoisonSlasher, &_IceSlasher, &_GoldenSlasher};
    // Starts at the dagger, so the forwarding calls have a target even before Init.
    Slasher* CurrentSlasher = &_DefaultSlasher;
    std::vector<std::unique_ptr<Skill>> Skills;
    Skill* CurrentSkill = nullptr;
    // Hits, hits needed, and how full the bar is.
    Event<int, int, float> SlasherEvent;
};

}  // namespace VarnikTowerDefence
