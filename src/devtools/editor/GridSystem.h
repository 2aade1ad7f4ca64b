#pragma once

#include <filesystem>

#include "devtools/editor/Grid.h"

namespace VarnikMapEditor {

// The grid that is being edited, and which of its cells are selected. Positions are points of the world.
class GridSystem : public Component {
public:
    // Whatever stood in the scene stays there, under the new grid.
    void CreateGrid();
    bool Save();
    // A file that is refused changes nothing.
    bool Load(const std::filesystem::path& path);
    void LoadCellTile(Cell& cell);

    // None off the grid.
    Cell* GetCell(Vec2 pos) const;
    Cell* GetCellObject(Vec3 input) const { return GetCell(input.XY()); }
    bool PointIsInGridBoundary(Vec2 pos) const;

    void SelectCell(Cell& cell);
    void SelectCell(Vec2 pos);
    void DeselectCell(Cell& cell);
    void DeselectAll();
    void MultipleSelection(Vec2 pos);
    void SelectRow(Vec2 pos);
    void SelectColoumn(Vec2 pos);
    void SelectTargetCell(Vec2 pos);
    void SelectSameTypeTiles();
    void SelectAllColoumn();
    void OnCellSelected(Cell&) {}

    Tile* CreateTileObject(const Tile& tp);
    void SetAllCellTiles(const Tile& tp);
    void SetCellTile(Cell& targetCell, const Tile& tp);

    void OnFrame() override;

    std::string GridName;
    Handle<Tile> CellVisualizer;
    Handle<GameObject> GridParent, GizmoParent;
    std::shared_ptr<Grid> CurrentGrid;
    // Of a new grid.
    int ColumnCount = 1, RowCount = 1;
    // The lower left corner.
    Handle<GameObject> StartPoint;
    Vec2 EndPoint;
    float XSize = 1, YSize = 1;
    Cell* SelectedCell = nullptr;
    // In the order of their selection.
    std::vector<Cell*> SelectedCells;
    bool gridSystemIsValid = false;
    int selectedcellcount = 0;

private:
    Vec2 Start() const { return StartPoint->Position().XY(); }
    bool RequireGrid() const;
    Cell* CellOrWarning(Vec2 pos) const;
    // Row by row.
    void SelectOnly(const std::function<bool(const Cell&)>& wanted);
    void ReplaceGrid(std::shared_ptr<Grid> grid);
    void Click(Vec2 pos);
};

}  // namespace VarnikMapEditor
