#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

struct Dragon {
    DragonType _DragonType = DragonType::green;
    Handle<GameObject> DragonObject;
    // Has the bool "prestige".
    Handle<Animator> DragonAnimator;
    // Where the prestige's orbs fly to.
    Handle<GameObject> OrdDropTransform;
};

// The dragon that waits beside the battle and ends a run with its fire, and the clouds that cover a conquest.
class GameWorld : public Component {
public:
    static inline Handle<GameWorld> Instance;

    void InitDragon();
    void SetCurrentDragon(DragonType dragonType);
    void Land();
    void SendDragonToBattleGround();
    // The dragon stays with the battle.
    void SendDragonToPrestigeMap() {}
    GameObject* GetDragonTransform() const;
    void Dracarys();
    void KillSpawner();

    void Build() override;
    void OnCreated() override;

    // Plays whenever it is shown.
    Handle<GameObject> WorldTransitionObject;
    bool IsDragonLanded = false;
    std::vector<Dragon> Dragons;
    const Dragon* CurrentDragon = nullptr;
};

}  // namespace VarnikTowerDefence
