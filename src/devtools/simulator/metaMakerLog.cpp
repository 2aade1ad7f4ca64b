/*
 * Turns the state of a simulated run into CSV rows and a score. logState writes one row in a fixed
 * cell order with the help of logSlasherAndTowers and logCards, and absent records become missing
 * cells so that later columns stay in place. logFitState gathers the levels gained between its
 * calls in fitList, from which calculateFit derives the score. startEmenyAnalytics puts a table of
 * waves into the same csvOut and saves it at once.
 */
#include "devtools/simulator/metaMaker.h"

#include "battle/waves/waveGenerator.h"
#include "data/balance/metaManager.h"
#include "data/util/Extensions.h"

namespace VarnikTowerDefence {

using namespace metaMakerClasses;

namespace {

constexpr std::size_t LoggedTowers = 7, LoggedCards = 18, LoggedSlashers = 4;
constexpr int TowerCells = 9, CardCells = 8;
// The fittest run ends in this band, gains this many waves a prestige, and is no better for a spread below 2.
constexpr int LowestEnd = 4000, HighestEnd = 4500;
// LeastSpread also bounds the distance from IdealGain in calculateFit, so neither divisor there
// falls below 2.
constexpr double IdealGain = 70, LeastSpread = 2;
constexpr int EnemyTableFields = 64, EnemySlots = 30;
constexpr std::size_t PartSlots = 6;

// An empty list gives 0 / 0, which is NaN; calculateFit checks the size before it comes here.
double Average(const std::vector<double>& numbers) {
    double sum = 0;
    for (const double number : numbers) sum += number;
    return sum / static_cast<double>(numbers.size());
}

// `write` for each of the first `slots` records, and "n/a" cells where the list ends early.
template <class Records, class Write>
void LogSlots(CsvLog& log, const Records& records, std::size_t slots, int cells, Write write) {
    // `write` must add exactly `cells` cells a record, or the columns after it shift from row to
    // row.
    for (std::size_t slot = 0; slot < slots; ++slot)
        slot < records.size() ? write(records[slot]) : log.addMissing(cells);
}

}  // namespace

void metaMaker::logState(const std::string& description) {
    if (fitGame) return;
    const char* need = metaCards->needIndex > 0 ? "cards" : metaCards->needIndex < 0 ? "copper" : "n/a";
    // Level 0 has no wave to generate, so its health cell is a plain 0.
    csvOut.addCells(description, prestigeNumber, day, _currentLevel, need, metaCards->getBestCardIndex(),
                    metaCards->getLastUnlockedCardIndex(), metaCards->getActiveCardCount(),
                    _currentLevel == 0 ? 0 : healthPerSecond(waveGenerator::current->generateWave(_currentLevel)),
                    calculateTotalDPS(), _currentCoin, _currentCopper, copperSpend, _prestigeOrb, gem);
    logSlasherAndTowers();
    logCards();
    csvOut.addCell(mapList->currentMapID);
    for (const metaObject& building : objectList->objectArray) csvOut.addCell(building.level);
    csvOut.endRow();
}

void metaMaker::logSlasherAndTowers() {
    const metaManager& meta = *metaManager::current;
    if (const metaSlasher* slasher = currentSlasher) {
        const int rank = slasher->level / 10, classLevel = metaSlasher::classLevel();
        // Nine cells, as TowerCells says. At slasher level 37 and card level 2 the rank is 3, and
        // the card factor is raised to 2 + 3 - 1 = 4.
        csvOut.addCells(
            slasher->level, slasher->damage(), rank, NameOf(slasher->type), slasher->damagePerCost(),
            slasher->cardLevel,
            std::pow(meta.getSlasherCardDamageFactor(slasher->type, slasher->cardLevel), slasher->cardLevel + rank - 1),
            classLevel, meta.getSlasherClassBonusFactor(classLevel));
    } else {
        csvOut.addMissing(TowerCells);
    }
    LogSlots(csvOut, towers.list, LoggedTowers, TowerCells, [&](const metaMakerTower& tower) {
        const int rank = meta.getTowerRank(tower.level), cardLevel = tower.card->level;
        csvOut.addCells(tower.level, tower.damage(), rank, NameOf(tower.type()), tower.damagePerCost(), cardLevel,
                        std::pow(meta.getTowerCardDamageFactor(tower.type(), cardLevel), rank + cardLevel - 1),
                        tower.classLevel(), meta.getTowerClassDamageFactor(tower.classLevel()));
    });
}

void metaMaker::logCards() {
    const metaManager& meta = *metaManager::current;
    const auto [common, unCommon, rare, ultraRare, elite, epic] = cardNumbers;
    const int counted = common + unCommon + rare + ultraRare + epic;
    csvOut.addCell(counted);
    for (const int copies : {common, unCommon, rare})
        csvOut.addCells(copies,
                        counted > 0 ? static_cast<double>(copies) / counted : std::numeric_limits<double>::quiet_NaN());
    // Rank plays no part here, unlike in the tower cells: a card at level 4 has its factor cubed,
    // and one at level 1 shows 1.
    LogSlots(csvOut, metaCards->towerList, LoggedCards, CardCells, [&](const metaCard& card) {
        csvOut.addCells(NameOf(card.type), card.level, card.count(), NameOf(card.rarityType),
                        std::pow(meta.getTowerCardDamageFactor(card.type, card.level), card.level - 1),
                        card.damagePerCost(), NameOf(card.classType),
                        objectList->getLevelbyTowerClassType(card.classType));
    });
    LogSlots(csvOut, slasherList->objectArray, LoggedSlashers, CardCells, [&](const metaSlasher& slasher) {
        csvOut.addCells(
            NameOf(slasher.type), slasher.cardLevel, slasher.cardCount(), NameOf(slasher.rarity),
            std::pow(meta.getSlasherCardDamageFactor(slasher.type, slasher.cardLevel), slasher.cardLevel - 1),
            slasher.damagePerCost(), "Slasher", metaSlasher::classLevel());
    });
}

void metaMaker::logFitState() {
    // The exchange stores the new end level while it yields the old one: from 120 to 190 the gain
    // is 70. A second call at the same level would add a gain of 0 and pull the mean down.
    const int gained = _currentLevel - std::exchange(lastPrestigeEndLevel, _currentLevel);
    fitList.push_back(gained);
    if (fitGame) return;
    Log::Info(fmt::format("logFitState:{} currentLevel:{} wavePass:{} stuckPrestigeCount:{} waveGenerator:{}",
                          prestigeNumber, _currentLevel, gained, stuckPrestigeCount,
                          waveGenerator::current->totalcount));
}

// Divides by one less than the count, so it needs two numbers or more; a single one gives 0 / 0.
// For 68 and 72 the squares add up to 8, and the result is about 2.83.
double metaMaker::SampleStandardDeviation(const std::vector<double>& numberSet) {
    const double average = Average(numberSet);
    double squares = 0;
    for (const double number : numberSet) squares += (number - average) * (number - average);
    return std::sqrt(squares / (static_cast<double>(numberSet.size()) - 1));
}

double metaMaker::calculateFit() {
    // Too short a list scores 0 and leaves mean and stdDev as they were.
    if (fitList.size() < fewestFitEntries) return 0;
    mean = Average(fitList);
    stdDev = std::max(SampleStandardDeviation(fitList), LeastSpread);
    // 0 inside the band, otherwise the levels to its nearer edge: 200 for a run that ends at 3800.
    const double offBand = std::max({LowestEnd - _currentLevel, _currentLevel - HighestEnd, 0});
    const double offGain = std::max(std::abs(IdealGain - mean), LeastSpread);
    // A mean of 60 and a deviation of 20 give 1000 / 10 + 1000 / 20 = 150, which an end at 3800
    // divides by 3, for 2^50 - 1. The exponent can't pass 500 + 500 = 1000, so the result still
    // fits a double.
    return std::exp2((1000 / offGain + 1000 / stdDev) / (offBand / 100 + 1)) - 1;
}

int metaMaker::getEnemyIDfromIndex(int index) {
    const auto enemies = metaManager::current->getMetaNode("enemy").Items();
    return index >= 0 && index < std::ssize(enemies) ? enemies[index]["id"].AsInt().value_or(0) : 0;
}

void metaMaker::startEmenyAnalytics() {
    Log::Info("metaMaker: EmenyAnalytics started!");
    csvOut = CsvLog(EnemyTableFields, maxLevel - 1);
    // Indexed by wave number. Entry 0 stays empty, and the lower bound of 1 keeps a maxLevel of 0
    // or less from asking for a bad size.
    std::vector<waveMeta> waves(std::max(maxLevel, 1));
    // The first and the last wave of each enemy id.
    std::map<int, std::pair<int, int>> seen;
    // A pass of its own, since an enemy's last wave is known only after the final wave. An id met
    // in waves 3, 5 and 9 ends as (3, 9): try_emplace keeps the first, and the assignment moves
    // the last.
    for (int number = 1; number < maxLevel; ++number) {
        waves[number] = waveGenerator::current->generateWave(number);
        for (const wavePart& part : waves[number].wavePartList)
            seen.try_emplace(part.enemy.index, number, number).first->second.second = number;
    }
    for (int number = 0; const waveMeta& wave : waves) {
        csvOut.addCells(number, Extensions::ToStringNotation(wave.hps),
                        wave.boss ? Extensions::ToStringNotation(wave.boss->health) : "n/a");
        LogSlots(csvOut, wave.wavePartList, PartSlots, 3, [this](const wavePart& part) {
            csvOut.addCells(Extensions::ToStringNotation(part.enemy.health), part.enemy.index,
                            part.enemy.formation_count);
        });
        for (int slot = 0; slot < EnemySlots; ++slot) {
            // The cell tells of the span, not of the wave itself: an enemy met in waves 3 and 9
            // alone also reads true at 5.
            const auto [first, last] = seen[getEnemyIDfromIndex(slot)];
            csvOut.addCell(first <= number && number <= last ? "true" : "false");
        }
        csvOut.endRow();
        ++number;
    }
    if (!csvOut.saveCSVtoFile()) failed = true;
}

}  // namespace VarnikTowerDefence
