/*
 * Adds the renderer in Build, which must run before Init sets the picture and starts the item's
 * action.
 */
#include "towers/items/InGameItem.h"
#include "engine/draw/Renderer.h"

namespace VarnikTowerDefence {

void InGameItem::Build() {
    mSpriteRenderer = Object().Add<SpriteRenderer>();
}

void InGameItem::Init(Sprite sprite) {
    mSpriteRenderer->Picture = sprite;
    StartAction();
}

}  // namespace VarnikTowerDefence
