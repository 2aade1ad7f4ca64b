/*
 * Gives game code the tuning values of one JSON document. Plain values are looked up by key path
 * at the moment of the call, so they follow a replaced document by themselves. The wave tables,
 * the waves per stage and the last stage are derived copies, which startGame has to renew. The
 * formulas for towers, cards, waves, buildings and rewards are members as well and build on the
 * same lookups.
 */
#pragma once

#include "data/Game.h"
#include "data/balance/BalanceDocument.h"

namespace VarnikTowerDefence {

// Named here just in pointers, references, templates and a return type, for which an incomplete
// type is enough. Code that calls GetQuestMeta needs the full QuestMeta.
class CardInfo;
struct ChestCard;
struct ChestContent;
struct ChestCurrency;
struct ChestItem;
struct QuestMeta;

// Owns the balance document and answers every tuning question. When it starts, it takes the cached document, or
// downloads one, or falls back on the shipped copy; then it starts the game. Nothing may be read before that.
class metaManager : public Component {
public:
    // ReadCache refuses a document older than this. The shipped copy has to pass the same test, or
    // the start throws, so raise its version together with this one.
    static constexpr std::string_view minMetaVersion = "0.4.9";
    // Set as soon as the component is created. That can be long before IsReady turns true, since a
    // download takes many frames.
    static inline Handle<metaManager> current;
    // Shared with BalanceDocument, so that the last stage it works out fits the tables kept here.
    static constexpr int waveArrayLenght = BalanceDocument::WaveTableLength;
    // The Preferences key of the cached text. With another key, installed games would miss their
    // cache and look for a new document at the next start.
    static constexpr const char* CacheKey = "MetaJSON";
    // For a scene without a battle: if anyone listens, the save, cards, waves and stages are set up and this is raised.
    static inline Event<> OnHeadlessGameReady;

    void OnCreated() override { current = this; }
    void OnStarted() override;

    // Obtaining the document.
    void startGame();
    // Chooses the source: the shipped copy if no server is set, a download if there is a network,
    // and the shipped copy again if there is none. It doesn't look at the cache, which is up to
    // OnStarted.
    void getNewMeta();
    // Tells whether the device has a network, not whether the server answers. The error and
    // timeout branches of the download cover that.
    static bool isInternetAvailable();
    // Returns before the game has started, because the routine waits over several frames. Code
    // that needs balance values has to wait for IsReady.
    void downloadMeta();
    // Overwrites the cached text with the shipped one. The next start then finds a cached document
    // and doesn't go to the server.
    void loadOfflineMeta();
    static std::string LoadResourceTextfile(const std::string& path);
    static int parseVersionString(std::string_view text);
    std::string getMetaVersion() const;
    void initMobileDynamicProgramming();
    // Copies the waves per stage and the last stage out of the document. It has to run again
    // whenever mDocument is replaced, or the wave helpers go on with the old numbers.
    void initValues();
    static void ClearMeta();
    // Isn't reset when startGame runs a second time.
    bool IsReady() const { return mIsReady; }

    // Key paths. A missing member gives a null node, 0 or false.
    const Json& meta() const { return mDocument.Root(); }
    // A colon steps one level down, so "tower:range" is the member range of the object tower. The
    // reference belongs to the current document, so don't keep it across another startGame.
    const Json& getMetaNode(std::string_view path) const { return *mDocument.At(path).Node; }
    // One lookup gives a Value that holds the entry in several forms, and this and the next
    // getters pick one. Choosing the form is up to the caller.
    int getIntMeta(std::string_view path) const { return mDocument.At(path).Int; }
    double getDoubleMeta(std::string_view path) const { return mDocument.At(path).Double; }
    float getFloatMeta(std::string_view path) const { return mDocument.At(path).Float; }
    bool getBoolMeta(std::string_view path) const { return mDocument.At(path).Bool; }
    QuestMeta GetQuestMeta() const;
    // A logging aid: prints the first item of each child and passes over children that have no
    // items.
    static void EnemyInside(const Json& node);

    // Plain values.
    int getMaxTowerLevel() const { return getIntMeta("tower:maxLevel"); }
    float getTowerRange() const { return getFloatMeta("tower:range"); }
    // Read from the document on each call. The wave helpers use mWavePerStage instead, the copy
    // made by initValues.
    int getWaveCount() const { return getIntMeta("wave:wavePerStage"); }
    int getMinimumPrestigeStage() const { return getIntMeta("global:minPrestigeStage"); }
    int getDoublePrestigeOfferGemPrice() const { return getIntMeta("global:doublePrestigeOfferGem"); }
    int getDoubleDamageMinutes() const { return getIntMeta("bonus:doubleSpeed:duration"); }
    // Derived from the double damage minutes, which are themselves read from bonus:doubleSpeed. A
    // duration of 10 gives 600 seconds here, and changing that entry moves both getters.
    int getDoubleSpeedSeconds() const { return SaturatingMultiply(getDoubleDamageMinutes(), 60); }
    int getDoubleGoldMinutes() const { return getIntMeta("global:doubleGoldDuration"); }
    int getEarnGemWatchLimitCount() const { return getIntMeta("global:gemVideoWatchLimit"); }
    int getEarnGemWatchResetMinutes() const { return getIntMeta("global:gemVideoTimeResetMinute"); }
    int getFreeChestTimeMinutes() const { return getIntMeta("global:freeChestTimeMinute"); }
    int getFreeChestDailyCap() const { return getIntMeta("global:freeChestDailyCap"); }
    int getDailyDealTimeHours() const { return getIntMeta("global:dailyDealTimeHour"); }
    int getPackOfferTimeHours() const { return getIntMeta("global:packOfferTimeHour"); }
    int getPackOfferSleepTimeHours() const { return getIntMeta("global:packOfferSleepHour"); }
    bool IsSingleChestSystemActived() const { return getBoolMeta("global:activateSingleChestSystem"); }
    int getEnemyLimit() const { return getIntMeta("limit:enemyLimit"); }
    // Read in its int form and then widened for comparison with gold, which is a double. The limit
    // therefore can't lie beyond the range of an int.
    double getGoldLimit() const { return getIntMeta("limit:goldLimit"); }
    int getTowerUpdateLimit() const { return getIntMeta("limit:towerUpdateLimit"); }
    int getGlobalUpgradeStage() const { return getIntMeta("limit:globalUpgradeStage"); }
    int getStoreStage() const { return getIntMeta("limit:storeStage"); }
    int getDoubleBoostStage() const { return getIntMeta("limit:doubleBoostStage"); }
    int getItemStage() const { return getIntMeta("limit:itemStage"); }
    int getPrestigeTutorialStage() const { return getIntMeta("limit:prestigeTutStage"); }
    int getGoldPackAmountAfterPrestige() const { return getIntMeta("limit:goldPackAmountAfterPrestige"); }
    int getStoreChestGemPrice(ChestType type) const;
    int getStoreCopperPrice(IngotShopType tier) const;
    int getStoreCopperAmount(IngotShopType tier) const;
    int getRewardedVideoGemAmount() const { return getIntMeta("store:gem:rewardedVideoGemAmount"); }
    int getRewardedVideoMaxStack() const { return getIntMeta("store:gem:maxStack"); }
    int getDailyCardAmount(RarityType rarity) const;
    int getDailyGemPrice(RarityType rarity) const;
    int getFirstFlyingRewardIntervalMinutes() const { return getIntMeta("flyingReward:firstIntervalMinutes"); }
    int getOtherFlyingRewardsIntervalMinutes() const { return getIntMeta("flyingReward:OtherIntervalMinutes"); }
    int getFlyingRewardFirstStage() const { return getIntMeta("flyingReward:firstStage"); }
    int getFlyingRewardSessionCap() const { return getIntMeta("flyingReward:sessionCap"); }
    double getTowerPointCost(int id) const;

    // Towers. Level 0 prices a new tower, and a built one's level its next upgrade.
    double getTowerCost(TowerType type, int level, int costReducerLevel) const;
    // Uses the current cost reducer level from GlobalMetaController. To price with another level,
    // for example as a preview, call the overload above.
    double getTowerCost(TowerType type, int level) const;
    double getTowerDamage(TowerType type, int towerLevel, int towerCardLevel, int towerClassLevel) const;
    double getTowerCardDamageFactor(TowerType type, int towerCardLevel) const;
    double getTowerClassDamageFactor(int towerClassLevel) const;
    int getTowerRank(int towerLevel) const;
    // Gives the level at which the current rank began and the one that brings the next rank.
    // Progress within the rank is (level - down) / (up - down).
    void getNextTowerRankLevelBoundry(int towerLevel, int& downBoundry, int& upBoundry) const;
    double getTowerAttackRate(TowerType type) const;
    double getTowerCalculationFactor(TowerType type) const;
    double calculateTowerDPSfromCost(double gold, TowerType type, int towerCardLevel, int towerClassLevel) const;
    std::string getTowerDamageIncreaseByPercent(TowerType type, int towerLevel, int towerCardLevel,
                                                int towerClassLevel) const;
    // The growth in percent, so 40 to 50 gives 25 before formatting.
    static std::string getPercentageString(double currentVal, double nextVal);
    double getTowerCardSkillDuration(TowerType type) const;
    double getTowerCardSkillDamageFactor(TowerType type) const;
    float getTowerCardSkillEffectFactor(TowerType type) const;

    // Cards, slashers and dragons.
    double getTowerClassUpgradeCost(int towerClassLevel) const;
    double getDragonClassUpgradeCost(int dragonClassLevel) const;
    double getSlasherClassUpgradeCost(int slasherClassLevel) const;
    // In copies; the same for every card.
    int getCardUpgradeCost(int nextLevel, const CardInfo* card = nullptr) const;
    // The price in copper of reaching nextLevel, not of leaving it, so the first level with a
    // price is 2.
    int getCardUpgradeCopperCost(int nextLevel, RarityType rarity) const;
    double getSlasherDamage(SlasherType type, int slasherLevel, int slasherCardLevel, int slasherClassLevel) const;
    double getSlasherCost(SlasherType type, int level, int costReducerLevel) const;
    double getSlasherCost(SlasherType type, int level) const;
    double getSlasherCardDamageFactor(SlasherType type, int cardLevel) const;
    double getSlasherClassBonusFactor(int slasherClassLevel) const;
    int getSlasherSkillProbability(SlasherType type, int cardLevel) const;
    // Static because the count follows from the level alone, without the document.
    static int getSlasherMaxHitCount(int slasherLevel);
    double getDragonClassBonusFactor(int dragonClassLevel) const;
    double getDragonPrestigeCoeff(DragonType type, int cardLevel) const;

    // Waves and enemies, by total level.
    double calculateWaveHealth(int level) const;
    double calculateEnemyHealth(double baseHealth, int level) const;
    double calculateStealAmount(double currentCoin) const;
    double calculateGoldProfitFromEnemy(double health, int level, double goldBonus) const;
    // The first read of a wave generates it, which reseeds SharedRandom. A wave past the end of the road reads as
    // the last one.
    double getWaveHPS(int waveIndex);
    double getWaveGold(int waveIndex);
    void addWaveToArray(int waveIndex);
    // Counts waves from 1: with 5 waves per stage, waves 5 and 10 are boss waves. The divisor
    // mustn't be 0, and its initial 1 keeps the remainder defined before a document is read.
    bool isBossWave(int waveNumber) const { return waveNumber % mWavePerStage == 0; }
    // The road ends with the last stage whose waves the tables hold and wave:maxLevel still tells apart: its boss
    // doesn't lead past it.
    int getLastStage() const { return mLastStage; }
    // With 20 stages of 5 waves this is 100, which is itself a boss wave.
    int getLastWave() const { return mLastStage * mWavePerStage; }

    // Estimates of waves that aren't played, and prestige.
    double calculateTowerDPS() const;
    void calculateOfflineMeta(int currentLevel, double totalOfflineMinutes, double doubleGoldMinutes,
                              double doubleAttackMinutes, double fastForwardMinutes, int enemyHealthReducerLevel,
                              double& gold, int& wavePass);
    void calculateOfflineMeta(int currentLevel, double totalOfflineMinutes, double doubleGoldMinutes,
                              double doubleAttackMinutes, double fastForwardMinutes, int enemyHealthReducerLevel,
                              double towerDPS, double& gold, int& wavePass);
    void calculateOfflineWavesForNotification(int startWave, int enemyHealthReducerLevel, int& wavePass,
                                              double& timePass);
    void calculateSkipStage(int startWave, double goldBonus, int enemyHealthReducerLevel, int& wavePass, double& gold);
    void calculateSkipStage(int startWave, double goldBonus, int enemyHealthReducerLevel, double towerDPS,
                            int& wavePass, double& gold);
    double getOfflineDoubleGoldFactor(double minutes) const;
    double getOfflineDoubleAttackFactor(double minutes) const;
    double getFastForwardFactor(double minutes) const;
    double calculatePrestigeAmount(int wave) const;
    double getPrestigeStartGold(int mapNumber, double globalGoldFactor) const;
    double getPrestigeStartGold() const;

    // Village buildings.
    double getMapObjectGlobalMetaMultiplier(MapObjectType type, MetaMapObjectInfluceType influence, int level) const;
    double getMapObjectCost(MapObjectType type, int level) const;
    // Also the cap that GlobalMetaController applies to saved levels. Lowering it in the document
    // lowers the upgrades of players who are above it when their save is next read.
    int getMapObjectMaxLevel(MapObjectType type) const;
    int getMapObjectRequiredStage(MapObjectType type) const;
    int getMapPassStage(MapType type) const;
    double getChestEnemyChangeValue(int level) const;
    // The timer doesn't depend on the level, so the argument is ignored.
    int getGemMineTimerMinutes(int /*level*/) const { return getIntMeta("mapObject:GemMine:timer"); }
    int getCopperMineTimerMinutes() const { return getIntMeta("mapObject:CopperMine:timer"); }
    int getItemProductTimerMinutes(int level) const;
    // This and the next five getters go through ProducerCost and ProducerPayment and differ just
    // in the building. A change to either helper reaches both mines and the item production.
    int getGemMinePrice(int level) const { return ProducerCost(MapObjectType::GemMine, level); }
    int getCopperMineCost(int level) const { return ProducerCost(MapObjectType::CopperMine, level); }
    int getItemProductCost(int level) const { return ProducerCost(MapObjectType::ItemProduct, level); }
    int getGemMinePayment(int level) const { return ProducerPayment(MapObjectType::GemMine, level); }
    int getCopperMinePayment(int level) const { return ProducerPayment(MapObjectType::CopperMine, level); }
    int getItemProductionPayment(int level) const { return ProducerPayment(MapObjectType::ItemProduct, level); }
    // Gems to finish now, with that many seconds left.
    int getTimePrice(int second, int copperCount) const;
    int getTimePriceItemProduct(int second, int level, ItemType type) const;

    // Items, copper and the balloon.
    int getItemGemPrice(ItemType type, int level) const;
    double getPermanentItemDamageMultipier(int level) const;
    float getPermanentItemAttackSpeedMultipier(int level) const;
    float getPermanentItemGoldBonusMultipier(int level) const;
    float getPeriodicDamageBonus() const { return getFloatMeta("item:periodicDamage:factor"); }
    float getPeriodicGoldBonus() const { return getFloatMeta("item:periodicGold:factor"); }
    float getGoldBagFactor() const { return getFloatMeta("item:goldBag:factor"); }
    int getMaxWaveToGiveMoreGold() const { return getIntMeta("item:goldBag:maxWaveToGiveMoreGold"); }
    // Shares its name with the overload that takes minutes. Leaving out the argument picks this
    // plain item factor without a warning.
    float getFastForwardFactor() const { return getFloatMeta("item:fastForwardTier1:factor"); }
    // Read from item:fastForward, while the factor above comes from item:fastForwardTier1, so
    // tuning the item can mean editing two entries.
    int getFastForwardDurationSeconds() const { return getIntMeta("item:fastForward:duration"); }
    // Seconds.
    int getItemTimeDuration(ItemType type) const;
    int getCopperPrice(int copperAmount) const;
    CurrencyType getFlyingRewardType() const;
    // Not const because it reads getWaveGold, which may first have to generate the wave.
    double getFlyingGoldReward(int waveLevel, double goldBonus);
    int getFlyingGemReward() const;
    int getFlyingCopperReward() const;
    int getFlyingRewardVideoBonus(CurrencyType currency) const;

    // The chest roll, whose bodies are in progression/chests.
    std::vector<std::shared_ptr<ChestContent>> getChestContents(ChestType cType, int chestNumber, int chestWave,
                                                                double goldBonus);
    std::vector<std::shared_ptr<ChestContent>> generateChestContents(int cardPerTurn, int totalCardCount,
                                                                     double commonPercentage, double unCommonPercentage,
                                                                     double rarePercentage, double ultraRarePercentage,
                                                                     double elitePercentage, double epicPercentage,
                                                                     double goldAmount, int copperAmount, int gemAmount,
                                                                     int itemAmount, bool giveTowerOnly);
    static int fillCardsByRarity(std::vector<ChestCard>& chestCards, int cardAmount, RarityType rarity,
                                 bool giveTowerOnly);
    static std::vector<CardInfo*> getRarityCards(RarityType rarity, bool giveTowerOnly);
    static void fillChestCurrencyGold(std::vector<ChestCurrency>& currencies, double amount);
    static void fillChestCurrencyCopper(std::vector<ChestCurrency>& currencies, int amount);
    static void fillChestCurrencyGem(std::vector<ChestCurrency>& currencies, int amount);
    static void fillChestItem(std::vector<ChestItem>& items, int amount);
    // Neither this nor the boss version looks at the wave level. The two types they return are the
    // ones for which getStoreChestGemPrice gives 0.
    static ChestType getChestTypeFromEnemy(int /*waveLevel*/) { return ChestType::InGame; }
    static ChestType getBossChestType(int /*waveLevel*/) { return ChestType::Boss; }

private:
    // Uses members after its waits, so the component has to outlive the routine.
    Routine DownloadRoutine();
    // Reads the cached text; gives the reason if it can't be used.
    std::string ReadCache();
    void HandOver();
    // Call it after startGame, so that the version sent is that of the document in use. Without an
    // analytics manager it does nothing.
    void ReportVersion() const;

    // For towers and slashers the enum member's name is the document key. Renaming a member cuts
    // it off from its values.
    const BalanceDocument::Value& Of(TowerType type, std::string_view key) const;
    const BalanceDocument::Value& Of(SlasherType type, std::string_view key) const;
    const BalanceDocument::Value& Of(MapObjectType type, std::string_view key) const;
    int LimitCardLevel(int cardLevel) const;
    double AgainstWeakenedEnemies(double damage, int enemyHealthReducerLevel) const;
    int ProducerCost(MapObjectType type, int level) const;
    int ProducerPayment(MapObjectType type, int level) const;
    int DrawFlyingAmount(std::string_view currency) const;

    // ReadCache replaces it before the version and content checks, so it can briefly hold a
    // document that is about to be refused.
    BalanceDocument mDocument;
    // 0 until the wave is first asked for.
    std::vector<double> mWaveHpsArray, mWaveGoldArray;
    // Derived by initValues.
    int mWavePerStage = 1, mLastStage = 1;
    // mUsesShippedCopy isn't cleared once set: from then on a fault in the document throws instead
    // of loading the shipped copy again.
    bool mIsReady = false, mUsesShippedCopy = false;
};

}  // namespace VarnikTowerDefence
