#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// TODO: seam
class QuestMenuController : public Component {
public:
    static inline Handle<QuestMenuController> Instance;

    void Close() {}
    void SetUiElementsTopPosition(float) {}
};

}  // namespace VarnikTowerDefence
