#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class GameWorld : public Component {
public:
    static inline Handle<GameWorld> Instance;

    void OnCreated() override { Instance = this; }
    void SendDragonToBattleGround() {}
    void SendDragonToPrestigeMap() {}

    Handle<GameObject> WorldTransitionObject;
};

}  // namespace VarnikTowerDefence
