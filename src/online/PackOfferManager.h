/*
 * Gives callers a place to ask for a pack offer; TryShowOffer has an empty body and shows nothing.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class PackOfferManager : public Component {
public:
    static inline Handle<PackOfferManager> Instance;

    void TryShowOffer() {}
};

}  // namespace VarnikTowerDefence
