#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class TowerEntity;
class TowerUnit;

struct TowerInfo {
    TowerType TType = TowerType::arrow;
    int Towerlevel = 0;
};

// Knows every kind of tower, and every tower that stands on the battle land. At most one of a type is built.
class EntityManager : public Component {
public:
    static inline Handle<EntityManager> Instance;

    void Init() {}
    void SetEntitiesStatus(bool isActive) { IsEntitiesActive = isActive; }
    bool HasAnyTower() const { return mHasAnyTower; }
    bool MultipleLevelUpgradeIsAvailable() const;
    bool IsTowerAvailable(TowerType tType) const;
    double GetInitialTowerCost(TowerType tT) const;
    // The real towers, without previews.
    std::vector<TowerUnit*> Towers() const;
    std::vector<TowerInfo> GetCurrentTowerInfos() const;

    // `pos` is the build spot's position.
    void CreateTower(int id, int sessionLevel, Vec3 pos, TowerType tType);
    void CreateFakeTower(int id, int sessionLevel, Vec3 pos, TowerType tType);
    void DeleteTowers();
    void DeleteFakeTowers();
    void NotifyTowerBuild(TowerType tType) { OnTowerBuild.Raise(tType); }
    void NotifyTowerUpgrade(TowerType tType, int sessionLevel) { OnTowerUpgrade.Raise(tType, sessionLevel); }

    double GetTowerLevelOneDamage(TowerType tType, int cardLevel) const;
    // These two use the built tower's level, or 1.
    double GetTowerCurrentDamage(TowerType tType, int cardLevel) const;
    double GetTowerDPS(TowerType tType, int cardLevel) const;
    void UpdateTowerMetas();
    void OnEvolveTowers(TowerType towerType);

    // Every tower shows its level while one is selected.
    void TowerSelected();
    void TowersDeselected();

    void OnCreated() override { Instance = this; }

    std::vector<Handle<TowerEntity>> TowerEntities;
    // No tower aims or fires without it.
    bool IsEntitiesActive = false;
    bool ShowTowerRanges = true;
    bool CanUpgradeMultipleLevel = true;
    // With the new level.
    Event<TowerType, int> OnTowerUpgrade;
    Event<TowerType> OnTowerBuild;

private:
    TowerEntity* FindEntity(TowerType tType) const;
    int CurrentLevel(TowerType tType) const;

    bool mHasAnyTower = false;
};

}  // namespace VarnikTowerDefence
