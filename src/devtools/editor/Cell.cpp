/*
 * Keeps a cell's tile, its marker and its stored values in step. Methods that move or turn the
 * tile change the scene object first, then copy its position and angle back into the Current
 * fields, which GridProvider writes to the file. Selecting tints the tile and shows the marker;
 * deselecting undoes both, but leaves the marker on where there is no tile.
 */
#include "devtools/editor/Cell.h"

#include "devtools/editor/MapEditorUI.h"

namespace VarnikMapEditor {

namespace {

constexpr Color SelectedTint = Color::Hex(0xcca704);

}  // namespace

// A quaternion holds the sine and cosine of half the angle: 90 degrees gives a Z and W of about
// 0.707, and DegreesAboutZ doubles the 45 degrees it reads back.
Quaternion Quaternion::AboutZ(float degrees) {
    const Vec2 half = Vec2::FromAngle(degrees / 2);
    return {0, 0, half.Y, half.X};
}

float Quaternion::DegreesAboutZ() const {
    return 2 * Vec2{W, Z}.Angle();
}

Cell::Cell(Tile* gizmo, int row, int coloumn)
    : Row(row), Column(coloumn), CurrentTilePosition(gizmo->Object().Position()), Gizmo(gizmo) {}

bool Cell::RequireTile() const {
    if (!TileObject) MapEditorUI::Report(Log::Warning, fmt::format("Row {}, column {} has no tile", Row, Column));
    return TileObject;
}

void Cell::SetTileObject(Tile* tileObject) {
    Log::Info(
        fmt::format("({:.1f}, {:.1f}, {:.1f})", CurrentTilePosition.X, CurrentTilePosition.Y, CurrentTilePosition.Z));
    TileObject = tileObject;
    // The cell's stored place and angle win over the new tile's own, which is how a loaded tile
    // returns to where it was saved.
    tileObject->Object().SetPosition(CurrentTilePosition);
    tileObject->Object().LocalAngle = CurrentTileRotation.DegreesAboutZ();
    CurrentTileId = tileObject->TileId;
    SetGizmoStatus(false);
}

void Cell::SwapTileObject(Tile* tileObject) {
    GameObject& old = TileObject->Object();
    tileObject->Object().LocalAngle = old.LocalAngle;
    tileObject->Object().SetPosition(old.Position());
    tileObject->Object().LocalScale = old.LocalScale;
    // Place, angle and scale are taken over before this, while `old` still exists. The stored
    // position and rotation needn't change, as the new tile stands just as the old one did.
    old.Destroy();
    TileObject = tileObject;
    CurrentTileId = tileObject->TileId;
    // The new tile hasn't been through OnSelect, so it gets the tint here.
    if (IsSelected) tileObject->ChangeRendererColor(SelectedTint);
}

void Cell::TranslateTileObject(Vec3 amount) {
    TileObject->Object().SetPosition(TileObject->Object().Position() + amount);
    SetCurrenTileObjectTransformValues();
}

void Cell::RotateTileObject(Vec3 angle) {
    TileObject->Object().LocalAngle += angle.Z;
    SetCurrenTileObjectTransformValues();
}

void Cell::ResetTransformOfTileObject() {
    TileObject->Object().MoveTo(Gizmo->Object().Position().XY());
    TileObject->Object().LocalAngle = Gizmo->Object().LocalAngle;
    SetCurrenTileObjectTransformValues();
}

void Cell::SetCurrenTileObjectTransformValues() {
    CurrentTilePosition = TileObject->Object().Position();
    CurrentTileRotation = Quaternion::AboutZ(TileObject->Object().LocalAngle);
}

void Cell::SetGizmoStatus(bool show) {
    Gizmo->Object().SetActive(show);
}

void Cell::OnSelect() {
    SetGizmoStatus(true);
    IsSelected = true;
    if (RequireTile()) TileObject->ChangeRendererColor(SelectedTint);
}

void Cell::OnDeselect() {
    SetGizmoStatus(!TileObject);
    IsSelected = false;
    if (TileObject) TileObject->ChangeRendererColor(Color::White());
}

}  // namespace VarnikMapEditor
