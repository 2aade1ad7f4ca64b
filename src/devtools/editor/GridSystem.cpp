/*
 * Drives the editor's grid from input: picks cells by click or key, and makes, saves, loads and
 * fills the grid. Clicks become world positions, then cells, then changes to SelectedCells, made
 * so that a cell's look and the list change together. SelectedCell is the one selected last and
 * outlives deselection. Both lead into CurrentGrid's cells, so grids must be swapped through
 * ReplaceGrid.
 */
#include "devtools/editor/GridSystem.h"

#include "devtools/editor/GridProvider.h"
#include "devtools/editor/MapEditorUI.h"
#include "devtools/editor/TileMapManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Input.h"

namespace VarnikMapEditor {

void GridSystem::OnFrame() {
    gridSystemIsValid = CurrentGrid != nullptr;
    // A click takes precedence over U in the same frame; Escape and O are looked at either way.
    if (Input::PointerPressed()) {
        if (!Input::IsOverInterface()) Click(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    } else if (Input::KeyPressed(Key{'u'})) {
        SelectSameTypeTiles();
    }
    if (Input::KeyPressed(Key::Escape)) DeselectAll();
    if (Input::KeyPressed(Key{'o'})) CreateGrid();
}

void GridSystem::Click(Vec2 pos) {
    if (Input::KeyHeld(Key::Control))
        MultipleSelection(pos);
    else if (Input::KeyHeld(Key{'r'}))
        SelectRow(pos);
    else if (Input::KeyHeld(Key{'c'}))
        SelectColoumn(pos);
    else
        SelectTargetCell(pos);
}

bool GridSystem::RequireGrid() const {
    if (!CurrentGrid) MapEditorUI::Report(Log::Warning, "There is no grid yet: press O");
    return CurrentGrid != nullptr;
}

void GridSystem::ReplaceGrid(std::shared_ptr<Grid> grid) {
    // Deselecting touches the old grid's cells, and SelectedCell points at one, so both are dealt
    // with before the old grid can be freed.
    DeselectAll();
    SelectedCell = nullptr;
    CurrentGrid = std::move(grid);
}

void GridSystem::CreateGrid() {
    ReplaceGrid(std::make_shared<Grid>(RowCount, ColumnCount, Start(), XSize, YSize, *CellVisualizer, GizmoParent));
    EndPoint = CurrentGrid->EndOfGrid;
    MapEditorUI::Report(Log::Info, fmt::format("New grid of {} by {}", ColumnCount, RowCount));
}

bool GridSystem::Save() {
    if (!RequireGrid()) return false;
    CurrentGrid->Name = GridName;
    if (!GridProvider(CurrentGrid).Save(GridName)) return false;
    MapEditorUI::Report(Log::Info, "Saved " + GridName);
    return true;
}

bool GridSystem::Load(const std::filesystem::path& path) {
    // Read before anything is changed, so a file that fails leaves the current grid and its tiles
    // in place.
    auto grid = GridProvider::Load(path);
    if (!grid) return false;
    ReplaceGrid(std::move(grid));
    // Loaded tiles lie deeper than new ones, which would hide them.
    GridParent->DestroyChildren();
    GizmoParent->DestroyChildren();
    CurrentGrid->ConstructGridWithCellData(Start(), XSize, YSize, *CellVisualizer, GizmoParent);
    // The name inside the file counts from here on, even if the file itself is called something
    // else.
    GridName = CurrentGrid->Name;
    for (Cell& cell : CurrentGrid->CellList) LoadCellTile(cell);
    MapEditorUI::Report(Log::Info, "Loaded " + GridName);
    return true;
}

void GridSystem::LoadCellTile(Cell& cell) {
    // An id that the palette lacks leaves the cell without a tile; its CurrentTileId stays and is
    // written again at the next save.
    if (const Tile* tp = TileMapManager::Instance->GetTileById(cell.CurrentTileId))
        cell.SetTileObject(CreateTileObject(*tp));
}

bool GridSystem::PointIsInGridBoundary(Vec2 pos) const {
    return CurrentGrid && Start().X < pos.X && pos.X < CurrentGrid->EndOfGrid.X && Start().Y < pos.Y &&
           pos.Y < CurrentGrid->EndOfGrid.Y;
}

Cell* GridSystem::GetCell(Vec2 pos) const {
    const Vec2 relative = pos - Start();
    // With cells of size 1, a point 3.2 to the right of the start and 2.1 above it lies in column
    // 3, row 2.
    const int column = SaturatingInt(relative.X / XSize), row = SaturatingInt(relative.Y / YSize);
    Log::Info(fmt::format("({:.1f}, {:.1f}) {} {}", relative.X, relative.Y, column, row));
    const bool exists =
        CurrentGrid && column >= 0 && column < CurrentGrid->ColoumnCount && row >= 0 && row < CurrentGrid->RowCount;
    return exists ? CurrentGrid->Cells[column][row] : nullptr;
}

Cell* GridSystem::CellOrWarning(Vec2 pos) const {
    Cell* cell = PointIsInGridBoundary(pos) ? GetCell(pos) : nullptr;
    if (!cell) MapEditorUI::Report(Log::Warning, "Not in grid boundary !!!");
    return cell;
}

// Appends without a search, so the cell must not be selected yet, or it would be listed twice.
void GridSystem::SelectCell(Cell& cell) {
    cell.OnSelect();
    SelectedCell = &cell;
    SelectedCells.push_back(&cell);
    selectedcellcount = static_cast<int>(SelectedCells.size());
}

void GridSystem::SelectCell(Vec2 pos) {
    if (Cell* cell = CellOrWarning(pos)) SelectCell(*cell);
}

void GridSystem::DeselectCell(Cell& cell) {
    cell.OnDeselect();
    std::erase(SelectedCells, &cell);
    selectedcellcount = static_cast<int>(SelectedCells.size());
}

// SelectedCell is kept, so U still knows which tile to match after Escape.
void GridSystem::DeselectAll() {
    for (Cell* cell : SelectedCells) cell->OnDeselect();
    SelectedCells.clear();
    selectedcellcount = 0;
}

// Needs a grid. Goes row by row, so SelectedCell ends as the rightmost match in the highest row
// that has one.
void GridSystem::SelectOnly(const std::function<bool(const Cell&)>& wanted) {
    DeselectAll();
    for (int row = 0; row < CurrentGrid->RowCount; ++row)
        for (const auto& column : CurrentGrid->Cells)
            if (wanted(*column[row])) SelectCell(*column[row]);
}

void GridSystem::MultipleSelection(Vec2 pos) {
    if (Cell* cell = CellOrWarning(pos)) cell->IsSelected ? DeselectCell(*cell) : SelectCell(*cell);
}

void GridSystem::SelectRow(Vec2 pos) {
    // Comes before the test, so a click outside the grid clears the selection as well.
    DeselectAll();
    if (const Cell* hit = CellOrWarning(pos)) SelectOnly([hit](const Cell& cell) { return cell.Row == hit->Row; });
}

void GridSystem::SelectColoumn(Vec2 pos) {
    DeselectAll();
    if (const Cell* hit = CellOrWarning(pos))
        SelectOnly([hit](const Cell& cell) { return cell.Column == hit->Column; });
}

void GridSystem::SelectTargetCell(Vec2 pos) {
    Cell* cell = PointIsInGridBoundary(pos) ? GetCell(pos) : nullptr;
    // A plain click outside the grid gives no warning and leaves the selection alone.
    if (!cell) return;
    DeselectAll();
    SelectCell(*cell);
}

void GridSystem::SelectSameTypeTiles() {
    if (!SelectedCell || !SelectedCell->RequireTile()) return;
    // The id is copied, because SelectOnly changes SelectedCell as it goes.
    SelectOnly([id = SelectedCell->TileObject->TileId](const Cell& cell) {
        return cell.TileObject && cell.TileObject->TileId == id;
    });
}

void GridSystem::SelectAllColoumn() {
    if (RequireGrid()) SelectOnly([](const Cell&) { return true; });
}

Tile* GridSystem::CreateTileObject(const Tile& tp) {
    Tile* tile = tp.CopyUnder(GridParent);
    tile->TileId = tp.Object().Name;
    return tile;
}

void GridSystem::SetAllCellTiles(const Tile& tp) {
    if (!RequireGrid()) return;
    for (const auto& column : CurrentGrid->Cells)
        for (Cell* cell : column) cell->SetTileObject(CreateTileObject(tp));
}

void GridSystem::SetCellTile(Cell& targetCell, const Tile& tp) {
    // The copy is made only if there is a tile to replace, whose place, angle and scale it takes
    // over.
    if (targetCell.RequireTile()) targetCell.SwapTileObject(CreateTileObject(tp));
}

}  // namespace VarnikMapEditor
