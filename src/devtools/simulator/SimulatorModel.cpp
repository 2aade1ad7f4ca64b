/*
 * Models the economy of the simulated game: cards, towers, slots, maps, buildings, quests and
 * slashers, and the automatic choice of what to buy next. The records keep their own levels and
 * counts, while coins, copper, orbs and the stage belong to metaMaker::current, and prices and
 * damage come from metaManager::current. Both have to be set before the records are used. A
 * purchase tests the purse, pays and raises a level. Rival purchases are mostly ranked by damage
 * per cost, at the level that the fullest purse so far puts in reach.
 */
#include "devtools/simulator/SimulatorModel.h"

#include "data/balance/GlobalMetaController.h"
#include "data/balance/metaManager.h"
#include "devtools/simulator/metaMaker.h"
#include "progression/cards/CardManager.h"

namespace metaMakerClasses {
namespace {

using enum MapObjectType;

constexpr std::size_t CardsTriedInAPass = 4;

metaMaker& Game() {
    return *metaMaker::current;
}
metaManager& Meta() {
    return *metaManager::current;
}
// The level held by GlobalMetaController, which can differ from that of the simulated building.
// Cards and slashers are priced with this one, and placed towers with the building's.
int SavedReducerLevel() {
    return GlobalMetaController::Instance->GetLevel(GlobalMetaType::TowerUpgradeCostReducer);
}

template <class Enum>
Enum Named(const std::string& key) {
    // metaCardList tests its keys beforehand; an unknown building or slasher ends up in the
    // exception.
    const auto value = EnumNamed<Enum>(key);
    if (!value) throw std::runtime_error("metaMaker: the balance document names an unknown kind, " + key);
    return *value;
}

template <class Record, class Kind>
Record* FindKind(std::vector<Record>& records, Kind kind) {
    // The result points into the vector and holds only until that grows.
    const auto found = std::ranges::find(records, kind, &Record::type);
    return found == records.end() ? nullptr : &*found;
}

// Takes the copies off `copies` and the copper off the purse.
int UpgradeCard(int& level, int& copies, RarityType rarity) {
    // Level 0 is a locked card, so only levels from 1 to one below the maximum can rise.
    if (level <= 0 || level >= Meta().getIntMeta("cardMeta:MaxCardLevel")) return NotUpgradeable;
    // Both prices are looked up by the level to be reached, not the present one.
    const int need = Meta().getCardUpgradeCost(level + 1), price = Meta().getCardUpgradeCopperCost(level + 1, rarity);
    // Tested before the copper, so a card that lacks both reports ShortOfCopies.
    if (copies < need) return ShortOfCopies;
    if (Game().currentCopper() < price) return ShortOfCopper;
    ++level;
    copies -= need;
    Game().setCurrentCopper(Game().currentCopper() - price);
    return Upgraded;
}

double Rising(MapObjectType type, int level) {
    return Meta().getMapObjectGlobalMetaMultiplier(type, MetaMapObjectInfluceType::Increaser, level);
}
double Falling(MapObjectType type, int level) {
    return Meta().getMapObjectGlobalMetaMultiplier(type, MetaMapObjectInfluceType::Decreaser, level);
}

// The damage that the towers would reach with that much gold. It is only a thought: the run is left as it was.
double DamageWithGold(double gold) {
    metaMaker& game = Game();
    // Everything that the trial spends or raises is saved by hand before it and put back after it.
    // If checkIngameUpgrades comes to change anything more, that has to be saved here too.
    const auto towers = game.towers.list;
    const int slasherLevel = game.currentSlasher ? game.currentSlasher->level : 0;
    const double held = game.currentCoin(), most = game.maxCoin, gained = game.cumulativeGoldonPrestige,
                 dps = game.totalDPS;
    game.setCurrentCoin(gold);
    game.checkIngameUpgrades();
    const double damage = game.calculateTotalDPS();
    game.restoreCoin(held);
    game.maxCoin = most;
    game.cumulativeGoldonPrestige = gained;
    game.totalDPS = dps;
    game.towers.list = towers;
    if (game.currentSlasher) game.currentSlasher->level = slasherLevel;
    return damage;
}

bool IsEligible(const metaObject& building) {
    // The cost comes last, so no price is looked up for a building that is already at maxLevel.
    return metaObjectList::isUpgradeable(building.type) && Game().currentStage() >= building.startStage &&
           building.level < building.maxLevel && Game().prestigeOrb() >= building.getUpgradeCost();
}

}  // namespace

// Moves Level up while the price is below the fullest purse so far, and leaves Cost at the price
// that stopped it. With prices 10, 20 and 40 for levels 0, 1 and 2, a maxCoin of 30 and Level at
// 1, it ends at Level 3 and Cost 40. Both are kept between calls, so the next call carries on from
// there and Level doesn't fall.
void LevelInReach::Follow(const std::function<double(int)>& costOfLevel) {
    if (!Cost) Cost = costOfLevel(0);
    while (Level < Game().maxTowerLevel && *Cost < Game().maxCoin) Cost = costOfLevel(Level++);
}

// The later members read `type`, and rarityType reads cInfo. Members are initialised in the order
// of their declaration, so the class has to declare them in this order. CardManager needs a card
// for each tower, as cInfo is dereferenced at once.
metaCard::metaCard(const std::string& _type)
    : type(Named<TowerType>(_type)),
      cInfo(CardManager::Instance->GetTowerCardInfo(type)),
      classType(CardManager::Instance->GetTowerClassFromTowerType(type)),
      rarityType(cInfo->BaseCard->Rarity),
      calculationFactor(Meta().getTowerCalculationFactor(type)),
      attackRate(Meta().getTowerAttackRate(type)) {}

void metaCard::setCount(int value) {
    // Only gains reach the totals: going from 3 to 5 adds 2 to both, and going back to 1 takes
    // nothing off. Upgrades spend from _count directly.
    if (value > _count) {
        totalCount += value - _count;
        Game().cardNumbers.at(static_cast<int>(rarityType)) += value - _count;
    }
    _count = value;
}

double metaCard::startCost() const {
    return Meta().getTowerCost(type, 0, SavedReducerLevel());
}

double metaCard::damagePerCost() const {
    // Has to come first, as it fills the Cost that is divided by below. It moves mReach on
    // although this method is const.
    mReach.Follow([this](int towerLevel) { return Meta().getTowerCost(type, towerLevel, SavedReducerLevel()); });
    const int classLevel = Game().objectList->getLevelbyTowerClassType(classType);
    return Meta().getTowerDamage(type, mReach.Level, level, classLevel) * calculationFactor * attackRate / *mReach.Cost;
}

bool metaCard::wantsCopies() const {
    // Copies already spent on upgrades still count towards the maximum.
    return level > 0 && totalCount < cInfo->MaxCardCount;
}

int metaCard::upgrade() {
    // The first copy unlocks the card without being used up, and the same call then tries for
    // level 2.
    if (_count > 0 && level <= 0) level = 1;
    return UpgradeCard(level, _count, rarityType);
}

metaCardList::metaCardList() {
    // Keys that name no tower are skipped here, and don't throw.
    for (const std::string& key : Meta().getMetaNode("tower").Keys())
        if (EnumNamed<TowerType>(key)) towerList.emplace_back(key);
}

metaCard* metaCardList::getCardByTowerType(TowerType type) {
    return FindKind(towerList, type);
}

void metaCardList::upgrade() {
    needIndex = 0;
    std::vector<std::pair<double, metaCard*>> unlocked;
    // Locked cards get their try at once, outside the limit on tries, and join the ranking from
    // the next pass on.
    for (metaCard& card : towerList) {
        if (card.level > 0)
            unlocked.emplace_back(card.damagePerCost(), &card);
        else
            card.upgrade();
    }
    // The second clause puts a worth that is no number last. Without it such a worth would tie
    // with every other, and the sort would have no consistent order to work by.
    std::ranges::stable_sort(unlocked, [](const auto& a, const auto& b) {
        return a.first > b.first || (!std::isnan(a.first) && std::isnan(b.first));
    });
    unlocked.resize(std::min(unlocked.size(), CardsTriedInAPass));
    for (const auto& [worth, card] : unlocked) {
        const int result = card->upgrade();
        if (result == Upgraded) Game().logState("cu_tower");
        // needIndex sums the results of this pass, with NotUpgradeable kept out.
        if (result != NotUpgradeable) needIndex += result;
    }
}

int metaCardList::getBestCardIndex() const {
    // Card 0 is the fallback, even if it is locked. Ties keep the earlier card.
    int best = 0;
    for (int index = 0; index < std::ssize(towerList); ++index)
        if (towerList[index].level > 0 && towerList[index].damagePerCost() > towerList[best].damagePerCost())
            best = index;
    return best;
}

int metaCardList::getLastUnlockedCardIndex() const {
    // Last by its place in the list, not by the time of unlocking. With nothing unlocked, or an
    // empty list, the result is 0.
    int index = static_cast<int>(towerList.size()) - 1;
    while (index > 0 && towerList[index].level <= 0) --index;
    return std::max(index, 0);
}

int metaCardList::getActiveCardCount() const {
    // Counts the cards that can still take copies, so an unlocked card that has had its fill is
    // not among them.
    return static_cast<int>(std::ranges::count_if(towerList, &metaCard::wantsCopies));
}

std::vector<CardInfo*> metaCardList::getCardsForChest(RarityType rarity) const {
    std::vector<CardInfo*> cards;
    for (const metaCard& card : towerList)
        if (card.rarityType == rarity && card.wantsCopies()) cards.push_back(card.cInfo);
    for (const metaSlasher& slasher : Game().slasherList->objectArray)
        if (slasher.rarity == rarity && slasher.cardLevel > 0 && slasher.cardCount() < slasher.cInfo->MaxCardCount)
            cards.push_back(slasher.cInfo);
    return cards;
}

double metaMakerTower::calculateDamage(int _level) const {
    return Meta().getTowerDamage(type(), _level, card->level, classLevel()) * card->calculationFactor *
           card->attackRate;
}

int metaMakerTower::classLevel() const {
    return Game().objectList->getLevelbyTowerClassType(card->classType);
}

double metaMakerTower::upgradeCost() const {
    return Meta().getTowerCost(type(), level, Game().objectList->levelOf(TowerUpgradeCostReducer));
}

bool metaTowerList::addTower(metaCard& towerCard) {
    // A temporary tower gives the price, so nothing joins the list before it is paid.
    const double cost = metaMakerTower{&towerCard}.upgradeCost();
    // Written as a negated comparison, so that a cost that is no number is refused too.
    if (!(Game().currentCoin() >= cost)) return false;
    Game().setCurrentCoin(Game().currentCoin() - cost);
    list.push_back({&towerCard, 1});
    return true;
}

std::vector<const metaMakerTower*> metaTowerList::getTowersByClassType(TowerClassType classType) const {
    // The pointers lead into `list`, so they hold only until a tower is added.
    std::vector<const metaMakerTower*> towers;
    for (const metaMakerTower& tower : list)
        if (tower.card->classType == classType) towers.push_back(&tower);
    return towers;
}

void metaTowerPoint::unlock() {
    if (!locked || cost > Game().currentCoin()) return;
    Game().setCurrentCoin(Game().currentCoin() - cost);
    locked = false;
}

towerPointList::towerPointList() {
    // An entry that isn't a number becomes a slot that costs nothing.
    for (const Json& cost : Meta().getMetaNode("towerPointCost").Items()) list.push_back({cost.AsDouble().value_or(0)});
}

std::vector<metaTowerPoint*> towerPointList::getAvailableSlots() {
    std::vector<metaTowerPoint*> slots;
    for (metaTowerPoint& point : list) {
        // Asking for slots also buys them, in the order of the list. With 100 coins and costs of
        // 60, 50 and 30, the first leaves 40, the second stays locked and the third is bought.
        point.unlock();
        if (!point.locked && !point.hasTower) slots.push_back(&point);
    }
    return slots;
}

metaMapList::metaMapList() {
    for (const Json& land : Meta().getMetaNode("map").Items())
        mapArray.push_back({false, land["passStage"].AsInt().value_or(0)});
}

void metaMapList::checkMapPass() {
    // Opens at most one map a call, however far the stage has moved on.
    if (currentMapID + 1 < std::ssize(mapArray) && Game().currentStage() >= mapArray[currentMapID + 1].passStage)
        mapArray[++currentMapID].unlocked = true;
}

// Missing numbers become 0, and a building with a maxLevel of 0 is never eligible. The kinds up to
// PrestigeSlasher start at level 1, so the order of the enum matters here and in getUpgradeCost.
metaObject::metaObject(const std::string& key, const Json& entry)
    : type(Named<MapObjectType>(key)),
      mapID(entry["mapId"].AsInt().value_or(0)),
      startStage(entry["stage"].AsInt().value_or(0)),
      bonus(entry["bonus"].AsFloat().value_or(0)),
      paymentStart(entry["paymentStart"].AsFloat().value_or(0)),
      paymentIncrement(entry["paymentIncrement"].AsFloat().value_or(0)),
      timer(entry["timer"].AsInt().value_or(0)),
      maxLevel(entry["maxLevel"].AsInt().value_or(0)),
      level(type <= PrestigeSlasher ? 1 : 0) {}

double metaObject::getUpgradeCost() const {
    return type <= PrestigeHeavy ? Meta().getTowerClassUpgradeCost(level) : Meta().getMapObjectCost(type, level);
}

void metaObject::upgrade() {
    // Read before the level rises, since the price depends on it.
    const double cost = getUpgradeCost();
    if (!(Game().prestigeOrb() >= cost)) return;
    ++level;
    Game().setPrestigeOrb(Game().prestigeOrb() - cost);
    Game().logState("mou_" + NameOf(type));
}

double metaObject::getDPSbonusPerCost() {
    metaMaker& game = Game();
    const double cost = getUpgradeCost(), base = game.calculateTotalDPS();
    const auto worthOfMoreGold = [&](double factor) {
        const double gold = game.currentCoin();
        // The purse to try: with 100 coins held, cumulativeGoldonPrestige at 1000, a factor of 1.1
        // and Rising at 2, it is 100 + (1100 - 100) / 2 = 600.
        return (DamageWithGold(gold + (factor * game.cumulativeGoldonPrestige - gold) / Rising(GlobalGoldGain, level)) -
                base) /
               cost;
    };
    switch (type) {
        case PrestigeRanger:
        case PrestigeSupport:
        case PrestigeHeavy:
        case PrestigeSlasher: {
            // The damage formulas look the level up through objectList, so the building itself is
            // raised for one measurement and has to be put back before returning.
            ++level;
            const double raised = game.calculateTotalDPS();
            --level;
            return (raised - base) / cost;
        }
        case GlobalGoldGain: return worthOfMoreGold(Rising(type, level + 1) / Rising(type, level));
        // Cheaper towers are weighed as more gold: a multiplier that falls from 0.8 to 0.4 counts
        // as a factor of 2.
        case TowerUpgradeCostReducer: return worthOfMoreGold(Falling(type, level) / Falling(type, level + 1));
        case EnemyHealthReducer: return base * Falling(type, level) / Falling(type, level + 1) / cost;
        // The remaining kinds have no measured effect on damage. upgradeObjects can still pick one
        // if no other building beats it.
        default: return 0;
    }
}

metaObjectList::metaObjectList() {
    const Json& buildings = Meta().getMetaNode("mapObject");
    for (const std::string& key : buildings.Keys()) objectArray.emplace_back(key, buildings[key]);
}

metaObject* metaObjectList::getObjectByType(MapObjectType _type) {
    return FindKind(objectArray, _type);
}

int metaObjectList::levelOf(MapObjectType type) {
    const metaObject* building = getObjectByType(type);
    // Unlike getObjectByType, which leaves a missing building to its caller.
    if (!building) throw std::runtime_error("metaMaker: the balance document has no building " + NameOf(type));
    return building->level;
}

bool metaObjectList::isUpgradeable(MapObjectType type) {
    if (type == PrestigeSlasher) return Game().upgradeableSlasher;
    return type <= PrestigeHeavy || type == GlobalGoldGain || type == EnemyHealthReducer || type == ChestEnemyChance ||
           type == TowerUpgradeCostReducer;
}

// The three stones are numbered as their classes are.
int metaObjectList::getLevelbyTowerClassType(TowerClassType type) {
    // A class that has no stone counts as level 1.
    return IsMember(type) ? levelOf(static_cast<MapObjectType>(type)) : 1;
}

void metaObjectList::upgradeObjects() {
    const auto choose = [this]() -> metaObject* {
        // These kinds are bought in their listed order as soon as they can be paid, before any
        // bonus is compared.
        for (const MapObjectType type : priorityList)
            if (metaObject* building = getObjectByType(type); building && IsEligible(*building)) return building;
        metaObject* choice = nullptr;
        for (metaObject& building : objectArray) {
            if (!IsEligible(building)) continue;
            const double toBeat = choice ? choice->getDPSbonusPerCost() : 0;
            // The first eligible building is taken unmeasured, so one with no bonus can be bought
            // too. Ties keep the earlier one.
            if (!choice || building.getDPSbonusPerCost() > toBeat) choice = &building;
        }
        return choice;
    };
    while (metaObject* choice = choose()) choice->upgrade();
}

metaQuestList::metaQuestList() : list(Meta().GetQuestMeta().QuestItems) {}

QuestItem* metaQuestList::getQuestOnStage(int stage) {
    // Takes the first match in list order. At stage 10 an unclaimed quest of stage 3 still
    // qualifies, so it comes back until it is claimed.
    const auto found = std::ranges::find_if(
        list, [stage](const QuestItem& quest) { return !quest.claimed && quest.QuestStage <= stage; });
    return found == list.end() ? nullptr : &*found;
}

// The dagger starts unlocked; the others wait for their first copy in setCardCount.
metaSlasher::metaSlasher(const std::string& key)
    : type(Named<SlasherType>(key)),
      cInfo(CardManager::Instance->GetSlasherCardInfo(type)),
      rarity(cInfo->BaseCard->Rarity),
      cardLevel(type == SlasherType::dagger ? 1 : 0) {}

void metaSlasher::setCardCount(int value) {
    _cardCount = value;
    // Unlocks at once, whereas a tower's card waits for its next upgrade(). The copy isn't used
    // up.
    if (value > 0 && cardLevel == 0) cardLevel = 1;
}

int metaSlasher::classLevel() {
    return Game().objectList->levelOf(PrestigeSlasher);
}
double metaSlasher::damageAt(int slasherLevel) const {
    return Meta().getSlasherDamage(type, slasherLevel, cardLevel, classLevel()) * slashPerSecond;
}
double metaSlasher::upgradeCost() const {
    return Meta().getSlasherCost(type, level, SavedReducerLevel());
}
int metaSlasher::cardUpgrade() {
    return UpgradeCard(cardLevel, _cardCount, rarity);
}

double metaSlasher::damagePerCostForSelect() const {
    mReach.Follow([this](int slasherLevel) { return Meta().getSlasherCost(type, slasherLevel, SavedReducerLevel()); });
    return damageAt(mReach.Level) / *mReach.Cost;
}

metaSlasherList::metaSlasherList() {
    for (const std::string& key : Meta().getMetaNode("slasherCard").Keys()) objectArray.emplace_back(key);
    // selectSlasherForPrestige relies on there being a first element.
    if (objectArray.empty()) throw std::runtime_error("metaMaker: the balance document has no slasher");
}

metaSlasher* metaSlasherList::getSlasherByType(SlasherType type) {
    return FindKind(objectArray, type);
}

metaSlasher* metaSlasherList::selectSlasherForPrestige() {
    // The first slasher is the fallback, locked or not; the others need a card level above 0 and a
    // strictly better ratio.
    metaSlasher* choice = &objectArray.front();
    for (metaSlasher& slasher : objectArray)
        if (slasher.cardLevel > 0 && slasher.damagePerCostForSelect() > choice->damagePerCostForSelect())
            choice = &slasher;
    return choice;
}

void metaSlasherList::cardUpgrade() {
    if (!Game().upgradeableSlasher) return;
    // Runs from last to first, so the later slashers have first claim on the copper that all cards
    // share.
    for (auto slasher = objectArray.rbegin(); slasher != objectArray.rend(); ++slasher)
        if (slasher->cardUpgrade() == Upgraded) Game().logState("cu_slasher");
}

double metaClassType::upgradeCost() const {
    return Meta().getTowerClassUpgradeCost(level);
}

double metaClassType::levelFactorPerCost() const {
    // What one more level adds to the damage factor, per orb: a rise from 1.5 to 1.8 at a price of
    // 10 gives 0.03.
    return (Meta().getTowerClassDamageFactor(level + 1) - Meta().getTowerClassDamageFactor(level)) / upgradeCost();
}

}  // namespace metaMakerClasses
