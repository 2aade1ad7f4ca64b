/*
 * Checks the numbers of the balance document that ships with the game. The fixture puts that
 * document in use and starts the rules on it before each test. One test asks through ExpectKeys
 * whether the listed keys can be read as the kind of value they need. The others use the getters
 * of Balance() to see whether prices, stages and purses fit together, and the last one generates
 * the waves and looks at the results. A failure may therefore come from an edit of the data alone,
 * with no code changed.
 */
#include <set>
#include <sstream>

#include "battle/waves/waveGenerator.h"
#include "engine/data/Content.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

class ShippedBalance : public RulesTest {
protected:
    // The order matters: the document is chosen before the rules start, so that they start on the
    // shipped numbers.
    void SetUp() override {
        UseShippedDocument();
        StartRules();
    }

    // Every key of the list lies under every node of the list; `whole` ones are written as integers.
    static void ExpectKeys(const std::string& group, const std::string& nodes, const std::string& whole,
                           const std::string& real = "") {
        // A path is the group, the node, a colon and the key, so a group brings its own colon at
        // the end: "chest:", "InGame" and "givingRatio" ask for chest:InGame:givingRatio. A list
        // without words makes its loop do nothing, so nothing is checked for it.
        for (const std::string& node : Words(nodes)) {
            for (const std::string& key : Words(whole))
                EXPECT_TRUE(Balance().getMetaNode(fmt::format("{}{}:{}", group, node, key)).AsInt())
                    << group << node << ':' << key;
            for (const std::string& key : Words(real))
                EXPECT_TRUE(Balance().getMetaNode(fmt::format("{}{}:{}", group, node, key)).AsDouble())
                    << group << node << ':' << key;
        }
    }
    // Splits at white space; a run of blanks, or one at the end, adds no empty word.
    static std::vector<std::string> Words(const std::string& text) {
        std::istringstream words(text);
        return {std::istream_iterator<std::string>(words), {}};
    }
    template <class Enum>
    static std::string Names() {
        // Every name gets a blank after it, the last one too, which Words skips. Since the list
        // comes from the enum, a new member is looked for in the document without a change here.
        std::string names;
        for (const Enum member : MembersOf<Enum>()) names += NameOf(member) + ' ';
        return names;
    }
};

// A key that the game reads but no list names goes unnoticed, so a new key belongs in here as
// well. EXPECT goes on after a failure, which lets one run report several missing keys.
TEST_F(ShippedBalance, HasEveryKeyThatTheGameReads) {
    ExpectKeys("", "global",
               "startCopper startGem minPrestigeStage offlineWaveTimeSeconds doublePrestigeOfferGem doubleGoldDuration "
               "gemVideoWatchLimit gemVideoTimeResetMinute dailyDealTimeHour packOfferTimeHour packOfferSleepHour "
               "freeChestTimeMinute freeChestDailyCap",
               "startGold stealCoefficient goldDropCoefficient prestigeOrbBase prestigeStartGold "
               "offlineWavePassCoefficient offlineGoldCoefficient offlineDoubleGoldFactorHasTime "
               "offlineDoubleGoldFactorNoTime offlineDoubleAttackFactorHasTime offlineDoubleAttackFactorNoTime "
               "multipleLevelTowerUpgradeCoeff");
    EXPECT_TRUE(Balance().getMetaNode("global:activateSingleChestSystem").AsBool());
    EXPECT_EQ(Balance().getMetaNode("global:upgradeableSlasher").AsBool(), false);
    ExpectKeys(
        "", "tower", "maxLevel",
        "range rankPerlevelFactor towerDamageBaseStart towerDamageBaseFactor towerDamageUpgradeStart "
        "towerDamageUpgradeFactor cardDamageBaseStart cardDamageBaseUpgrade cardDamageUpgradeStart "
        "cardDamageUpgradeUpgrade classBonusFactor classCostFactor upgradeReducerStartLevel upgradeReducerIntensity");
    ExpectKeys("tower:", Names<TowerType>(), "cost",
               "attackRate calculationFactor powerFactor rarityLevel startSkillDuration upgradeSkillDuration "
               "skillDamageFactor skillEffectFactor");
    ExpectKeys("slasherCard:", Names<SlasherType>(),
               "cost startDamage upgradeDamage startSkillProbability upgradeSkillProbability",
               "startDamageFactor upgradeDamageFactor");
    ExpectKeys("dragonCard:", Names<DragonType>(), "", "startPrestigeFactor upgradePrestigeFactor");
    ExpectKeys("", "cardMeta", "",
               "copperCostStart copperCostStartDifByRairtyLevel copperCostMultiplier rarityDifferantialIndex");
    ExpectKeys("", "wave", "bossLevelEnemyLimit", "bossHealthMultiplier bossAtanConvergance bossAtanOffset");
    ExpectKeys("chest:", Names<ChestType>(), "cardCount gold copper gem cardperturn");
    ExpectKeys("chest:", "InGame", "", "givingRatio");
    ExpectKeys("chest:", "General", "",
               "goldStartRatio goldEndRatio copperStartRatio copperEndRatio gemStartRatio gemEndRatio");
    ExpectKeys("store:", "gem", "rewardedVideoGemAmount maxStack");
    ExpectKeys("store:chest:", "free", "price");
    ExpectKeys("item:", "damageBonus atackSpeed goldBonus periodicDamage periodicGold goldBag fastForwardTier1", "",
               "factor");
    // A key may contain a colon to reach one level deeper: the first of these is looked up as
    // item:goldBag:maxWaveToGiveMoreGold.
    ExpectKeys("", "item", "goldBag:maxWaveToGiveMoreGold fastForward:duration", "damageBonus:priceFactor");
    ExpectKeys("mapObject:", Names<MapObjectType>(), "mapId stage maxLevel", "bonus costStart costFactor");
    ExpectKeys("mapObject:", "GemMine CopperMine ItemProduct", "paymentStart paymentIncrement");
    ExpectKeys("map:", "Prestige GreenLand SnowLand DesertLand VolcanoLand SwampLand DarkLand", "passStage");
    // The keys are the numbers of the seven build spots, the same seven that
    // BuyingSpotsNeverStrandsAPlayer combines.
    ExpectKeys("", "towerPointCost", "", "0 1 2 3 4 5 6");
    ExpectKeys("", "limit",
               "enemyLimit goldLimit towerUpdateLimit globalUpgradeStage storeStage doubleBoostStage itemStage "
               "prestigeTutStage goldPackAmountAfterPrestige");
    ExpectKeys("", "flyingReward", "firstIntervalMinutes OtherIntervalMinutes firstStage sessionCap");
    ExpectKeys("flyingReward:", "gold gem copper", "videoFactor", "rarityIndex value");
    ExpectKeys("flyingReward:", "gem copper", "", "startRatio endRatio");
    ExpectKeys("", "priceCalculation", "copper:timePriceMultiplier");
    ExpectKeys("", "bonus", "doubleSpeed:duration");
}

TEST_F(ShippedBalance, NothingInTheStoreIsFreeOrEmpty) {
    for (const ChestType chest : {ChestType::Wood, ChestType::Iron, ChestType::Gold})
        EXPECT_GT(Balance().getStoreChestGemPrice(chest), 0) << NameOf(chest);
    // The product is 0 as soon as the price or the amount is 0, so one check covers both.
    for (const IngotShopType tier : MembersOf<IngotShopType>())
        EXPECT_GT(Balance().getStoreCopperPrice(tier) * Balance().getStoreCopperAmount(tier), 0) << NameOf(tier);
    for (const RarityType rarity : MembersOf<RarityType>())
        EXPECT_GT(Balance().getDailyGemPrice(rarity) * Balance().getDailyCardAmount(rarity), 0) << NameOf(rarity);
    for (const ItemType item : MembersOf<ItemType>()) {
        EXPECT_GT(Balance().getItemGemPrice(item, 1), 0) << NameOf(item);
        // Relies on the order of ItemType: the items from PeriodicDamage onwards, except None,
        // must have a duration, and those before it must have none. An item added to the enum has
        // to go on the right side of that line.
        const bool timed = item >= ItemType::PeriodicDamage && item != ItemType::None;
        EXPECT_EQ(Balance().getItemTimeDuration(item) > 0, timed) << NameOf(item);
    }
    // Finishing the gem mine early costs more gems than it gives.
    EXPECT_GT(Balance().getTimePrice(Balance().getGemMineTimerMinutes(1) * 60, 100), 100);
}

// Not even with the tower-cost building at its highest level.
TEST_F(ShippedBalance, NoTowerOrLevelIsFree) {
    const int reducer = Balance().getMapObjectMaxLevel(MapObjectType::TowerUpgradeCostReducer);
    for (const TowerType tower : MembersOf<TowerType>())
        for (const int level : {0, 1, 12})
            EXPECT_GE(Balance().getTowerCost(tower, level, reducer), 1) << NameOf(tower) << " level " << level;
}

TEST_F(ShippedBalance, UnlocksComeInAPlayableOrder) {
    const metaManager& balance = Balance();
    const int firstPrestige = balance.getMinimumPrestigeStage();
    // The store may open together with the earliest of the three, but not after it.
    EXPECT_LE(balance.getStoreStage(),
              std::min({balance.getGlobalUpgradeStage(), balance.getItemStage(), firstPrestige}));
    // The two maps meet at the first prestige: Prestige is passed at that stage or before,
    // GreenLand at that stage or after. Equal stages satisfy both.
    EXPECT_LE(balance.getMapPassStage(MapType::Prestige), firstPrestige);
    EXPECT_GE(balance.getMapPassStage(MapType::GreenLand), firstPrestige);
    EXPECT_GE(balance.getPrestigeTutorialStage(), firstPrestige);
    // Strictly later than the first prestige, unlike the checks above, which allow the same stage.
    for (const MapObjectType building : MembersOf<MapObjectType>())
        EXPECT_GT(balance.getMapObjectRequiredStage(building), firstPrestige) << NameOf(building);
}

// No wave starts without a tower, so no choice of build spots may leave too little gold for one.
TEST_F(ShippedBalance, BuyingSpotsNeverStrandsAPlayer) {
    const metaManager& balance = Balance();
    // The amounts of gold a player can set out with: the limit, the first start, and the start
    // after a prestige for each of six lands and each level of the gold building, level 0
    // included.
    std::vector<double> purses = {balance.getGoldLimit(), balance.getDoubleMeta("global:startGold")};
    for (int land = 0; land <= 5; ++land)
        for (int level = 0; level <= balance.getMapObjectMaxLevel(MapObjectType::GlobalGoldGain); ++level)
            purses.push_back(balance.getPrestigeStartGold(
                land, balance.getMapObjectGlobalMetaMultiplier(MapObjectType::GlobalGoldGain,
                                                               MetaMapObjectInfluceType::Increaser, level)));

    // Must match the number of keys under towerPointCost; a spot beyond it would not be tried.
    constexpr int spots = 7;
    const double tower = balance.getTowerCost(TowerType::arrow, 0);
    for (const double purse : purses) {
        // The least a purse must pay for is the first spot with one arrow tower on it.
        ASSERT_GE(purse, balance.getTowerPointCost(0) + tower);
        // Each bit of choice is one spot, so 1 to 127 run through every set of spots but the empty
        // one. For example 5, binary 101, buys spots 0 and 2. The order of buying doesn't matter,
        // because only the sum is taken off.
        for (int choice = 1; choice < 1 << spots; ++choice) {
            double left = purse;
            for (int spot = 0; spot < spots; ++spot)
                if (choice >> spot & 1) left -= balance.getTowerPointCost(spot);
            // Below 0 the set was never affordable, so it can't strand anyone. From 0 up to just
            // under the price of a tower is the trap: the spots are paid for and nothing can be
            // built on them.
            ASSERT_TRUE(left < 0 || left >= tower) << purse << " gold leaves " << left;
        }
    }
}

TEST_F(ShippedBalance, EveryWaveIsFiniteMannedAndAlwaysTheSame) {
    // Collects the ids in the enemy file and the indices met in the waves, to be compared once the
    // loop is over.
    std::set<int> drawn, sent;
    for (const Content& enemy : Content::Load("content/enemies.json").List()) drawn.insert(enemy["Id"].Int());
    // NaN fails too, because a comparison with it is false.
    const auto sound = [](double value) { return value > 0 && std::isfinite(value); };
    waveGenerator& generator = *waveGenerator::current;

    for (int number = 1; number < metaManager::waveArrayLenght - 1; ++number) {
        SCOPED_TRACE(number);
        // Kept as a separate value, since the same number is generated again at the end of the
        // body and compared with it.
        const waveMeta wave = generator.generateWave(number);
        ASSERT_TRUE(sound(wave.gold) && sound(wave.hps) && sound(wave.swipeDamage));
        // Reads the enemy list as the call above left it. At least one variant must have the
        // wave's hsc_ps strictly between its bounds; a value right on a bound doesn't count.
        ASSERT_TRUE(std::ranges::any_of(generator.enemyList, [&](const metaEnemy& variant) {
            return variant.min_hsct() < wave.hsc_ps && wave.hsc_ps < variant.max_hsct();
        }));
        for (const wavePart& part : wave.wavePartList) {
            ASSERT_TRUE(sound(part.enemy.health) && sound(part.enemy.timeGap));
            ASSERT_LT(part.enemy.conditionCount(), 40);
            sent.insert(part.enemy.index);
        }
        ASSERT_EQ(wave.isBossWave, number % 5 == 0);
        // A wave may come without a boss, so its presence is tested before it is read.
        if (wave.boss) {
            ASSERT_TRUE(sound(wave.boss->health));
            sent.insert(wave.boss->index);
        }
        // Generating a wave twice must give equal results, so generateWave may not depend on
        // earlier calls or on a random draw that moves on.
        ASSERT_EQ(generator.generateWave(number), wave);
    }
    // Works in both directions: an enemy in the file that no wave sends fails, and so does a wave
    // that sends an index the file doesn't have.
    EXPECT_EQ(sent, drawn);
}

}  // namespace
}  // namespace VarnikTowerDefence
