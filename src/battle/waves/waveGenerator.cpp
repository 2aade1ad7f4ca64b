#include "battle/waves/waveGenerator.h"

#include <numbers>

#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"

namespace VarnikTowerDefence {
namespace {

constexpr int MaxParts = 5;
// A swipe's hit takes a fifth of an eighth of the wave's health a second.
constexpr double SwipeSeconds = 0.125, SwipeShare = 0.2;
// The chest carrier bears this many seconds of the wave's pressure.
constexpr double CarrierSeconds = 2;

int IntOf(const Json& entry, std::string_view key) {
    return entry[key].AsInt().value_or(0);
}

double NumberOf(const Json& entry, std::string_view key) {
    return entry[key].AsDouble().value_or(0);
}

int DrawIndex(std::size_t count) {
    return SharedRandom().Range(0, static_cast<int>(count));
}

}  // namespace

void waveGenerator::Init() {
    const metaManager& balance = *metaManager::current;
    bossLevel = balance.getWaveCount();
    maxLevel = balance.getIntMeta("wave:maxLevel");
    maxTime = balance.getIntMeta("wave:maxTime");
    hpsMultiplier = balance.getDoubleMeta("wave:hpsMultiplier");

    mWalkers.clear();
    for (const Json& entry : balance.getMetaNode("enemy").Items()) {
        const metaEnemy base{IntOf(entry, "id"),       NumberOf(entry, "health"),  NumberOf(entry, "speed"),
                             IntOf(entry, "maxCount"), NumberOf(entry, "timeGap"), NumberOf(entry, "gapMultiplier")};
        mWalkers.push_back({base, IntOf(entry, "minLevel")});
    }
    mBosses.clear();
    for (const Json& entry : balance.getMetaNode("boss").Items())
        mBosses.push_back(
            {IntOf(entry, "id"), NumberOf(entry, "minLevel"), NumberOf(entry, "maxLevel"), NumberOf(entry, "speed")});
}

waveMeta waveGenerator::generateWave(int waveNumber) {
    ++totalcount;
    return _generateWave(waveNumber);
}

waveMeta waveGenerator::_generateWave(int waveNumber) {
    const metaManager& balance = *metaManager::current;
    ++count;
    SharedRandom().Seed(waveNumber);

    ListCandidates(waveNumber);
    double averageSpeed = 0;
    for (const metaEnemy& candidate : enemyList) averageSpeed += candidate.speed;
    averageSpeed /= static_cast<double>(enemyList.size());

    // The pressure climbs through a stage, to hpsMultiplier at its boss.
    const int level = std::min(maxLevel, waveNumber);
    const int place = level % bossLevel < 1 ? bossLevel : level % bossLevel;
    const double climb = place * ((hpsMultiplier - 1) / bossLevel) + 1;

    waveMeta wave;
    wave.health = averageSpeed * balance.calculateWaveHealth(waveNumber);
    wave.hsc_ps = climb * (wave.health / maxTime);
    wave.hps = wave.hsc_ps / averageSpeed;
    wave.gold = wave.health / averageSpeed * balance.getDoubleMeta("global:goldDropCoefficient");
    wave.swipeDamage = wave.hps * SwipeSeconds * SwipeShare;

    ListUsable(wave.hsc_ps);
    AddParts(wave);
    if (level >= 2 && level % bossLevel == 0) AddBoss(wave, level);
    MaybeAddChestCarrier(wave);
    return wave;
}

void waveGenerator::ListCandidates(int waveNumber) {
    enemyList.clear();
    for (const Walker& walker : mWalkers) {
        if (walker.MinLevel >= std::max(waveNumber, 1)) continue;
        metaEnemy variant = walker.Base;
        variant.health = metaManager::current->calculateEnemyHealth(walker.Base.health, waveNumber);
        for (; variant.formation_count <= variant.maxCount; ++variant.formation_count) enemyList.push_back(variant);
    }
}

void waveGenerator::ListUsable(double pressure) {
    useableEnemiesList.clear();
    for (const metaEnemy& variant : enemyList)
        if (variant.min_hsct() < pressure && pressure < variant.max_hsct()) useableEnemiesList.push_back(variant);
    if (!useableEnemiesList.empty()) return;

    // A wave without enemies would never end, so the variant whose window is nearest steps in.
    const auto miss = [&](const metaEnemy& variant) {
        return std::max(variant.min_hsct() / pressure, pressure / variant.max_hsct());
    };
    useableEnemiesList.push_back(*std::ranges::min_element(enemyList, {}, miss));
}

void waveGenerator::AddParts(waveMeta& wave) {
    wave.wavePartList.resize(std::min(DrawIndex(useableEnemiesList.size()) + 1, MaxParts));
    double drawn = 0;
    for (wavePart& part : wave.wavePartList) {
        part.health = SharedRandom().Range(0.f, 1.f) * wave.health;
        drawn += part.health;
    }
    for (wavePart& part : wave.wavePartList) {
        part.health = std::floor(part.health / (drawn / wave.health));
        const auto chosen = useableEnemiesList.begin() + DrawIndex(useableEnemiesList.size());
        part.enemy = chosen->clone();
        part.enemy.timeGap = part.enemy.hsc() / wave.hsc_ps;
        part.enemy.spawn_count = SaturatingInt(std::nearbyint(part.health / part.enemy.hsc()));
        useableEnemiesList.erase(chosen);
    }
}

void waveGenerator::AddBoss(waveMeta& wave, int level) const {
    const metaManager& balance = *metaManager::current;
    const int stage = level / bossLevel;
    const double slope =
        balance.getDoubleMeta("wave:bossAtanOffset") + stage / balance.getDoubleMeta("wave:bossAtanSlowRate");
    const double load = balance.getDoubleMeta("wave:bossAtanConvergance") * (2 * std::atan(slope) / std::numbers::pi) *
                        (balance.getDoubleMeta("wave:bossHealthMultiplier") * wave.hsc_ps);
    for (const Boss& boss : mBosses)
        if (boss.MinLevel < level && level < boss.MaxLevel)
            wave.boss = metaEnemy{.index = boss.Id, .health = load / boss.Speed, .speed = boss.Speed};
    wave.isBossWave = wave.boss.has_value();
}

void waveGenerator::MaybeAddChestCarrier(waveMeta& wave) {
    const metaManager& balance = *metaManager::current;
    const double luck = GlobalMetaController::Instance->GetMultiplier(GlobalMetaType::ChestEnemyChance,
                                                                      MetaMapObjectInfluceType::Increaser);
    if (SharedRandom().Value() >= luck / balance.getDoubleMeta("specialEnemy:0:perWave")) return;

    const double speed = balance.getDoubleMeta("specialEnemy:0:speed");
    const metaEnemy carrier{.index = balance.getIntMeta("specialEnemy:0:id"),
                            .health = wave.hsc_ps * CarrierSeconds / speed,
                            .speed = speed};
    wave.wavePartList.insert(wave.wavePartList.begin() + DrawIndex(wave.wavePartList.size()),
                             {.willLoop = false, .enemy = carrier});
}

}  // namespace VarnikTowerDefence
