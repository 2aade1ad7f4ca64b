#pragma once

#include "data/Game.h"
#include "devtools/simulator/CsvLog.h"
#include "devtools/simulator/SimulatorModel.h"

namespace VarnikTowerDefence {

struct waveMeta;

// Plays the whole game by the numbers: ten minutes at a time with two hours between, buying greedily, and making a
// prestige when progress stalls. No battle is fought: a wave's health a second is set against the towers' damage.
class metaMaker : public Component {
public:
    static inline Handle<metaMaker> current;
    static constexpr double enemyWalkTimeCoefficient = 100, averageEnemyPerWave = 10, enemyStealPercentage = 0.1,
                            averageEnemySpeed = 5;
    // Minutes.
    static constexpr double sessionTimeTreshold = 10, returnTime = 120, overnightReturnTime = 600;
    static constexpr int overnightTreshold = 6, maxPrestigeCount = 500, maxSessionCount = 5000;
    // The start and the prestiges that a run needs for a fitness: the gains of fewer say nothing of the balance.
    static constexpr std::size_t fewestFitEntries = 11;

    // The simulator, and what it needs of the game. A run starts once the balance document is read.
    static void BuildScene();

    void Init() { startMetaGame(); }
    // The run then plays a session a frame.
    void startMetaGame();
    // A whole run at once, with no rows, file or log lines.
    double playFitGame();
    void reset();
    void initValues();
    void makePrestige();
    void startNewSession();
    void scheduleNewSession() { nextSession = true; }
    void playNextWave();
    void goOffline();
    void endMetaGame();

    void runWaveStartChecks();
    void checkQuestList();
    void checkFlyingReward();
    void checkTowerPoints();
    void checkIngameUpgrades();
    void checkFreeChest();
    void checkCardList() { metaCards->upgrade(); }
    void checkMapPass() { mapList->checkMapPass(); }
    void runPrestigeStartChecks() { checkMapPass(); }
    void checkMapObjectUpgrades() { objectList->upgradeObjects(); }
    void openChest(ChestType cType, const std::string& description, int wave);
    metaMakerClasses::metaCard* findTowerToAdd();
    double calculateTotalDPS() const;

    // A rise is multiplied by the gold-gain building.
    double currentCoin() const { return _currentCoin; }
    void setCurrentCoin(double value);
    void restoreCoin(double value) { _currentCoin = value; }
    double currentCopper() const { return _currentCopper; }
    void setCurrentCopper(double value);
    int currentLevel() const { return _currentLevel; }
    void setCurrentLevel(int value);
    // A rise is spent on buildings at once.
    double prestigeOrb() const { return _prestigeOrb; }
    void setPrestigeOrb(double value);
    int currentStage() const;

    // Writes nothing in fit mode. docs/balance.md lists the cells.
    void logState(const std::string& description);
    void logFitState();
    double calculateFit();
    static double SampleStandardDeviation(const std::vector<double>& numberSet);
    // Writes a table of each wave's enemies in place of the run's.
    void startEmenyAnalytics();
    static int getEnemyIDfromIndex(int index);

    void OnCreated() override;
    void OnFrame() override;

    bool fitGame = false, active = false, csvSaved = false;
    // The run couldn't go on, or its file couldn't be written.
    bool failed = false;
    std::vector<double> fitList;
    // These exist from the first reset on.
    std::optional<metaMakerClasses::towerPointList> towerPoints;
    std::optional<metaMakerClasses::metaCardList> metaCards;
    metaMakerClasses::metaTowerList towers;
    std::optional<metaMakerClasses::metaQuestList> questList;
    std::optional<metaMakerClasses::metaMapList> mapList;
    std::optional<metaMakerClasses::metaObjectList> objectList;
    std::optional<metaMakerClasses::metaSlasherList> slasherList;
    metaMakerClasses::metaSlasher* currentSlasher = nullptr;
    CsvLog csvOut{0, 0};

    double gem = 0, day = 0, totalDPS = 0, maxCoin = 0, cumulativeGoldonPrestige = 0, copperSpend = 0, mean = 0,
           stdDev = 0;
    // Simulated seconds.
    double totalTime = 0, sessionTime = 0, freeChestCounter = 0;
    // Copies of tower cards gained, by rarity.
    std::array<int, 6> cardNumbers{};
    int lastBossWave = 0, dailyFreeChestCount = 0, maxLevelReached = 0, chestNumber = 0, prestigeNumber = -1,
        stuckPrestigeCount = 0;
    int oldPrestigeStartLevel = 0, lastPrestigeEndLevel = 0, currentSessionNumber = 0, sessionNumber = 0,
        oldSessionStartLevel = 0;
    // Prestiges that began the game again for orbs. A stalled run ends in a call of makePrestige that makes none.
    int prestigesMade = 0;
    bool firstOrbMapChecked = false, nextSession = false, playNextWaveFlag = false;
    double startTime = 0;

    double maxWaveTime = 0, startGold = 0;
    int freeChestTimeMinute = 0, freeChestDailyCap = 0, wavePerStage = 1, maxLevel = 0, maxTowerLevel = 0;
    bool upgradeableSlasher = false;

private:
    void addCoin(double gold) { setCurrentCoin(_currentCoin + gold); }
    double goldGain();
    double healthPerSecond(const waveMeta& wave);
    bool hasStalledForGood();
    void startOver();
    // The seconds that it takes, or nothing if it can't be won.
    std::optional<double> settleWave(double health, double gold);
    void logSlasherAndTowers();
    void logCards();

    double _currentCoin = 0, _currentCopper = 0, _prestigeOrb = 0;
    int _currentLevel = 0;
};

}  // namespace VarnikTowerDefence
