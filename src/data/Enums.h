// The enumerations that the game's folders share. Saves store their numbers and the balance document uses their names,
// so members are never reordered or respelt.
#pragma once

#include "engine/data/EnumNames.h"

namespace VarnikTowerDefence {

// The macro defines a scoped enum, numbered from 0, and also describes its members, so that their
// names can be read at run time. Here Gold is 0 and Copper is 3; a member put between Prestige and
// Gem would take over the 2 that saves hold for Gem, so new ones go last. The names matter beyond
// the balance document: TowerVisualManager builds picture paths from those of MapType. A zero
// value isn't None everywhere: it is Gold here and Mine in ItemType, where None stands last as 18.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, Gold, Prestige, Gem, Copper)
BOOST_DEFINE_ENUM_CLASS(GlobalMetaType, None, GoldGain, BossHealthReducer, EnemyHealthReducer, BossSpeedReducer,
                        ChestEnemyChance, TowerUpgradeCostReducer)
BOOST_DEFINE_ENUM_CLASS(TimedJobType, None, FreeChest, DailyDeal, MineCoppper1, MineGem1, PackOffer, PackSleep,
                        ItemProduct)
BOOST_DEFINE_ENUM_CLASS(StatEventType, ChestOpen, TowerUnlock, Prestige, Session, DailyDeal, Copper, ItemUsed)
BOOST_DEFINE_ENUM_CLASS(GameState, Playing, Paused)
BOOST_DEFINE_ENUM_CLASS(GamePhase, Welcome, FirstBlood, FirstGold, TowerBuild, TowerUpgrade, GameStart)
BOOST_DEFINE_ENUM_CLASS(DamageType, Normal, ZoneTarget, Poison, Cursed, Slash, Detonate)
BOOST_DEFINE_ENUM_CLASS(EnemyClass, Walker, Boss, Chester)
BOOST_DEFINE_ENUM_CLASS(EnemySize, Short, Tall, Grande)
BOOST_DEFINE_ENUM_CLASS(EnemyRace, Goblin, Undead, Robot)
BOOST_DEFINE_ENUM_CLASS(RowPosition, Left, Right, Center)
BOOST_DEFINE_ENUM_CLASS(AttackType, Single, Zone)
BOOST_DEFINE_ENUM_CLASS(DoubleBoostType, Damage, Gold, Speed)
BOOST_DEFINE_ENUM_CLASS(BottomMenuElement, UpgradeByGold, GlobalUpgrade, Store, Village, GlobalItem)
BOOST_DEFINE_ENUM_CLASS(FlyToType, Free, Global, Chest, Quest, Item, Currency)
BOOST_DEFINE_ENUM_CLASS(FlyAnimType, Direct, Scatter)
BOOST_DEFINE_ENUM_CLASS(TutorialType, Welcome, BuildTower1, BuildTower2, BuildTower3, UpgradeTower1, UpgradeTower2,
                        GoldStole1, GoldStole2, Swipe)
BOOST_DEFINE_ENUM_CLASS(InGameNotificationType, Custom, PrestigeTutorial, CardUnlocked, CanSpendPrestige, TowerTab,
                        DragonTab, SlasherTab, ItemTab, StorePage, VillageCall)
BOOST_DEFINE_ENUM_CLASS(CardType, Tower, Dragon, Slasher)
BOOST_DEFINE_ENUM_CLASS(RarityType, Common, UnCommon, Rare, UltraRare, Elite, Epic)
BOOST_DEFINE_ENUM_CLASS(TowerClassType, Ranger, Support, Heavy)
BOOST_DEFINE_ENUM_CLASS(DragonType, green, blue, red)
BOOST_DEFINE_ENUM_CLASS(SlasherType, dagger, poison, merchant, freeze)
BOOST_DEFINE_ENUM_CLASS(CardEventType, Unlock, Upgrade, GiveCard)
BOOST_DEFINE_ENUM_CLASS(TowerType, arrow, ice, cannon, elf, curse, poison, musketeer, teleport, rocket, golden_arrow,
                        golden_ice, golden_cannon, golden_elf, golden_curse, golden_poison, golden_musketeer,
                        golden_teleport, golden_rocket)
BOOST_DEFINE_ENUM_CLASS(ItemType, Mine, Trap, Freeze, SkipStage, FastForward, DamageBonus, AttackSpeed, PrestigePass,
                        GoldBag, GoldBonus, PeriodicDamage, PeriodicGold, FastForwardTier1, FastForwardTier2,
                        FastForwardTier3, AttackSpeedTier1, AttackSpeedTier2, AttackSpeedTier3, None)
BOOST_DEFINE_ENUM_CLASS(ItemDurationType, ClickUse, Periodic, Permanent)
BOOST_DEFINE_ENUM_CLASS(ChestType, Wood, Iron, Gold, InGame, Free, Boss)
BOOST_DEFINE_ENUM_CLASS(ChestContentType, Card, Item, Currency)
BOOST_DEFINE_ENUM_CLASS(MapType, None, Prestige, GreenLand, SnowLand, DesertLand, VolcanoLand, SwampLand, DarkLand)
BOOST_DEFINE_ENUM_CLASS(MapModeType, Undiscovered, Village, BattleGround)
BOOST_DEFINE_ENUM_CLASS(SwitchGoVillageType, LastVillageGround, NewVillageGround, Prestige)
BOOST_DEFINE_ENUM_CLASS(MapObjectType, PrestigeRanger, PrestigeSupport, PrestigeHeavy, PrestigeDragon, PrestigeSlasher,
                        ItemProduct, GlobalGoldGain, EnemyHealthReducer, CopperMine, ChestEnemyChance, BossSpeedReducer,
                        TowerUpgradeCostReducer, BossHealthReducer, GemMine)
BOOST_DEFINE_ENUM_CLASS(GemTierType, None, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6)
BOOST_DEFINE_ENUM_CLASS(PackType, none, starterpack, pack_1, pack_2, pack_3, pack_4, pack_5, pack_6, pack_7, pack_8,
                        pack_9, pack_10, pack_11, pack_12, pack_13, pack_14, pack_15, pack_16, pack_17, pack_18,
                        pack_19, pack_20)
BOOST_DEFINE_ENUM_CLASS(RewardedVideoType, None, OfflineGold, GoldBoost, FlyingPackageGold, FlyingPackageGem,
                        FlyingPackageCopper, RewardedGemInGame, RewardedGemShop)
BOOST_DEFINE_ENUM_CLASS(StoreScrollType, None, PackOffer, FreeChest, BuyGem, BuyCopper)
BOOST_DEFINE_ENUM_CLASS(IngotShopType, CopperTier1, CopperTier2, CopperTier3, CopperTier4)
BOOST_DEFINE_ENUM_CLASS(TransactionType, None, AddGem, SubtractGem, AddCopper, SubtractCopper)
BOOST_DEFINE_ENUM_CLASS(MetaMapObjectInfluceType, Decreaser, Increaser)
BOOST_DEFINE_ENUM_CLASS(StatType, None, BaseDamage, DPS, FireRate, Range, PrestigeBonus, PoisionChance, GoldChance,
                        FreezeChance)

// The plain tower that a golden one is a finer kind of; a plain tower is its own.
constexpr TowerType BaseTowerType(TowerType type) {
    // The subtraction below works because the nine golden towers, 9 to 17, follow the nine plain
    // ones, 0 to 8, in the same order. golden_cannon is 11, and 11 less 9 is 2, cannon. Adding or
    // moving a tower in one half without its twin in the other would pair the wrong kinds. Reading
    // the start from golden_arrow keeps the offset right if the whole golden block shifts.
    constexpr int firstGolden = static_cast<int>(TowerType::golden_arrow);
    // Both ends are tested so that a type added after golden_rocket counts as its own base.
    // Without the upper bound, number 18 would become 9, which is golden_arrow and not a plain
    // tower.
    const bool golden = type >= TowerType::golden_arrow && type <= TowerType::golden_rocket;
    // A scoped enum doesn't turn into a number by itself, hence the casts there and back.
    // golden_rocket goes from 17 to 8, rocket, while elf comes back untouched. The result for any
    // listed tower is plain, so applying the function twice changes nothing more, and callers
    // needn't check first which kind they have.
    return golden ? static_cast<TowerType>(static_cast<int>(type) - firstGolden) : type;
}

}  // namespace VarnikTowerDefence
