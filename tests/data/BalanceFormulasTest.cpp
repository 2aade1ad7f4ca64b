/*
 * Pins down the numbers that the balance document yields: prices, damage, upgrades, wave gold and
 * health, and estimates of what is earned while away. A test first tunes the document where it
 * needs to, then calls StartRules, which loads it, and only then asks Balance() or the
 * controllers. Most expected values can be worked out from a few simple rules, such as wave gold
 * of 50 x 2^wave and health a second of 10 x 2^wave.
 */
#include "battle/StageController.h"
#include "battle/waves/waveGenerator.h"
#include "data/CurrencyManager.h"
#include "data/balance/GlobalMetaController.h"
#include "progression/cards/CardManager.h"
#include "support/RulesTest.h"

namespace VarnikTowerDefence {
namespace {

using Formulas = RulesTest;
using enum MetaMapObjectInfluceType;
constexpr int MaxInt = std::numeric_limits<int>::max();

TEST_F(Formulas, KeyPathsReadTextsAndGiveZeroForWhatIsMissing) {
    Tune("x", R"({"whole": 12, "real": 12.0, "quoted": "30", "no": "FALSE", "word": "yes", "list": [7], "0": 4})");
    StartRules();
    // A real number is not read as an int, even when it is whole, but a quoted number is. For a
    // bool, any other text than false, in whatever case, counts as true. A list cannot be entered
    // by index, though a key that is named 0 is found.
    const struct {
        const char* Path;
        int Int;
        double Double;
        bool Bool;
    } cases[] = {{"x:whole", 12, 12, true}, {"x:real", 0, 12, true},   {"x:quoted", 30, 30, true},
                 {"x:no", 0, 0, false},     {"x:word", 0, 0, true},    {"x:0", 4, 4, true},
                 {"x:list:0", 0, 0, false}, {"x:gone:on", 0, 0, false}};
    for (const auto& [path, whole, real, truth] : cases) {
        EXPECT_EQ(Balance().getIntMeta(path), whole) << path;
        EXPECT_EQ(Balance().getDoubleMeta(path), real) << path;
        EXPECT_EQ(Balance().getBoolMeta(path), truth) << path;
        // The game reads only keys that a document is checked for.
        EXPECT_TRUE(Logged(fmt::format("The balance key {} {}", path, BalanceDocument::UncheckedRead))) << path;
    }
    // Has to follow the loop, which looks for these very lines.
    std::erase_if(
        mLog, [](const std::string& line) { return line.find(BalanceDocument::UncheckedRead) != std::string::npos; });
}

TEST_F(Formulas, TowerPricesGrowByLevelAndSteepenFromLevel700) {
    StartRules();
    EXPECT_EQ(Balance().getTowerCost(TowerType::arrow, 0), 20);
    EXPECT_EQ(Balance().getTowerCost(TowerType::arrow, 800), 20 * std::pow(2, 800));
    // Compared as a ratio, since the price is near 1e284 and a fixed tolerance would mean nothing
    // there.
    EXPECT_NEAR(Balance().getTowerCost(TowerType::arrow, 850) / (20 * std::pow(2.15, 850)), 1, 1e-9);
    // 20 + 40 + 80 buy three levels.
    EXPECT_EQ(Balance().calculateTowerDPSfromCost(140, TowerType::arrow, 1, 1), 12);
    GlobalMetaController::Instance->IncreaseLevel(GlobalMetaType::TowerUpgradeCostReducer, 2);
    // Level 3 costs 20 x 2^3 = 160, and each of the two reducer levels takes off a quarter: 160,
    // 120, 90.
    EXPECT_EQ(Balance().getTowerCost(TowerType::arrow, 3), 90);
}

TEST_F(Formulas, DamageTakesLevelRankCardAndClass) {
    StartRules();
    // An arrow tower does 10 at level 1 and 1 more per level, so 33 at level 24. Level 25 brings
    // the first rank, which multiplies by 1.5: 34 x 1.5 = 51.
    const struct {
        TowerType Type;
        int Level, Card, Class;
        double Damage;
    } cases[] = {{TowerType::arrow, 0, 1, 1, 0},    {TowerType::arrow, 1, 1, 1, 10},
                 {TowerType::arrow, 24, 1, 1, 33},  {TowerType::arrow, 25, 1, 1, 51},
                 {TowerType::cannon, 3, 2, 2, 312}, {TowerType::cannon, 3, 9, 1, 650}};
    for (const auto& c : cases) EXPECT_EQ(Balance().getTowerDamage(c.Type, c.Level, c.Card, c.Class), c.Damage);
    // The slasher's exponent, unlike its factor, goes past the highest card level.
    EXPECT_EQ(Balance().getSlasherDamage(SlasherType::dagger, 10, 5, 2), 11 * 1.5 * 32);
    EXPECT_EQ(Balance().getSlasherMaxHitCount(1), 130);

    // The ranks span 25, 30 and then 35 levels. The upper boundary already belongs to the next
    // rank: level 54 is rank 1 and level 55 is rank 2.
    for (const auto& [level, rank, from, to] : {std::array{24, 0, 0, 25}, {54, 1, 25, 55}, {55, 2, 55, 90}}) {
        int down = 0, up = 0;
        Balance().getNextTowerRankLevelBoundry(level, down, up);
        EXPECT_EQ((std::array{Balance().getTowerRank(level), down, up}), (std::array{rank, from, to})) << level;
    }
}

TEST_F(Formulas, CardAndItemPricesNeverTurnNegative) {
    Tune("item:damageBonus", R"({"price": 100, "priceFactor": 1.5})");
    StartRules();
    EXPECT_EQ(Balance().getCardUpgradeCost(2), 2);
    // Past the end of the price table the last price holds.
    EXPECT_EQ(Balance().getCardUpgradeCost(9), 5);
    EXPECT_EQ(Balance().getCardUpgradeCopperCost(2, RarityType::Common), 10);
    EXPECT_EQ(Balance().getCardUpgradeCopperCost(4, RarityType::Rare), 82);
    EXPECT_EQ(Balance().getCardUpgradeCopperCost(40, RarityType::Rare), MaxInt);
    // 100 x 1.5^2 = 225. At level 60 the same formula gives about 3.7e12, far beyond an int, so
    // the price stops at the largest int.
    EXPECT_EQ(Balance().getItemGemPrice(ItemType::DamageBonus, 2), 225);
    EXPECT_EQ(Balance().getItemGemPrice(ItemType::DamageBonus, 60), MaxInt);
    EXPECT_EQ(Balance().getItemGemPrice(ItemType::Mine, 0), 1);

    // Checked before the two calls below, which do log this error: level 1 is where a card begins
    // and not an upgrade.
    EXPECT_FALSE(Logged("Next level"));
    EXPECT_EQ(Balance().getCardUpgradeCost(1), 5);
    EXPECT_EQ(Balance().getCardUpgradeCopperCost(1, RarityType::Epic), 0);
    EXPECT_TRUE(Logged("ERROR: Next level must be greater than 1"));
}

TEST_F(Formulas, BuildingsPriceTheirLevelsAndTheTimeLeft) {
    Tune("item:goldBag:price", "30");
    StartRules();
    EXPECT_EQ(Balance().getDragonClassUpgradeCost(2), 5);
    EXPECT_EQ(Balance().getGemMinePrice(1), 10);
    EXPECT_EQ(Balance().getGemMinePayment(3), 9);
    EXPECT_EQ(Balance().getItemProductTimerMinutes(0), 101);
    // Ten levels take 50 minutes off, five for each.
    EXPECT_EQ(Balance().getItemProductTimerMinutes(10), 51);
    EXPECT_EQ(Balance().getTimePrice(150, 25), 13);
    // 51 x 15 seconds is a quarter of the 51 minutes at level 10, so a quarter of the price of 30
    // is due: 7.5, rounded up to 8.
    EXPECT_EQ(Balance().getTimePriceItemProduct(51 * 15, 10, ItemType::GoldBag), 8);
    EXPECT_EQ(Balance().getCopperPrice(25), 3);
    // Even nothing costs 1.
    EXPECT_EQ(Balance().getCopperPrice(0), 1);
}

TEST_F(Formulas, UpgradesAreCappedAndCompletedFromTheSave) {
    StartRules();
    // Level 12 is beyond the highest level, and the second record for the same upgrade must not
    // override the first.
    Saved().GlobalMetas = {{GlobalMetaType::EnemyHealthReducer, 12},
                           {GlobalMetaType::EnemyHealthReducer, 1},
                           {GlobalMetaType::ChestEnemyChance, 4}};
    GlobalMetaController& upgrades = *GlobalMetaController::Instance;
    upgrades.Init();
    // 1/1024 is ten halvings, so level 12 was cut to 10.
    EXPECT_EQ(upgrades.GetMultiplier(GlobalMetaType::EnemyHealthReducer, Decreaser), 1. / 1024);
    EXPECT_EQ(upgrades.GetMultiplier(GlobalMetaType::ChestEnemyChance, Decreaser), 2);
    upgrades.IncreaseLevel(GlobalMetaType::GoldGain, 2);
    upgrades.Init();
    // GoldGain was not in the save, yet its two levels outlast a second Init. With the 1 passed on
    // top they give 2^3 = 8.
    EXPECT_EQ(upgrades.GetMultiplier(GlobalMetaType::GoldGain, Increaser, 1), 8);
    EXPECT_FALSE(Logged("Can't"));
    // An unknown upgrade is neutral, so it changes nothing that it is multiplied with.
    EXPECT_EQ(upgrades.GetMultiplier(GlobalMetaType::None, Increaser), 1);
    EXPECT_TRUE(Logged("Can't find global meta: None"));
}

TEST_F(Formulas, AWaveIsGeneratedOnceForBothCaches) {
    StartRules();
    EXPECT_EQ(Balance().getWaveGold(3), 400);
    EXPECT_EQ(Balance().getWaveHPS(3), 80);
    EXPECT_EQ(Balance().getWaveHPS(0), 0);
    EXPECT_TRUE(std::isinf(Balance().getWaveHPS(-3)));
    // Asking for gold has filled the health cache as well, and waves 0 and -3 are answered without
    // generating.
    EXPECT_EQ(waveGenerator::current->totalcount, 1);
}

// The shipped tables hold 5498 waves, so its road ends with the boss of stage 1099.
TEST_F(Formulas, PastTheEndOfTheRoadAWaveReadsAsTheLast) {
    UseShippedDocument();
    StartRules();
    const double gold = Balance().getWaveGold(5495), health = Balance().getWaveHPS(5495);
    // Equal zeros or equal infinities would satisfy the loop below without proving anything.
    ASSERT_GT(gold, 0);
    ASSERT_TRUE(std::isfinite(health));
    // 5496 still lies within the tables but after the last boss at 5 x 1099 = 5495, so it must
    // read as that boss too.
    for (const int wave : {5496, 5499, 5500, 7400, 1'000'000}) {
        EXPECT_EQ(Balance().getWaveGold(wave), gold) << wave;
        EXPECT_EQ(Balance().getWaveHPS(wave), health) << wave;
    }
    EXPECT_FALSE(Logged("overflow"));
}

// With wave:maxLevel at 20 the road ends with wave 20, whose gold is 50 x 2^20 and whose health a second 10 x 2^20.
TEST_F(Formulas, EstimatesStopAtTheEndOfTheRoad) {
    Tune("wave:maxLevel", "20");
    Tune("map:Prestige:passStage", "4");
    Tune("global:minPrestigeStage", "4");
    StartRules();
    const double gold18 = 13'107'200, gold19 = 26'214'400, gold20 = 52'428'800;
    const struct {
        const char* Name;
        int From;
        double Dps, Minutes, Gold;
        // A beaten wave takes a minute. In ten minutes waves 18 and 19 fall once and wave 20 eight
        // times, but only two waves of progress are made. When stuck, a minute pays the share of
        // health dealt: 1e6 / 10,485,760 of gold20 is 5,000,000, three times over.
        int Waves;
    } away[] = {
        {"the last wave falls again and again", 18, 1e9, 10, gold18 + gold19 + 8 * gold20, 2},
        {"stuck at the last boss", 20, 1e6, 3, 15'000'000, 0},
    };
    for (const auto& c : away) {
        // Starting from -1 shows that the call writes both results, even where 0 is expected.
        double gold = -1;
        int waves = -1;
        Balance().calculateOfflineMeta(c.From, c.Minutes, 0, 0, 0, 0, c.Dps, gold, waves);
        EXPECT_EQ(gold, c.Gold) << c.Name;
        EXPECT_EQ(waves, c.Waves) << c.Name;
    }

    const struct {
        const char* Name;
        int From;
        double Dps, Gold;
        int Waves;
    } skips[] = {
        {"up to the last boss, once", 18, 1e9, gold18 + gold19 + gold20, 3},
        {"the last boss", 20, 1e9, gold20, 1},
        {"too weak", 18, 100, 0, 0},
    };
    for (const auto& c : skips) {
        double gold = -1;
        int waves = -1;
        // The results come as waves, then gold, the other way round from calculateOfflineMeta.
        Balance().calculateSkipStage(c.From, 1, 0, c.Dps, waves, gold);
        EXPECT_EQ(gold, c.Gold) << c.Name;
        EXPECT_EQ(waves, c.Waves) << c.Name;
    }
}

TEST_F(Formulas, TheOfflineWalkBeatsGrindsAndThenStandsAtABoss) {
    StartRules();
    const struct {
        const char* Name;
        int From;
        double Dps, Minutes, GoldBoost, AttackBoost, FastForward;
        int Reducer;
        double Gold;
        // At 200 damage a second waves 1 to 3 fall in a minute each for 100 + 200 + 400 = 700.
        // Wave 4 takes two minutes at 800 each and is paid in full once begun, hence 2300 after
        // four minutes. The boss of wave 5 has 320 health a second, so each minute there pays 200
        // / 320 of 1600 = 1000, and seven minutes make 4300.
        int Waves;
    } cases[] = {
        {"no time", 1, 200, 0, 0, 0, 0, 0, 0, 0},
        {"beaten outright", 1, 200, 3, 0, 0, 0, 0, 700, 3},
        {"a begun wave counts", 1, 200, 4, 0, 0, 0, 0, 2300, 4},
        {"two minutes at the boss", 1, 200, 7, 0, 0, 0, 0, 4300, 4},
        {"weakened enemies", 1, 100, 7, 0, 0, 0, 1, 4300, 4},
        {"a boss can fall outright", 5, 700, 1, 0, 0, 0, 0, 1600, 1},
        {"stuck at a boss", 5, 40, 2, 0, 0, 0, 0, 400, 0},
        {"the gold boost runs out", 1, 200, 2, 1, 0, 0, 0, 600, 2},
        {"the attack boost ends the first stretch sooner", 1, 200, 3, 0, 10, 0, 0, 1100, 3},
        {"fast forward", 1, 200, 2, 0, 0, 1, 0, 700, 3},
    };
    for (const auto& c : cases) {
        double gold = -1;
        int waves = -1;
        Balance().calculateOfflineMeta(c.From, c.Minutes, c.GoldBoost, c.AttackBoost, c.FastForward, c.Reducer, c.Dps,
                                       gold, waves);
        EXPECT_EQ(gold, c.Gold) << c.Name;
        EXPECT_EQ(waves, c.Waves) << c.Name;
    }
}

TEST_F(Formulas, APrestigePaysByWaveAndDragon) {
    // The cards are not part of the usual rules scene, so they are added and initialised by hand
    // before an offer is asked for.
    StartRules([] { Scene::Add<CardManager>("Cards"); });
    CardManager::Instance->Init();
    StageController::Instance->Init(6, 5, 5);
    Saves().SetStageData(6, 5, 50);
    EXPECT_EQ(CurrencyManager::GetPrestigeOfferOrbAmount(false), 11);
    EXPECT_EQ(CurrencyManager::GetPrestigeOfferOrbAmount(true), 47);
    EXPECT_EQ(Balance().getPrestigeStartGold(2, 3), 30'000);
    // A negative first argument still leaves some gold to start with.
    EXPECT_EQ(Balance().getPrestigeStartGold(-1, 1), 100);
}

TEST_F(Formulas, TheFirstBalloonCarriesGoldAndTheRestGoByWeight) {
    Tune("flyingReward", R"({"gem": {"rarityIndex": 1}, "copper": {"rarityIndex": 3}})");
    StartRules();
    EXPECT_EQ(Balance().getFlyingRewardType(), CurrencyType::Gold);
    std::map<CurrencyType, int> drawn;
    for (int i = 0; i < 1000; ++i) ++drawn[Balance().getFlyingRewardType()];
    EXPECT_EQ(drawn[CurrencyType::Gold], 0);
    // Weights of 1 and 3 give gems a quarter of 1000 draws. The margin of 50 is more than three
    // standard deviations, which are about 14.
    EXPECT_NEAR(drawn[CurrencyType::Gem], 250, 50);
}

}  // namespace
}  // namespace VarnikTowerDefence
