#pragma once

#include <map>

#include "devtools/editor/GridSystem.h"

namespace VarnikMapEditor {

// The palette's tiles, and what is done with them to the selected cells.
class TileMapManager : public Component {
public:
    static inline Handle<TileMapManager> Instance;

    // None for an id that the palette lacks.
    Tile* GetTileById(const std::string& tileId) const;
    // Repeats the selected tiles over the selected cells.
    void FillMapWithPattern();
    void FillMap();
    void OffsetTile(Vec2 input);
    void RotateTile(float input);
    void ResetTile();
    void OnSelectTile(Tile* tile) { SelectedTiles.emplace_back(tile); }
    void OnDeselectTile(Tile* tile);

    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    Handle<GridSystem> CurrentGridSystem;
    Handle<Tile> GrassLight, GrassDark, Poison1, Poison2;
    // What a plain fill lays.
    Handle<Tile> DefaultTile;
    std::map<std::string, Handle<Tile>> Tiles;
    std::vector<Handle<Tile>> CurrentTiles, SelectedTiles;
    std::vector<std::string> tileIds;
};

}  // namespace VarnikMapEditor
