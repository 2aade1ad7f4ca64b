#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class metaManager : public Component {
public:
    static inline Handle<metaManager> current;

    int getMapPassStage(MapType) const { return 10; }
};

}  // namespace VarnikTowerDefence
