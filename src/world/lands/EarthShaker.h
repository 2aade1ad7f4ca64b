#pragma once

#include <vector>

#include "data/Game.h"

namespace VarnikTowerDefence {

// Makes the terrain tiles under a press bob once, the nearest one most.
class EarthShaker : public Component {
public:
    static constexpr const char* TileTag = "Terrain";

    void OnFrame() override;

private:
    // Wobbles overlap, so a tile's rest position is taken by the first and put back by the last.
    struct MovingTile {
        Handle<GameObject> Tile;
        Vec3 Rest;
        int Wobbles = 0;
    };

    Routine Wobble(std::vector<Handle<GameObject>> nearestFirst);
    std::vector<MovingTile>::iterator FindMoving(const GameObject* tile);

    std::vector<MovingTile> mMoving;
};

}  // namespace VarnikTowerDefence
