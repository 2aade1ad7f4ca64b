#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class TransactionPopup : public Component {
public:
    static inline Handle<TransactionPopup> Instance;

    void Open() {}
    void Close() {}
};

}  // namespace VarnikTowerDefence
