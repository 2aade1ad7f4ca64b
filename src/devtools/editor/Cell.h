#pragma once

#include "devtools/editor/Tile.h"

namespace VarnikMapEditor {

// Tiles turn about z only, but the file has room for any rotation.
struct Quaternion {
    static Quaternion AboutZ(float degrees);
    float DegreesAboutZ() const;

    float X = 0, Y = 0, Z = 0, W = 1;
};

// One square of a grid. Its marker shows while it is selected or has no tile.
class Cell {
public:
    Cell() = default;
    Cell(Tile* gizmo, int row, int coloumn);
    void InitCell(Tile* gizmo) { Gizmo = gizmo; }

    // Warns if it has none.
    bool RequireTile() const;
    void SetTileObject(Tile* tileObject);
    // These five need a tile in the cell.
    void SwapTileObject(Tile* tileObject);
    void TranslateTileObject(Vec3 amount);
    void RotateTileObject(Vec3 angle);
    void ResetTransformOfTileObject();
    void SetCurrenTileObjectTransformValues();

    void SetGizmoStatus(bool show);
    void OnSelect();
    void OnDeselect();

    int Row = 0, Column = 0;
    bool IsSelected = false;
    std::string CurrentTileId;
    Vec3 CurrentTilePosition;
    Quaternion CurrentTileRotation;
    Handle<Tile> Gizmo, TileObject;
};

}  // namespace VarnikMapEditor
