/*
 * Estimates how far the current towers get through the waves without a battle being played, and
 * what gold that brings. Tower damage is summed, scaled for weakened enemies and compared with
 * each wave's HPS, which comes from generated waves kept in two arrays. The offline calculation
 * spends a limited absence wave by wave, while the stage skip has no clock and stops at the first
 * wave that is too strong. The wave getters fill the arrays on demand, so these calculations
 * change the manager's state. The remaining functions are balance formulas for health, theft,
 * boosts and prestige.
 */
#include "battle/waves/waveGenerator.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "progression/cards/CardManager.h"
#include "towers/EntityManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

// Index 0 and the last slot of the arrays are left out, so an index that passes here is within
// bounds.
bool IsCached(int waveIndex) {
    return waveIndex >= 1 && waveIndex < metaManager::waveArrayLenght - 1;
}

// What is left of an absence, and of the boosts that ran when it began.
struct MinutesLeft {
    void Spend(double minutes) {
        // All four run down together, and the boosts may go below zero. The factor getters treat
        // that as no time left, so no clamping is needed.
        for (double* left : {&Total, &Gold, &Attack, &FastForward}) *left -= minutes;
    }

    double Total, Gold, Attack, FastForward;
};

}  // namespace

double metaManager::calculateWaveHealth(int level) const {
    return std::floor(getIntMeta("wave:baseHealth") * std::pow(getDoubleMeta("wave:waveLevelCoefficient"), level));
}

double metaManager::calculateEnemyHealth(double baseHealth, int level) const {
    return std::floor(std::pow(getDoubleMeta("global:enemyLevelCoefficient"), level) * baseHealth);
}

double metaManager::calculateStealAmount(double currentCoin) const {
    return std::ceil(getDoubleMeta("global:stealCoefficient") * currentCoin);
}

double metaManager::calculateGoldProfitFromEnemy(double health, int, double goldBonus) const {
    return getDoubleMeta("global:goldDropCoefficient") * health * goldBonus;
}

// Waves past the last one count as the last. An index that still can't be cached gives infinity,
// which no finite damage exceeds, so loops that compare against it stop there.
double metaManager::getWaveHPS(int waveIndex) {
    if (waveIndex == 0) return 0;
    waveIndex = std::min(waveIndex, getLastWave());
    if (!IsCached(waveIndex)) {
        Log::Error("Wave HPS overflow!");
        return std::numeric_limits<double>::infinity();
    }
    // Zero marks a slot that hasn't been filled yet, so a wave whose real value is 0 is generated
    // again at each request.
    if (mWaveHpsArray[waveIndex] == 0) addWaveToArray(waveIndex);
    return mWaveHpsArray[waveIndex];
}

double metaManager::getWaveGold(int waveIndex) {
    waveIndex = std::min(waveIndex, getLastWave());
    if (!IsCached(waveIndex)) return 0;
    if (mWaveGoldArray[waveIndex] == 0) addWaveToArray(waveIndex);
    return mWaveGoldArray[waveIndex];
}

// Generating a wave yields both numbers, so one call fills both arrays and the other getter finds
// its slot ready.
void metaManager::addWaveToArray(int waveIndex) {
    if (!IsCached(waveIndex)) return;
    const waveMeta wave = waveGenerator::current->generateWave(waveIndex);
    mWaveGoldArray[waveIndex] = wave.gold;
    mWaveHpsArray[waveIndex] = wave.hps;
}

double metaManager::calculateTowerDPS() const {
    double total = 0;
    for (const auto& [type, level] : EntityManager::Instance->GetCurrentTowerInfos()) {
        const double damage = getTowerDamage(type, level, CardManager::Instance->GetTowerCardLevel(type),
                                             CardManager::Instance->GetTowerClassLevel(type));
        total += damage * getTowerAttackRate(type) * getTowerCalculationFactor(type);
    }
    return total;
}

// Dividing the damage stands in for lowering every wave's health. A reducer bonus of 0.5 at level
// 1 gives a multiplier of 0.5, so 50 damage counts as 100; at level 0 the damage is unchanged.
double metaManager::AgainstWeakenedEnemies(double damage, int enemyHealthReducerLevel) const {
    return damage / getMapObjectGlobalMetaMultiplier(MapObjectType::EnemyHealthReducer,
                                                     MetaMapObjectInfluceType::Decreaser, enemyHealthReducerLevel);
}

void metaManager::calculateOfflineMeta(int currentLevel, double totalOfflineMinutes, double doubleGoldMinutes,
                                       double doubleAttackMinutes, double fastForwardMinutes,
                                       int enemyHealthReducerLevel, double& gold, int& wavePass) {
    calculateOfflineMeta(currentLevel, totalOfflineMinutes, doubleGoldMinutes, doubleAttackMinutes, fastForwardMinutes,
                         enemyHealthReducerLevel, calculateTowerDPS(), gold, wavePass);
}

// Simulates the absence in steps of one wave time, in three phases that share the wave, the gold
// and the minutes left. An absence of zero minutes or less skips all three and gives no gold and
// no waves. Both outputs are overwritten, not added to.
void metaManager::calculateOfflineMeta(int currentLevel, double totalOfflineMinutes, double doubleGoldMinutes,
                                       double doubleAttackMinutes, double fastForwardMinutes,
                                       int enemyHealthReducerLevel, double towerDPS, double& gold, int& wavePass) {
    const double damage = AgainstWeakenedEnemies(towerDPS, enemyHealthReducerLevel);
    const double effective = getDoubleMeta("global:offlineWavePassCoefficient") * damage;
    const double waveMinutes = getDoubleMeta("global:offlineWaveTimeSeconds") / 60;
    MinutesLeft left{totalOfflineMinutes, doubleGoldMinutes, doubleAttackMinutes, fastForwardMinutes};
    // The factor is read before the minutes are taken off, so a wave that starts with any
    // fast-forward time left gets that factor for its whole length. The loops rely on this step to
    // run Total down, so the wave time and the factors must be above zero.
    const auto spendWaveTime = [&] { left.Spend(waveMinutes * getFastForwardFactor(left.FastForward)); };
    const auto attackFactor = [&] { return getOfflineDoubleAttackFactor(left.Attack); };
    const auto goldOf = [&](int wave) { return getWaveGold(wave) * getOfflineDoubleGoldFactor(left.Gold); };
    int wave = currentLevel;
    double earned = 0;

    // Waves that fall outright. The last one falls again and again.
    while (left.Total > 0 && effective > getWaveHPS(wave) * attackFactor()) {
        // The gold is taken before the wave and the clock move on, so it belongs to the wave just
        // beaten and to the boost that was running at its start.
        earned += goldOf(wave);
        if (wave < getLastWave()) ++wave;
        spendWaveTime();
    }
    // Waves that are ground down, as far as the next boss. Each pays the gold of the wave after it.
    while (left.Total > 0 && !isBossWave(wave)) {
        const double share = effective / getWaveHPS(wave);
        // Each pass costs one wave time. A share of 0.4 with an attack factor of 1 reaches 0.4,
        // 0.8 and 1.2, so the wave takes three passes; the surplus 0.2 isn't carried into the next
        // wave.
        for (double progress = 0; progress < 1 && left.Total > 0; spendWaveTime()) progress += share * attackFactor();
        earned += goldOf(++wave);
    }
    // The rest of the time earns a share of the wave that stands.
    if (left.Total > 0) {
        // This share is based on damage rather than effective, so the wave-pass coefficient
        // doesn't lower it. The wave no longer changes, so its share is worked out once.
        const double share = damage / getWaveHPS(wave);
        for (; left.Total > 0; spendWaveTime()) earned += goldOf(wave) * (share * attackFactor());
    }

    gold = std::ceil(getDoubleMeta("global:offlineGoldCoefficient") * earned);
    wavePass = wave - currentLevel;
}

void metaManager::calculateOfflineWavesForNotification(int startWave, int enemyHealthReducerLevel, int& wavePass,
                                                       double& timePass) {
    double gold = 0;
    // Only the wave count is wanted here; the gold is dropped, so the bonus of 1 has no effect.
    calculateSkipStage(startWave, 1, enemyHealthReducerLevel, wavePass, gold);
    timePass = wavePass;
}

void metaManager::calculateSkipStage(int startWave, double goldBonus, int enemyHealthReducerLevel, int& wavePass,
                                     double& gold) {
    calculateSkipStage(startWave, goldBonus, enemyHealthReducerLevel, calculateTowerDPS(), wavePass, gold);
}

// Counts the waves in a row that the towers beat outright: with an effective damage of 100 against
// HPS of 40, 80 and 120, two waves pass and the third ends the run. A wave that exactly equals the
// damage stands.
void metaManager::calculateSkipStage(int startWave, double goldBonus, int enemyHealthReducerLevel, double towerDPS,
                                     int& wavePass, double& gold) {
    const double effective =
        AgainstWeakenedEnemies(getDoubleMeta("global:offlineWavePassCoefficient") * towerDPS, enemyHealthReducerLevel);
    gold = 0;
    // The last boss counts once: past it the last stage begins again.
    for (wavePass = 0; startWave + wavePass <= getLastWave() && getWaveHPS(startWave + wavePass) < effective;
         ++wavePass)
        gold += getWaveGold(startWave + wavePass);
    gold *= goldBonus;
}

double metaManager::getOfflineDoubleGoldFactor(double minutes) const {
    return getDoubleMeta(minutes > 0 ? "global:offlineDoubleGoldFactorHasTime"
                                     : "global:offlineDoubleGoldFactorNoTime");
}

double metaManager::getOfflineDoubleAttackFactor(double minutes) const {
    return getDoubleMeta(minutes > 0 ? "global:offlineDoubleAttackFactorHasTime"
                                     : "global:offlineDoubleAttackFactorNoTime");
}

double metaManager::getFastForwardFactor(double minutes) const {
    return getDoubleMeta(minutes > 0 ? "global:fastForwardFactorHasTime" : "global:fastForwardFactorNoTime");
}

// Subtracting 1 makes wave 0 worth nothing. With a base of 2 and a factor of 10, wave 30 gives 2^3
// - 1 = 7.
double metaManager::calculatePrestigeAmount(int wave) const {
    const double exponent = wave / getDoubleMeta("global:prestigeOrbFactorPerWave");
    return std::floor(std::pow(getDoubleMeta("global:prestigeOrbBase"), exponent) - 1);
}

// Each map number multiplies the gold by ten: 0 gives 1 and 2 gives 100. Negative numbers count as
// 0, so the other overload can pass -1 when there is no map manager.
double metaManager::getPrestigeStartGold(int mapNumber, double globalGoldFactor) const {
    const float landFactor = std::pow(10.f, static_cast<float>(std::max(mapNumber, 0)));
    return getDoubleMeta("global:prestigeStartGold") * globalGoldFactor * landFactor;
}

double metaManager::getPrestigeStartGold() const {
    const int land = MapManager::Instance ? MapManager::Instance->GetBattleMapIdSafely() : 0;
    return getPrestigeStartGold(land - 1, GlobalMetaController::Instance->GetMultiplier(
                                              GlobalMetaType::GoldGain, MetaMapObjectInfluceType::Increaser));
}

}  // namespace VarnikTowerDefence
