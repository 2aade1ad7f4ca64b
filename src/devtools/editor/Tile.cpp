/*
 * Gives a tile its square sprite, and makes copies of a template under another object.
 */
#include "devtools/editor/Tile.h"

#include "engine/draw/Renderer.h"

namespace VarnikMapEditor {

void Tile::Build() {
    CurrentSpriteRenderer = Object().Add<SpriteRenderer>(mPicture);
    CurrentSpriteRenderer->Size = {mSide, mSide};
}

Tile* Tile::CopyUnder(GameObject* parent) const {
    // The copy's object takes the template's name, from which OnCreated sets the TileId.
    Tile* copy = GameObject::Create(Object().Name, parent)->Add<Tile>(mPicture, TileName, mSide);
    // Build sets only picture and size.
    copy->CurrentSpriteRenderer->Order = CurrentSpriteRenderer->Order;
    return copy;
}

void Tile::ChangeRendererColor(Color color) {
    CurrentSpriteRenderer->Tint = color;
}

}  // namespace VarnikMapEditor
