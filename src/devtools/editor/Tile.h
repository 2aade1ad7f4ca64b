#pragma once

#include "engine/Engine.h"

namespace VarnikMapEditor {

using namespace Engine;

// A square of ground, or a cell's marker. Those that the scene makes are hidden, and serve as templates.
class Tile : public Component {
public:
    // `side` is in world units.
    Tile(Sprite picture, std::string label, float side = 1)
        : TileName(std::move(label)), mPicture(picture), mSide(side) {}

    Tile* CopyUnder(GameObject* parent) const;
    void SetId(std::string id) { TileId = std::move(id); }
    void ChangeRendererColor(Color color);

    void Build() override;
    void OnCreated() override { TileId = Object().Name; }

    std::string TileId;
    Handle<SpriteRenderer> CurrentSpriteRenderer;
    // Its label in the palette.
    std::string TileName;

private:
    Sprite mPicture;
    float mSide;
};

}  // namespace VarnikMapEditor
