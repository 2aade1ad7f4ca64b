/*
 * Offers an ad component whose Init is empty and loads nothing.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class adController : public Component {
public:
    static inline Handle<adController> Instance;

    void Init() {}
};

}  // namespace VarnikTowerDefence
