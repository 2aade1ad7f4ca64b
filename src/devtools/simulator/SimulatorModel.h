// The simulator's picture of a player. Each list builds itself from the balance document.
#pragma once

#include "data/Game.h"
#include "engine/data/Json.h"
#include "progression/quests/QuestItem.h"

namespace VarnikTowerDefence {
class CardInfo;
}

namespace metaMakerClasses {

using namespace VarnikTowerDefence;

// What an attempt to upgrade a card gives.
enum UpgradeResult { Upgraded = 0, ShortOfCopies = 1, ShortOfCopper = -1, NotUpgradeable = -2 };

// The first level whose price reaches the most gold that was ever held. That only rises, so the search goes on from
// where it ended.
struct LevelInReach {
    void Follow(const std::function<double(int)>& costOfLevel);

    int Level = 1;
    std::optional<double> Cost;
};

class metaCard {
public:
    explicit metaCard(const std::string& _type);

    int count() const { return _count; }
    void setCount(int value);
    double startCost() const;
    double damagePerCost() const;
    bool wantsCopies() const;
    int upgrade();

    // 0 while it is locked.
    int level = 0;
    int totalCount = 0;
    TowerType type;
    CardInfo* cInfo;
    TowerClassType classType;
    RarityType rarityType;
    bool onMap = false;
    double calculationFactor, attackRate;

private:
    int _count = 0;
    mutable LevelInReach mReach;
};

struct metaCardList {
    metaCardList();
    metaCard* getCardByTowerType(TowerType type);
    // Unlocks what has copies, and tries the four best cards once.
    void upgrade();
    int getBestCardIndex() const;
    int getLastUnlockedCardIndex() const;
    int getActiveCardCount() const;
    std::vector<CardInfo*> getCardsForChest(RarityType rarity) const;

    std::vector<metaCard> towerList;
    // Of the last pass: above 0 if mostly copies were missing, below if copper was.
    int needIndex = 0;
};

struct metaMakerTower {
    double calculateDamage(int _level) const;
    double damage() const { return calculateDamage(level); }
    int classLevel() const;
    double upgradeCost() const;
    double damagePerCost() const { return (calculateDamage(level + 1) - damage()) / upgradeCost(); }
    TowerType type() const { return card->type; }

    metaCard* card;
    int level = 0;
};

struct metaTowerList {
    bool addTower(metaCard& towerCard);
    std::vector<const metaMakerTower*> getTowersByClassType(TowerClassType classType) const;

    std::vector<metaMakerTower> list;
};

struct metaTowerPoint {
    void unlock();

    double cost = 0;
    bool hasTower = false, locked = true;
};

struct towerPointList {
    towerPointList();
    // Buys what the gold covers first.
    std::vector<metaTowerPoint*> getAvailableSlots();

    std::vector<metaTowerPoint> list;
};

struct metaMap {
    bool unlocked = false;
    int passStage = 0;
};

struct metaMapList {
    metaMapList();
    // One land at most.
    void checkMapPass();

    int currentMapID = -1;
    std::vector<metaMap> mapArray;
};

// A village building.
struct metaObject {
    metaObject(const std::string& key, const Engine::Json& entry);
    double getUpgradeCost() const;
    void upgrade();
    // What a level more would add to the damage, per orb. Its trials of more gold leave the run as they found it.
    double getDPSbonusPerCost();

    MapObjectType type;
    int mapID, startStage;
    float bonus, paymentStart, paymentIncrement;
    int timer, maxLevel, level;
};

struct metaObjectList {
    static constexpr MapObjectType priorityList[] = {MapObjectType::PrestigeDragon, MapObjectType::ChestEnemyChance};

    metaObjectList();
    metaObject* getObjectByType(MapObjectType _type);
    // Throws std::runtime_error if the document has no such building.
    int levelOf(MapObjectType type);
    static bool isUpgradeable(MapObjectType type);
    int getLevelbyTowerClassType(TowerClassType type);
    void upgradeObjects();

    std::vector<metaObject> objectArray;
};

struct metaQuestList {
    metaQuestList();
    QuestItem* getQuestOnStage(int stage);

    std::vector<QuestItem> list;
};

class metaSlasher {
public:
    static constexpr int slashPerSecond = 8;

    explicit metaSlasher(const std::string& key);
    int cardCount() const { return _cardCount; }
    void setCardCount(int value);
    static int classLevel();
    double damage() const { return damageAt(level); }
    double upgradeCost() const;
    double damagePerCost() const { return (damageAt(level + 1) - damage()) / upgradeCost(); }
    double damagePerCostForSelect() const;
    int cardUpgrade();

    SlasherType type;
    CardInfo* cInfo;
    RarityType rarity;
    int level = 1, cardLevel;

private:
    double damageAt(int slasherLevel) const;

    int _cardCount = 0;
    mutable LevelInReach mReach;
};

struct metaSlasherList {
    metaSlasherList();
    metaSlasher* getSlasherByType(SlasherType type);
    metaSlasher* selectSlasherForPrestige();
    void cardUpgrade();

    std::vector<metaSlasher> objectArray;
};

struct metaClassType {
    double upgradeCost() const;
    double levelFactorPerCost() const;

    TowerClassType classType;
    int level = 1;
};

struct metaClassList {
    metaClassType& findClassType(TowerClassType classType) { return list.at(static_cast<int>(classType)); }
    int getLevel(TowerClassType classType) { return findClassType(classType).level; }
    void setLevel(TowerClassType classType, int level) { findClassType(classType).level = level; }

    std::vector<metaClassType> list = {{TowerClassType::Ranger}, {TowerClassType::Support}, {TowerClassType::Heavy}};
};

}  // namespace metaMakerClasses
