#pragma once

#include "towers/Entity.h"

namespace VarnikTowerDefence {

class TowerUnit;

// The towers of one type: the one that is built, and the previews that stand on a land just conquered.
class TowerEntity : public Entity {
public:
    void CreateUnit(int id, int sessionLevel, Vec3 position) override;
    void CreateFakeUnit(int id, int sessionLevel, Vec3 position) override;
    void DeleteUnit() override;
    void DeleteFakeUnit() override;
    void UpdateTowerMetas();
    // Replaces the towers with the look of their card's new level.
    void EvolveTowers();

    TowerType EntityTowerType = TowerType::arrow;
    bool IsTowerBuilt = false;
    // One for each card level from 1; the last serves all higher levels.
    std::vector<Template> TowerUnitTemplates;
    std::vector<Handle<TowerUnit>> TowerUnits, FakeTowerUnits;

private:
    TowerUnit* Instantiate();
};

}  // namespace VarnikTowerDefence
