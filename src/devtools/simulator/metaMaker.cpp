/*
 * Plays the tower defence game in numbers alone, to show how the balance document behaves over a
 * long run. Prestiges hold sessions and sessions hold waves, with rewards and purchases settled
 * before each wave. Two flags drive this: playNextWaveFlag keeps a session going and nextSession
 * asks for another, so a step that raises neither ends the run. The setters for gold, orbs, copper
 * and level also apply the gold multiplier, track peaks and spending, or start village upgrades. A
 * normal run advances one session a frame, while a fit run finishes within one call.
 */
#include "devtools/simulator/metaMaker.h"

#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/scene/Input.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/Chest.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

using namespace metaMakerClasses;

namespace {

constexpr int ChestCarrierId = 90, WavesInAStage = 5;
// Waves gained: a session with no more has stalled; a prestige with fewer is weak, and one with more strong.
constexpr int StalledSession = 10, WeakPrestige = 10, StrongPrestige = 30;
// MostRounds bounds the loop in settleWave(), which a tiny share of damage would keep going almost
// without end.
constexpr int MostWeakPrestiges = 2, MostRounds = 1'000'000;
constexpr int LogFields = 299, LogRows = 199'999;

metaManager& Meta() {
    return *metaManager::current;
}

}  // namespace

void metaMaker::BuildScene() {
    Scene::Add<metaMaker>("metaMaker");
    Scene::Add<SaveLoadManager>("SaveLoadManager");
    Scene::Add<GlobalMetaController>("GlobalMetaController");
    Scene::Add<CardManager>("CardManager");
    Scene::Add<ItemManager>("ItemManager");
    Scene::Add<waveGenerator>("waveGenerator");
    Scene::Add<StageController>("StageController");
    Scene::Add<metaManager>("metaManager");
}

// The stored cache entry goes before the run can start, so nothing kept under that key by an
// earlier launch is there to be read.
void metaMaker::OnCreated() {
    current = this;
    Platform::Get<Platform::Preferences>().Delete(metaManager::CacheKey);
    metaManager::OnHeadlessGameReady.Subscribe(this, &metaMaker::startMetaGame);
}

// While idle it waits for Space. While active, each frame plays one whole session, and the first
// frame with none scheduled closes the run.
void metaMaker::OnFrame() {
    if (!active) {
        if (Meta().IsReady() && Input::KeyPressed(Key::Space)) startMetaGame();
    } else if (nextSession) {
        startNewSession();
    } else {
        endMetaGame();
    }
}

void metaMaker::initValues() {
    maxWaveTime = Meta().getIntMeta("wave:maxTime");
    freeChestTimeMinute = Meta().getFreeChestTimeMinutes();
    freeChestDailyCap = Meta().getFreeChestDailyCap();
    wavePerStage = Meta().getWaveCount();
    maxLevel = Meta().getIntMeta("wave:maxLevel");
    maxTowerLevel = Meta().getMaxTowerLevel();
    startGold = Meta().getDoubleMeta("global:startGold");
    upgradeableSlasher = Meta().getBoolMeta("global:upgradeableSlasher");
}

// Whatever a run changes has to be set back here, or one fit run would colour the next. fitGame is
// left alone because playFitGame() raises it beforehand, and a fit run keeps the log of the last
// normal run.
void metaMaker::reset() {
    initValues();
    if (!fitGame) csvOut = CsvLog(LogFields, LogRows);
    towerPoints.emplace();
    metaCards.emplace();
    // Towers point at cards of the list just replaced, so they must go with it.
    towers = {};
    questList.emplace();
    mapList.emplace();
    objectList.emplace();
    slasherList.emplace();
    currentSlasher = nullptr;
    fitList.clear();
    cardNumbers = {};
    // Written directly, not through the setters, so that clearing counts neither as spending nor
    // as a gain.
    _currentCopper = _currentCoin = _prestigeOrb = maxCoin = cumulativeGoldonPrestige = gem = copperSpend = 0;
    totalTime = sessionTime = freeChestCounter = day = totalDPS = startTime = mean = stdDev = 0;
    _currentLevel = maxLevelReached = lastBossWave = dailyFreeChestCount = chestNumber = stuckPrestigeCount = 0;
    prestigesMade = 0;
    oldPrestigeStartLevel = lastPrestigeEndLevel = currentSessionNumber = sessionNumber = oldSessionStartLevel = 0;
    active = csvSaved = failed = firstOrbMapChecked = nextSession = playNextWaveFlag = false;
    // makePrestige() raises this before use, so the opening call counts as prestige 0.
    prestigeNumber = -1;
}

double metaMaker::goldGain() {
    return Meta().getMapObjectGlobalMetaMultiplier(MapObjectType::GlobalGoldGain, MetaMapObjectInfluceType::Increaser,
                                                   objectList->levelOf(MapObjectType::GlobalGoldGain));
}

double metaMaker::healthPerSecond(const waveMeta& wave) {
    return wave.hps * Meta().getMapObjectGlobalMetaMultiplier(MapObjectType::EnemyHealthReducer,
                                                              MetaMapObjectInfluceType::Decreaser,
                                                              objectList->levelOf(MapObjectType::EnemyHealthReducer));
}

// Takes the new total, not the change, and multiplies only the part above the present gold: from
// 100 to 150 with a gain of 1.2 leaves 160. A fall is stored as it is, and a NaN is ignored.
// cumulativeGoldonPrestige grows by gains alone, so spending never lowers it.
void metaMaker::setCurrentCoin(double value) {
    if (value > _currentCoin) {
        const double rise = (value - _currentCoin) * goldGain();
        _currentCoin += rise;
        cumulativeGoldonPrestige += rise;
    } else if (!std::isnan(value)) {
        _currentCoin = value;
    }
    // Gold that is no number stays the most, so that the run ends as failed.
    maxCoin = std::max(_currentCoin, maxCoin);
}

// Only a fall counts as spent: 500 to 380 adds 120, and 380 back to 500 adds nothing.
void metaMaker::setCurrentCopper(double value) {
    copperSpend += std::max(std::exchange(_currentCopper, value) - value, 0.0);
}

void metaMaker::setCurrentLevel(int value) {
    _currentLevel = value;
    maxLevelReached = std::max(maxLevelReached, value);
}

// Spending orbs just stores the lower figure. Only a rise goes on to the upgrades, and the first
// rise of a run checks the maps before that. The negated comparison also stops at NaN.
void metaMaker::setPrestigeOrb(double value) {
    if (!(std::exchange(_prestigeOrb, value) < value)) return;
    if (!std::exchange(firstOrbMapChecked, true)) checkMapPass();
    checkMapObjectUpgrades();
}

// Rounds up, so levels 1 to 5 are stage 1, level 6 is stage 2 and level 0 is stage 0. The cast
// keeps the division from dropping the fraction before the rounding.
int metaMaker::currentStage() const {
    return SaturatingInt(std::ceil(static_cast<float>(_currentLevel) / WavesInAStage));
}

void metaMaker::startMetaGame() {
    reset();
    active = true;
    startTime = Time::RealNow();
    if (!fitGame) Log::Info("metaMaker: meta game started!");
    if (metaCard* arrow = metaCards->getCardByTowerType(TowerType::arrow)) arrow->setCount(arrow->count() + 1);
    makePrestige();
    // From here a normal run is carried on by OnFrame().
    if (!fitGame) return;
    while (nextSession) startNewSession();
    endMetaGame();
}

// The flag must be up before the start, since reset() and endMetaGame() both ask for it. The score
// is worked out here because endMetaGame() returns early in a fit run.
double metaMaker::playFitGame() {
    fitGame = true;
    startMetaGame();
    fitGame = false;
    return calculateFit();
}

// Opens the run and later follows each stalled session. Returning before scheduleNewSession() is
// what ends the run, either at the prestige limit or after too many weak ones. Maps are checked
// while the level reached still stands, because startOver() sets it to 0.
void metaMaker::makePrestige() {
    logState("prestige");
    logFitState();
    if (++prestigeNumber > maxPrestigeCount) return;
    checkMapPass();
    if (_currentLevel <= 0) {
        cumulativeGoldonPrestige = 0;
        setCurrentCoin(startGold);
    } else if (hasStalledForGood()) {
        return;
    } else {
        startOver();
    }
    // The choice holds until the next prestige. The slasher's level starts again at 1, while its
    // cardLevel is kept.
    currentSlasher = slasherList->selectSlasherForPrestige();
    currentSlasher->level = 1;
    scheduleNewSession();
}

// Call it once per prestige, because it counts. If the previous prestige ended at level 40, ending
// below 50 is weak, above 70 clears the count, and 50 to 70 leaves it alone. The third weak one
// without a strong one between them ends the run.
bool metaMaker::hasStalledForGood() {
    if (_currentLevel < oldPrestigeStartLevel + WeakPrestige) ++stuckPrestigeCount;
    if (_currentLevel > oldPrestigeStartLevel + StrongPrestige) stuckPrestigeCount = 0;
    return stuckPrestigeCount > MostWeakPrestiges;
}

// The stalled session came after goOffline(), which put its wait on both clocks; returnTime
// minutes of that are taken off again.
void metaMaker::startOver() {
    totalTime -= returnTime * 60;
    freeChestCounter -= returnTime * 60;
    // Orbs come first: they depend on the level that is cleared below, and the buildings they may
    // pay for can raise the goldGain() used for the starting gold.
    setPrestigeOrb(_prestigeOrb + Meta().calculatePrestigeAmount(_currentLevel));
    cumulativeGoldonPrestige = 0;
    setCurrentCoin(Meta().getPrestigeStartGold(mapList->currentMapID, goldGain()));
    towerPoints.emplace();
    towers = {};
    for (metaCard& card : metaCards->towerList) card.onMap = false;
    oldPrestigeStartLevel = std::exchange(_currentLevel, 0);
    ++prestigesMade;
}

// nextSession is lowered first because makePrestige() may schedule again.
void metaMaker::startNewSession() {
    nextSession = false;
    if (++sessionNumber > maxSessionCount) return;
    playNextWaveFlag = true;
    sessionTime = 0;
    // If the last session began at level 40, being at 50 or less now means a stall, and 51 plays
    // on. Level 0 is exempt, as a prestige has just begun.
    if (_currentLevel != 0 && _currentLevel <= oldSessionStartLevel + StalledSession) return makePrestige();
    oldSessionStartLevel = _currentLevel;
    checkFreeChest();
    while (playNextWaveFlag) playNextWave();
}

// Leaves the flag down at the top level, on a wave that can't be won and on going offline; of
// these, only goOffline() schedules more play. Purchases come before the wave because its outcome
// rests on totalDPS.
void metaMaker::playNextWave() {
    playNextWaveFlag = false;
    runWaveStartChecks();
    if (_currentLevel >= maxLevel) return logState("endGame");
    setCurrentLevel(_currentLevel + 1);

    const waveMeta wave = waveGenerator::current->generateWave(_currentLevel);
    const auto seconds = settleWave(healthPerSecond(wave), wave.gold);
    failed = !seconds;
    if (!seconds)
        return Log::Error(
            fmt::format("ERROR: metaMaker: wave {} can't be won with {} damage a second", _currentLevel, totalDPS));
    totalTime += *seconds;
    sessionTime += *seconds;
    freeChestCounter += *seconds;

    if (std::ranges::any_of(wave.wavePartList, [](const wavePart& part) { return part.enemy.index == ChestCarrierId; }))
        openChest(ChestType::InGame, "enemy", _currentLevel);
    // Under the single chest system, boss waves replayed after a prestige give nothing: with
    // lastBossWave at 40, a boss at 20 is passed over and one at 45 pays.
    if (wave.isBossWave && (!Meta().IsSingleChestSystemActived() || lastBossWave < _currentLevel)) {
        openChest(ChestType::Boss, "boss", _currentLevel);
        lastBossWave = std::max(lastBossWave, _currentLevel);
    }
    if (sessionTime > sessionTimeTreshold * 60) return goOffline();
    playNextWaveFlag = true;
}

// Returns the seconds taken, or nothing if the wave can't be won. Enough damage wins at once.
// Otherwise each round kills a share: 40 damage against 100 health takes three rounds (0.4, 0.8,
// 1.2), pays 1.2 times the gold before theft, then half the gold more. Upgrades between rounds can
// shorten this.
std::optional<double> metaMaker::settleWave(double health, double gold) {
    constexpr double walkSeconds = enemyWalkTimeCoefficient / averageEnemySpeed;
    if (totalDPS >= health) {
        addCoin(gold);
        return maxWaveTime + walkSeconds / 2;
    }
    int rounds = 0;
    for (double killed = 0; killed < 1; ++rounds) {
        const double share = totalDPS / health;
        // Paid before the thieves come, so they take from it too. Each takes its part of what the
        // one before left.
        addCoin(gold * share);
        // Once the share is over 1 the wave is won, however many thieves that makes; ten thousand leave nothing.
        for (int thieves = std::min(SaturatingInt(std::nearbyint(share * averageEnemyPerWave)), 10'000); thieves > 0;
             --thieves)
            addCoin(-enemyStealPercentage * _currentCoin);
        killed += share;
        checkIngameUpgrades();
        // Zero damage would never finish the wave, and a NaN would make the loop condition false
        // and pass for a win; the negated comparison catches both.
        if (!(totalDPS / health > 0) || rounds >= MostRounds) return std::nullopt;
    }
    addCoin(gold / 2);
    return walkSeconds + rounds * maxWaveTime;
}

// The order matters: quests may bring card copies, only cards above level 0 can be placed, and a
// new tower should be there when upgrades are bought. The last step also refreshes totalDPS.
void metaMaker::runWaveStartChecks() {
    checkQuestList();
    checkCardList();
    checkFlyingReward();
    checkTowerPoints();
    checkIngameUpgrades();
}

// Looks at the stage of the coming wave: with 5 waves a stage, levels 0 to 4 give stage 1 and
// level 5 gives stage 2.
void metaMaker::checkQuestList() {
    QuestItem* quest = questList->getQuestOnStage(_currentLevel / wavePerStage + 1);
    if (!quest) return;
    if (quest->CurrentQuestType == QuestType::Currency && IsMember(quest->RewardCurrencyType)) {
        switch (quest->RewardCurrencyType) {
            case CurrencyType::Gold: addCoin(quest->RewardAmount); break;
            case CurrencyType::Prestige: setPrestigeOrb(_prestigeOrb + quest->RewardAmountD); break;
            case CurrencyType::Gem: gem += quest->RewardAmount; break;
            case CurrencyType::Copper: setCurrentCopper(_currentCopper + quest->RewardAmount); break;
        }
        // Indexed by the value of CurrencyType, so the names must keep the order of that enum.
        constexpr const char* rows[] = {"quest_gold", "quest_orb", "quest_gem", "quest_copper"};
        logState(rows[static_cast<int>(quest->RewardCurrencyType)]);
    } else if (quest->CurrentQuestType == QuestType::Card && quest->HasTowerReward) {
        if (metaCard* card = metaCards->getCardByTowerType(quest->RewardTowerType)) card->setCount(card->count() + 1);
        logState("quest_card");
        checkCardList();
    }
    quest->claimed = true;
}

// Half of the time the player watches the video.
void metaMaker::checkFlyingReward() {
    if (_currentLevel <= 0) return;
    const bool watches = SharedRandom().Value() > 0.5f;
    switch (Meta().getFlyingRewardType()) {
        case CurrencyType::Gold: addCoin(Meta().getFlyingGoldReward(_currentLevel, 1) * (watches ? 5 : 1)); break;
        case CurrencyType::Gem: gem += Meta().getFlyingGemReward() * (watches ? 3. : 1.); break;
        case CurrencyType::Copper:
            setCurrentCopper(_currentCopper + Meta().getFlyingCopperReward() * (watches ? 5. : 1.));
            break;
        case CurrencyType::Prestige: break;
    }
}

// Places at most one tower a call. No gold is taken for the tower here; its levels are paid for in
// checkIngameUpgrades().
void metaMaker::checkTowerPoints() {
    const auto slots = towerPoints->getAvailableSlots();
    metaCard* card = slots.empty() ? nullptr : findTowerToAdd();
    if (!card || !towers.addTower(*card)) return;
    slots.front()->hasTower = card->onMap = true;
    logState("newTowerAdded");
}

// Returns null if no unlocked, unplaced card is affordable. On a tie the earlier card stays.
metaCard* metaMaker::findTowerToAdd() {
    metaCard* best = nullptr;
    for (metaCard& card : metaCards->towerList)
        if (card.level > 0 && !card.onMap && card.startCost() <= _currentCoin &&
            (!best || card.damagePerCost() > best->damagePerCost()))
            best = &card;
    return best;
}

// Keeps buying the level that gives the most damage for its gold, and stops at the first refusal,
// even if something cheaper is in reach. With towers worth 3 and 5 and a slasher worth 4, the
// second tower goes first; if that drops it to 3.5, the slasher is next.
void metaMaker::checkIngameUpgrades() {
    auto& list = towers.list;
    if (list.empty()) return;
    // Within a pass only the tower that was bought changes its worth.
    std::vector<double> worth(list.size());
    std::ranges::transform(list, worth.begin(), &metaMakerTower::damagePerCost);
    // Serves towers and the slasher alike, as both have level and upgradeCost(). Gold must exceed
    // the cost, so an infinite or NaN cost is refused and ends the loop.
    const auto buy = [this](auto& unit) {
        const double cost = unit.upgradeCost();
        if (unit.level >= maxTowerLevel || !(_currentCoin > cost)) return false;
        addCoin(-cost);
        ++unit.level;
        return true;
    };
    for (bool bought = true; bought;) {
        std::size_t best = 0;
        for (std::size_t index = 1; index < list.size(); ++index)
            if (list[index].level < maxTowerLevel && worth[index] > worth[best]) best = index;
        bought = upgradeableSlasher && currentSlasher && worth[best] < currentSlasher->damagePerCost()
                     ? buy(*currentSlasher)
                     : buy(list[best]);
        if (bought) worth[best] = list[best].damagePerCost();
    }
    totalDPS = calculateTotalDPS();
}

double metaMaker::calculateTotalDPS() const {
    double total = 0;
    for (const metaMakerTower& tower : towers.list) total += tower.damage();
    return upgradeableSlasher && currentSlasher ? total + currentSlasher->damage() : total;
}

// With overnightTreshold at 4, three short breaks are followed by a night, which starts a new day
// and frees the daily chests.
void metaMaker::goOffline() {
    const bool overnight = ++currentSessionNumber >= overnightTreshold;
    if (overnight) {
        currentSessionNumber = dailyFreeChestCount = 0;
        ++day;
    }
    const double minutes = overnight ? overnightReturnTime : returnTime;
    double gold = 0;
    int waves = 0;
    // Damage is worked out afresh because totalDPS dates from the last round of purchases, and
    // chests may have been opened since.
    Meta().calculateOfflineMeta(_currentLevel, minutes, 0, 0, 0, objectList->levelOf(MapObjectType::EnemyHealthReducer),
                                calculateTotalDPS(), gold, waves);
    addCoin(gold);
    // Waves won offline count as progress when startNewSession() looks for a stall.
    setCurrentLevel(std::min(_currentLevel + waves, maxLevel));
    totalTime += minutes * 60;
    freeChestCounter += minutes * 60;
    logState("goOffline");
    scheduleNewSession();
}

// The counter runs in seconds and restarts at 0, so a long wait earns one chest and the surplus is
// lost. At the daily cap it keeps running.
void metaMaker::checkFreeChest() {
    if (freeChestCounter <= freeChestTimeMinute * 60. || dailyFreeChestCount >= freeChestDailyCap) return;
    freeChestCounter = 0;
    ++dailyFreeChestCount;
    openChest(ChestType::Free, "free", _currentLevel);
}

// All contents are credited before checkCardList(), so it sees the whole chest. The casts rely on
// ContentType matching the class of the content.
void metaMaker::openChest(ChestType cType, const std::string& description, int wave) {
    for (const auto& content : Meta().getChestContents(cType, ++chestNumber, wave, 1)) {
        if (content->ContentType == ChestContentType::Card) {
            const auto& copies = static_cast<const ChestCard&>(*content);
            const Card& card = *copies.Info->BaseCard;
            if (metaSlasher* slasher =
                    card.AsSlasher() ? slasherList->getSlasherByType(card.AsSlasher()->SlasherType) : nullptr)
                slasher->setCardCount(slasher->cardCount() + copies.Amount);
            if (metaCard* tower =
                    card.AsTower() ? metaCards->getCardByTowerType(card.AsTower()->SubClassType) : nullptr)
                tower->setCount(tower->count() + copies.Amount);
        } else if (content->ContentType == ChestContentType::Currency) {
            const auto& currency = static_cast<const ChestCurrency&>(*content);
            setCurrentCopper(_currentCopper + currency.CopperAmount);
            addCoin(currency.GoldAmount);
        }
    }
    logState("chestOpen-" + description);
    checkCardList();
}

// Each check only raises failed, so an earlier failure stands and one run can report several
// errors.
void metaMaker::endMetaGame() {
    // Past that, every comparison of gold or orbs is meaningless, and so is the run. Spending infinite orbs may leave
    // no number at all.
    for (const auto& [name, figure] : {std::pair("maxCoin", maxCoin), std::pair("prestigeOrb", _prestigeOrb)}) {
        if (std::isfinite(figure)) continue;
        Log::Error(fmt::format("metamaker {} is {}!", name, std::isnan(figure) ? "no number" : "infinity"));
        failed = true;
    }
    if (fitList.size() < fewestFitEntries) {
        Log::Error(fmt::format("metamaker made {} prestiges, too few to weigh the balance", prestigesMade));
        failed = true;
    }
    active = false;
    csvSaved = true;
    if (fitGame) return;
    if (!csvOut.saveCSVtoFile()) failed = true;
    const double fit = calculateFit();
    Log::Info(fmt::format("metaMaker Time: {} level: {}/{} / fit:{:.15g} / stdDev:{:.2f} / mean:{:.2f}",
                          static_cast<float>(Time::RealNow() - startTime), maxLevelReached, maxLevel, fit, stdDev,
                          mean));
}

}  // namespace VarnikTowerDefence
