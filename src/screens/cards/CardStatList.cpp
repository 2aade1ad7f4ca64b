/*
 * Fills a card's stat rows according to its kind. Each filler works out values from the balance
 * data, the entity manager or the caller's function, and adds one CardStatUI per stat. Stats that
 * grow with the level go through AddGrowingStat, which also works out the gain; the others are
 * shown as words.
 */
#include "screens/cards/CardStatList.h"

#include "data/balance/metaManager.h"
#include "engine/ui/Node.h"
#include "progression/cards/CardManager.h"
#include "screens/cards/CardStatUI.h"
#include "towers/EntityManager.h"

namespace VarnikTowerDefence {

void CardStatList::Build() {
    CardStatPrefab = Template::Of<CardStatUI>("Stat");
}

void CardStatList::Fill(const CardInfo& card, bool showIncrease, const LevelOneDamage& levelOneDamage) {
    // Old rows go first, so Fill can be called again. The level and the flag must be set before
    // the fillers run, as AddGrowingStat reads both.
    Clear();
    mLevel = card.Level;
    mShowsIncrease = showIncrease;
    if (const TowerCard* tower = card.BaseCard->AsTower()) TowerCardStatFill(*tower, levelOneDamage);
    if (const DragonCard* dragon = card.BaseCard->AsDragon()) DragonCardStatFill(*dragon);
    if (const SlasherCard* slasher = card.BaseCard->AsSlasher()) SlasherCardStatFill(*slasher);
}

void CardStatList::TowerCardStatFill(const TowerCard& card, const LevelOneDamage& levelOneDamage) {
    const TowerType type = card.SubClassType;
    // The caller supplies this value, and CardStatUI titles the row "LEVEL 1 DAMAGE".
    AddGrowingStat(StatType::DPS, [&](int level) { return levelOneDamage(type, level); });
    AddGrowingStat(StatType::BaseDamage,
                   [&](int level) { return EntityManager::Instance->GetTowerCurrentDamage(type, level); });
    AddRow().InitStr(StatType::Range, NameOf(card.Range));
    const auto rate = static_cast<float>(metaManager::current->getTowerAttackRate(type));
    AddRow().InitStr(StatType::FireRate, NameOf(CardManager::GetFireRateType(rate)));
}

void CardStatList::DragonCardStatFill(const DragonCard& card) {
    AddGrowingStat(StatType::PrestigeBonus,
                   [&](int level) { return metaManager::current->getDragonPrestigeCoeff(card.DragonType, level); });
}

void CardStatList::SlasherCardStatFill(const SlasherCard& card) {
    const metaManager& meta = *metaManager::current;
    const SlasherType type = card.SlasherType;
    // The dagger shows damage, not a chance, so it returns before the chance is chosen.
    if (type == SlasherType::dagger)
        return AddGrowingStat(StatType::BaseDamage,
                              [&](int level) { return meta.getSlasherCardDamageFactor(type, level); });
    // Types other than poison and merchant fall through to the freeze chance, so a new type needs
    // its own case here.
    const StatType chance = type == SlasherType::poison     ? StatType::PoisionChance
                            : type == SlasherType::merchant ? StatType::GoldChance
                                                            : StatType::FreezeChance;
    AddGrowingStat(chance, [&](int level) { return meta.getSlasherSkillProbability(type, level); });
}

void CardStatList::AddGrowingStat(StatType type, const std::function<double(int)>& atLevel) {
    // If a stat is 12 at this level and 15 at the next, the row gets 12 and a gain of 3. The
    // function is called here and not kept, so callers may capture locals by reference.
    const double amount = atLevel(mLevel);
    AddRow().Init(type, amount, atLevel(SaturatingAdd(mLevel, 1)) - amount, mShowsIncrease);
}

CardStatUI& CardStatList::AddRow() {
    // Rows become children of this object, which is what lets Clear remove them.
    return *CardStatPrefab.Instantiate(&Object())->Get<CardStatUI>();
}

}  // namespace VarnikTowerDefence
