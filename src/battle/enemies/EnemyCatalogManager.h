#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Enemy;

// Notes which kinds of enemy the player has met, and introduces new ones.
class EnemyCatalogManager : public Component {
public:
    static inline Handle<EnemyCatalogManager> Instance;

    void Init();
    void NewEnemySent(const Enemy* enemy);

    void OnCreated() override { Instance = this; }
};

}  // namespace VarnikTowerDefence
