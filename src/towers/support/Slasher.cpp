/*
 * Works out what each swipe hit does and fills the slasher's bar. The wave's swipe damage goes
 * through SetDamage, CompleteSlashAction counts the hit and rolls for the attribute, and the kinds
 * supply the attribute's values through SetSlasherInfo. Progress on the bar is reported through
 * SupportSystemManager.
 */
#include "towers/support/Slasher.h"
#include "battle/waves/WaveManager.h"
#include "data/balance/metaManager.h"
#include "hud/InGameUI.h"
#include "progression/cards/CardManager.h"
#include "towers/support/SupportSystemManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr float AttributeSeconds = 2;
// Shares of the swipe's damage, and of the enemy's gold.
constexpr float PoisonShare = 0.2f, GoldShare = 0.1f;

}  // namespace

void Slasher::InitializeSlasher() {
    // Damage has to be known before SetSlasherInfo, since the poison's strength is a share of it.
    // The hit count and level aren't reset, so a bar begun earlier goes on.
    UpdateSupportUnit();
    slashInfo.SupportAttributeType = SlasherSupportType;
    SetSlasherInfo();
    IsSlasherBarFull = false;
    maxHitCount = metaManager::current->getSlasherMaxHitCount(SlasherLevel);
    SupportSystemManager::Instance->UpdateSlasherHitCount(SlasherHitCount, maxHitCount, BarRatio(), IsSlasherBarFull);
}

// The slasher stone's bonus rides on every wave's swipe damage, so it is taken here and kept by SetDamage.
void Slasher::UpdateSupportUnit() {
    slashInfo.SlashDamageFactor = CardManager::Instance->GetSlasherClassDamageBonus();
    slashInfo.AttributreProb = metaManager::current->getSlasherSkillProbability(
        _SlasherType, CardManager::Instance->GetSlasherCardLevel(_SlasherType));
    SetDamage(WaveManager::Instance->GetCurrentSwipeDamage());
}

// Expects the wave's damage without the bonus. A factor of 1.25 on 10 gives 12.5, rounded up to
// 13.
void Slasher::SetDamage(double damage) {
    Damage = slashInfo.SlashDamage = std::ceil(slashInfo.SlashDamageFactor * damage);
}

// The result refers to the slasher's own record, which the next hit overwrites.
const SlashInfo& Slasher::CompleteSlashAction() {
    if (InGameUI::Instance->SlasherUIParent->IsShown()) IncreaseHitCount(1);
    slashInfo.IsAttributeAvailable =
        SlasherSupportType != SupportType::None && slashInfo.AttributreProb >= SharedRandom().Range(0, 100);
    // Filled in again because SetDamage may have changed Damage since the last time.
    if (slashInfo.IsAttributeAvailable) SetSlasherInfo();
    return slashInfo;
}

float Slasher::BarRatio() const {
    // The floor of 1 avoids a division by zero while no limit has been set.
    return static_cast<float>(SlasherHitCount) / static_cast<float>(std::max(maxHitCount, 1));
}

void Slasher::IncreaseHitCount(int hitCount) {
    SlasherHitCount += hitCount;
    // Taken before the reset, so the listener still sees a full bar. With a limit of 20, the
    // twentieth hit reports a count of 0, the next level's limit and a ratio of 1.
    const float ratio = BarRatio();
    IsSlasherBarFull = ratio >= 1;
    if (IsSlasherBarFull) {
        SlasherHitCount = 0;
        maxHitCount = metaManager::current->getSlasherMaxHitCount(++SlasherLevel);
    }
    SupportSystemManager::Instance->UpdateSlasherHitCount(SlasherHitCount, maxHitCount, ratio, IsSlasherBarFull);
}

void PoisonSlasher::SetSlasherInfo() {
    // A swipe of 50 gives about 10 poison damage.
    slashInfo.AttributeDamage = Damage * PoisonShare;
    slashInfo.AttributeDuration = AttributeSeconds;
}

void IceSlasher::SetSlasherInfo() {
    slashInfo.AttributeDuration = AttributeSeconds;
}

void GoldenSlasher::SetSlasherInfo() {
    slashInfo.AttributeCoeff = GoldShare;
}

}  // namespace VarnikTowerDefence
