#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Marks the scene as one that has buildings; the lands own them.
class MapObjectManager : public Component {
public:
    static inline Handle<MapObjectManager> Instance;

    void OnCreated() override {
        if (Instance) return Log::Error("Already Have an Map Object Manager");
        Instance = this;
    }
};

}  // namespace VarnikTowerDefence
