/*
 * Runs the game's rules without the main scene, on a balance document that a test can adjust. The
 * document starts as a small one with round numbers, Tune or UseShippedDocument changes it, and
 * StartRules completes it, stores it and loads a scene holding just the rule objects. Changes to
 * the document must come before StartRules, since the scene is given the stored text and not
 * mDocument itself. Crash ends such a scene and leaves the store as it was last flushed.
 */
#include "support/RulesTest.h"

#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/CurrencyManager.h"
#include "data/balance/BalanceKeys.h"
#include "data/balance/GlobalMetaController.h"
#include "data/time/OfflineManager.h"
#include "data/time/TimeManager.h"

namespace VarnikTowerDefence {
namespace {

// Wave N has 100 x 2^N health, 10 x 2^N health a second and 50 x 2^N gold. A wave away takes a minute.
constexpr const char* SmallDocument = R"({
"metaVersion": "0.4.9",
"global": {
  "startGold": 30, "prestigeStartGold": 100, "minPrestigeStage": 10, "costCoefficient": 2, "enemyLevelCoefficient": 2,
  "stealCoefficient": 0.1, "goldDropCoefficient": 0.5, "prestigeOrbBase": 2, "prestigeOrbFactorPerWave": 10,
  "offlineWavePassCoefficient": 0.5, "offlineGoldCoefficient": 1, "offlineWaveTimeSeconds": 60,
  "offlineDoubleGoldFactorHasTime": 4, "offlineDoubleGoldFactorNoTime": 1,
  "offlineDoubleAttackFactorHasTime": 2, "offlineDoubleAttackFactorNoTime": 1,
  "fastForwardFactorHasTime": 0.5, "fastForwardFactorNoTime": 1,
  "freeChestTimeMinute": 1, "dailyDealTimeHour": 25, "packOfferTimeHour": 2},
"tower": {
  "maxLevel": 100, "range": 2.2, "rankPerLevel": 25, "rankPerlevelFactor": 5,
  "towerDamageBaseStart": 10, "towerDamageBaseFactor": 2, "towerDamageUpgradeStart": 1, "towerDamageUpgradeFactor": 3,
  "cardDamageBaseStart": 1, "cardDamageBaseUpgrade": 0.5, "cardDamageUpgradeStart": 0.5, "cardDamageUpgradeUpgrade": 0.25,
  "classBonusFactor": 3, "classCostFactor": 1.5, "upgradeReducerStartLevel": 800, "upgradeReducerIntensity": 0.1,
  "arrow": {"cost": 20, "attackRate": 1, "calculationFactor": 1, "powerFactor": 1, "rarityLevel": 0},
  "cannon": {"cost": 50, "attackRate": 0.5, "calculationFactor": 3, "powerFactor": 2, "rarityLevel": 2}},
"slasherCard": {"dagger": {"cost": 10, "startDamage": 2, "upgradeDamage": 1, "startDamageFactor": 1,
  "upgradeDamageFactor": 0.5, "startSkillProbability": 10, "upgradeSkillProbability": 2}},
"dragonCard": {"green": {"startPrestigeFactor": 1.5, "upgradePrestigeFactor": 0.25}},
"cardMeta": {"MaxCardLevel": 3, "RequiredCardsTable": [2, 5], "copperCostStart": 10.5,
  "copperCostStartDifByRairtyLevel": 5, "copperCostMultiplier": 2, "rarityDifferantialIndex": 2},
"wave": {"wavePerStage": 5, "baseHealth": 100, "waveLevelCoefficient": 2, "maxLevel": 500, "maxTime": 10,
  "hpsMultiplier": 1, "bossHealthMultiplier": 4, "bossAtanConvergance": 2, "bossAtanSlowRate": 1, "bossAtanOffset": 0,
  "bossLevelEnemyLimit": 5},
"enemy": {
  "0": {"id": 0, "health": 10, "speed": 8, "minLevel": 0, "maxCount": 1, "timeGap": 1, "gapMultiplier": 2},
  "1": {"id": 1, "health": 5, "speed": 8, "minLevel": 3, "maxCount": 3, "timeGap": 1, "gapMultiplier": 2}},
"boss": {"0": {"id": 50, "speed": 4, "minLevel": 0, "maxLevel": 501}},
"specialEnemy": {"0": {"id": 90, "speed": 8, "perWave": 4}},
"mapObject": {
  "PrestigeSlasher": {"bonus": 1.5}, "PrestigeDragon": {"bonus": 2, "costStart": 3, "costFactor": 1.5},
  "GlobalGoldGain": {"bonus": 2, "maxLevel": 10}, "EnemyHealthReducer": {"bonus": 0.5, "maxLevel": 10},
  "TowerUpgradeCostReducer": {"bonus": 0.25, "maxLevel": 10}, "ChestEnemyChance": {"bonus": 0.25, "maxLevel": 20},
  "GemMine": {"timer": 20, "costStart": 10.5, "costFactor": 2, "paymentStart": 5, "paymentIncrement": 2},
  "CopperMine": {"timer": 10}, "ItemProduct": {"timer": 101, "maxLevel": 10}},
"map": {"Prestige": {"passStage": 10}, "GreenLand": {"passStage": 10}, "SnowLand": {"passStage": 20},
  "DesertLand": {"passStage": 30}, "VolcanoLand": {"passStage": 40}, "SwampLand": {"passStage": 50},
  "DarkLand": {"passStage": 60}},
"towerPointCost": {"0": 10, "1": 100, "2": 200, "3": 300, "4": 400, "5": 500, "6": 600},
"priceCalculation": {"copper": {"divider": 10, "timePriceMultiplier": 2}},
"flyingReward": {"gold": {"rarityIndex": 1}}
})";

// What a key that the small document leaves out holds: the least that the game takes, which for most keys is the 0
// that a missing key reads as, and otherwise 1, false or nothing.
std::string LeastValueOf(const BalanceKey& key) {
    using enum BalanceKey::Reading;
    // The result is JSON source, because Tune parses it; hence the text case yields two quote
    // characters and not an empty string.
    const auto& [least, most, aboveLeast, belowMost] = key.Fits;
    switch (key.As) {
        case Flag:
        case RecordFlag: return "false";
        case Text: return R"("")";
        case Entries:
        case RecordList: return "[]";
        // A lower bound of 0 that is itself allowed gives 0; if the value must lie above it, or
        // there is no finite bound, the result is 1.
        default: return fmt::format("{}", !std::isfinite(least) || aboveLeast ? 1 : least);
    }
}

}  // namespace

RulesTest::RulesTest() : mDocument(*Json::Parse(SmallDocument)) {
    CompleteDocument();
}

// Fills in required keys alone and leaves present values as they are, so it can run again at any
// time. It runs in the constructor and once more in StartRules, because by then a test may have
// swapped the document or added an entry that needs further keys.
void RulesTest::CompleteDocument() {
    // Collected first and set afterwards, since Tune changes the very document that Expand is
    // walking.
    std::vector<std::pair<std::string, std::string>> missing;
    BalanceKey::Expand(mDocument, [&](const std::string& path, const BalanceKey& key, const Json* node) {
        if (!node && !key.Optional) missing.emplace_back(path, LeastValueOf(key));
    });
    for (const auto& [path, value] : missing) Tune(path, value);
}

// Sets one value by its path, with colons between the keys. For "tower:arrow:cost" the loop steps
// into tower and then arrow, and cost is what remains of the path to be set there. The value is
// JSON source, so a text needs its own quotes.
void RulesTest::Tune(std::string_view path, std::string_view json) {
    Json* node = &mDocument;
    for (std::size_t colon; (colon = path.find(':')) != path.npos; path.remove_prefix(colon + 1)) {
        const std::string_view key = path.substr(0, colon);
        // Objects missing on the way are created, so a path may name an entry that the document
        // doesn't have yet.
        if (!node->Find(key)) node->Set(key, Json::Object());
        node = node->Find(key);
    }
    // A path without a colon skips the loop and sets a key of the root. Malformed JSON throws
    // here, at the call that passed it, and not later when the scene loads.
    node->Set(path, Json::Parse(json).value());
}

// Replaces the whole document, so anything tuned before this call is gone; tune after it.
void RulesTest::UseShippedDocument() {
    mDocument = Json::Parse(metaManager::LoadResourceTextfile("MetaData/meta.json")).value();
}

// `more` runs while the scene is being built, after the rule objects are added and before
// InitRules, so it can add objects that need the rules to exist but can't count on a loaded save.
void RulesTest::StartRules(std::function<void()> more) {
    CompleteDocument();
    // Must precede LoadScene, so that the document is already in the store when the scene's
    // objects come to life.
    mPlatform.Stored.Set(metaManager::CacheKey, mDocument.Dump());
    LoadScene([more] {
        AddRules();
        if (more) more();
    });
    // A refused document ends the start here, before InitRules could work with other numbers than
    // the test set. The last log line is read only when the check fails.
    ASSERT_FALSE(Logged("unusable meta")) << mLog.back();
    InitRules();
}

void RulesTest::Crash() {
    // The copy is taken before Shutdown and then put back as both the stored and the flushed
    // values, so whatever the closing scene writes is dropped. Unlike a restart, this leaves no
    // scene running; StartRules begins the next one.
    const auto flushed = mPlatform.Stored.Flushed;
    Scene::Shutdown();
    mPlatform.Stored.Values = mPlatform.Stored.Flushed = flushed;
}

void RulesTest::AddRules() {
    Scene::Add<SaveLoadManager>("SaveLoadManager");
    Scene::Add<CurrencyManager>("CurrencyManager");
    Scene::Add<TimeManager>("TimeManager");
    Scene::Add<OfflineManager>("OfflineManager");
    Scene::Add<GlobalMetaController>("GlobalMetaController");
    Scene::Add<StageController>("StageController");
    Scene::Add<waveGenerator>("waveGenerator");
    Scene::Add<metaManager>("metaManager");
}

// The order matters: the save is loaded before the currencies and the stage are read from it, and
// GlobalMetaController comes last, when the others hold their values.
void RulesTest::InitRules() {
    waveGenerator::current->Init();
    Saves().TryLoad();
    TimeManager::Instance->Init();
    // Bound by position, so these names must follow the order of the fields in CurData.
    const auto [gold, orb, copper, gem] = Saved().CurData;
    CurrencyManager::Instance->Init(gold, orb, copper, gem);
    StageController::Instance->Init(Saved().StageDat.StageIndex, Saved().StageDat.WaveIndex, Balance().getWaveCount());
    GlobalMetaController::Instance->Init();
}

}  // namespace VarnikTowerDefence
