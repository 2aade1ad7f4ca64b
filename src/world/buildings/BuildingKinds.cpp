/*
 * Turns a building's type into the component that gives the map object its behaviour, and returns
 * it as a MapObject. The small lambdas fix the arguments that related kinds share, so the switch
 * only pairs each type with its class, upgrade or currency.
 */
#include "world/buildings/BuildingKinds.h"
#include "world/buildings/ItemMapObject.h"
#include "world/buildings/MetaMapObject.h"
#include "world/buildings/MineMapObject.h"
#include "world/buildings/PrestigeMapObject.h"

namespace VarnikTowerDefence {

MapObject* AddBuilding(GameObject& object, MapObjectType type) {
    using enum MapObjectType;
    // Takes auto because the stones' classes come from two enums, TowerClassType and
    // OtherPrestigeClassType.
    const auto stone = [&](auto cardClass) { return object.Add<PrestigeMapObject>(type, cardClass); };
    const auto raises = [&](GlobalMetaType upgrade) {
        return object.Add<MetaMapObject>(type, upgrade, MetaMapObjectInfluceType::Increaser);
    };
    // BossSpeedReducer, for example, becomes a MetaMapObject that carries the upgrade of the same
    // name and the Decreaser influence.
    const auto lowers = [&](GlobalMetaType upgrade) {
        return object.Add<MetaMapObject>(type, upgrade, MetaMapObjectInfluceType::Decreaser);
    };
    switch (type) {
        case PrestigeRanger: return stone(TowerClassType::Ranger);
        case PrestigeSupport: return stone(TowerClassType::Support);
        case PrestigeHeavy: return stone(TowerClassType::Heavy);
        case PrestigeDragon: return stone(OtherPrestigeClassType::Dragon);
        case PrestigeSlasher: return stone(OtherPrestigeClassType::Slasher);
        case GlobalGoldGain: return raises(GlobalMetaType::GoldGain);
        case ChestEnemyChance: return raises(GlobalMetaType::ChestEnemyChance);
        case EnemyHealthReducer: return lowers(GlobalMetaType::EnemyHealthReducer);
        case BossHealthReducer: return lowers(GlobalMetaType::BossHealthReducer);
        case BossSpeedReducer: return lowers(GlobalMetaType::BossSpeedReducer);
        case TowerUpgradeCostReducer: return lowers(GlobalMetaType::TowerUpgradeCostReducer);
        case CopperMine: return object.Add<MineMapObject>(type, CurrencyType::Copper);
        case GemMine: return object.Add<MineMapObject>(type, CurrencyType::Gem);
        case ItemProduct: return object.Add<ItemMapObject>(type);
    }
    // Types without a case end up here, so a new type that needs its own component must get a case
    // above, or it becomes a BonusMapObject without any error.
    return object.Add<BonusMapObject>(type);
}

}  // namespace VarnikTowerDefence
