/*
 * Creates the field object for an item at a given point, and reports the item as consumed only
 * once the object has proved to be an InGameItem.
 */
#include "screens/items/DragItem.h"

#include "towers/items/InGameItem.h"

namespace VarnikTowerDefence {

void DragItem::Init(ItemType kind, Template fieldItem, Sprite icon, std::function<void()> onItemConsumed) {
    mKind = kind;
    mFieldItem = std::move(fieldItem);
    mIcon = icon;
    mOnItemConsumed = std::move(onItemConsumed);
}

void DragItem::UseItem(Vec2 worldPosition) {
    GameObject* object = mFieldItem.Instantiate();
    object->MoveTo(worldPosition);
    object->LocalAngle = 0;
    // Multiplies the template's own scale: 1 becomes 0.5 by default.
    object->LocalScale = object->LocalScale * ScaleAmount;
    auto* item = object->Get<InGameItem>();
    if (!item) {
        Log::Warning("Couln't find item, destroying: " + NameOf(mKind));
        // Returns before mOnItemConsumed, so a failed placement isn't reported as a use.
        return object->Destroy();
    }
    item->Init(mIcon);
    if (mOnItemConsumed) mOnItemConsumed();
}

}  // namespace VarnikTowerDefence
