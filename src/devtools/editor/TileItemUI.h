#pragma once

#include "devtools/editor/Tile.h"

namespace VarnikMapEditor {

// One entry of the palette. Several can be selected; their order is the pattern's.
class TileItemUI : public Component {
public:
    void Init(Tile* refTile);
    void OnClick();
    void ForceToDeselect();

    void Build() override;

    bool IsSelected = false;
    Handle<Image> Bg, TileIcon;
    Handle<Label> TileName;
    Handle<Tile> RefTile;
};

}  // namespace VarnikMapEditor
