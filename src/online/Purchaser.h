/*
 * Offers a component whose one operation, Init, has an empty body.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class Purchaser : public Component {
public:
    static inline Handle<Purchaser> Instance;

    void Init() {}
};

}  // namespace VarnikTowerDefence
