/*
 * Lays out the cells of a grid and their markers. ConstructGrid makes both from the counts, while
 * ConstructGridWithCellData adds markers to cells that already came from a file. Both end by
 * calling IndexCells, which gives GridSystem its lookup by column and row.
 */
#include "devtools/editor/Grid.h"

namespace VarnikMapEditor {

namespace {

constexpr float DepthStep = 0.001f, MarkerScale = 0.1f;
// How far past the last cell's centre a click still counts, in cells.
constexpr float LastCellReach = 0.45f;

Tile* MakeMarker(int row, int column, float depth, Vec2 start, Vec2 size, const Tile& tileTemplate,
                 GameObject* parent) {
    Tile* marker = tileTemplate.CopyUnder(parent);
    const Vec2 offset{static_cast<float>(column) * size.X, static_cast<float>(row) * size.Y};
    // This is the cell's centre: from a start of (0, 0) with cells of size 1, row 2 and column 3
    // give (3.5, 2.5).
    marker->Object().SetPosition({start + size / 2 + offset, depth});
    marker->Object().Name = fmt::format("{}{}", row, column);
    marker->Object().SetScale(MarkerScale);
    return marker;
}

}  // namespace

Grid::Grid(int row, int coloumn, Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate,
           GameObject* gizmoParent)
    : RowCount(row), ColoumnCount(coloumn) {
    ConstructGrid(startPosition, xSize, ySize, tileTemplate, gizmoParent);
}

void Grid::ConstructGrid(Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate,
                         GameObject* gizmoParent) {
    const Vec2 size{xSize, ySize};
    CellList.clear();
    for (int column = 0; column < ColoumnCount; ++column) {
        for (int row = 0; row < RowCount; ++row) {
            const float depth = static_cast<float>(row) * DepthStep;
            CellList.emplace_back(MakeMarker(row, column, depth, startPosition, size, tileTemplate, gizmoParent), row,
                                  column);
        }
    }
    // Only after the loop, since growing CellList moves the cells and would leave earlier pointers
    // dangling.
    IndexCells();
    // The last cell added has the highest row and column, so it marks the far corner: from (0, 0),
    // 9 columns by 15 rows of size 1 end at (8.95, 14.95).
    if (!CellList.empty()) EndOfGrid = CellList.back().Gizmo->Object().Position().XY() + size * LastCellReach;
}

void Grid::ConstructGridWithCellData(Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate,
                                     GameObject* gizmoParent) {
    for (int index = 0; Cell & cell : CellList) {
        cell.Gizmo = MakeMarker(cell.Row, cell.Column, 0, startPosition, {xSize, ySize}, tileTemplate, gizmoParent);
        // Replaces the depth from the file with one by list order, so each tile gets its own: the
        // last of 135 lies at 0.134. EndOfGrid stays as it was read.
        cell.CurrentTilePosition.Z = static_cast<float>(index++) * DepthStep;
    }
    IndexCells();
    Log::Info(fmt::format("{}   {}", ColoumnCount, RowCount));
}

void Grid::IndexCells() {
    // Slots start as null, so CellList must hold each row and column pair once for every slot to
    // be filled.
    Cells.assign(ColoumnCount, std::vector<Cell*>(RowCount));
    for (Cell& cell : CellList) Cells[cell.Column][cell.Row] = &cell;
}

}  // namespace VarnikMapEditor
