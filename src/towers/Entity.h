#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Unit;

// Makes and keeps the units of one kind.
class Entity : public Component {
public:
    virtual void CreateUnit(int /*id*/, int /*sessionLevel*/, Vec3 /*position*/) {}
    virtual void CreateFakeUnit(int /*id*/, int /*sessionLevel*/, Vec3 /*position*/) {}
    virtual void DeleteUnit() {}
    virtual void DeleteFakeUnit() {}
    virtual void RegisterUnit(Unit* /*unit*/) {}

    // The units' display name.
    std::string EntityName;
};

}  // namespace VarnikTowerDefence
