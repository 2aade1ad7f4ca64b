#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Puts an item on the field where a drag of its icon has ended. No screen starts such a drag yet.
class DragItem : public Component {
public:
    void Init(ItemType kind, Template fieldItem, Sprite icon, std::function<void()> onItemConsumed);
    void UseItem(Vec2 worldPosition);

    float ScaleAmount = 0.5f;

private:
    ItemType mKind = ItemType::None;
    Template mFieldItem;
    Sprite mIcon;
    std::function<void()> mOnItemConsumed;
};

}  // namespace VarnikTowerDefence
