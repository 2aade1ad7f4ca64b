#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class MapObjectUIManager : public Component {
public:
    static inline Handle<MapObjectUIManager> Instance;

    bool IsActive_MapObjectUI() const { return false; }
};

}  // namespace VarnikTowerDefence
