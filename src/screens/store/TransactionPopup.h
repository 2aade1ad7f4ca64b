#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Covers the screen from the start of a purchase until its result is known, so that nothing else can be tapped.
class TransactionPopup : public Component {
public:
    static inline Handle<TransactionPopup> Instance;

    void Open() { ParentObj->Show(); }
    void Close() { ParentObj->Hide(); }

    void Build() override;
    void OnCreated() override { Instance = this; }

    Handle<GameObject> ParentObj;
};

}  // namespace VarnikTowerDefence
