#pragma once

#include "devtools/editor/Cell.h"

namespace VarnikMapEditor {

// Rows count up from the bottom, columns from the left.
class Grid {
public:
    Grid() = default;
    Grid(int row, int coloumn, Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate,
         GameObject* gizmoParent);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    void ConstructGrid(Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate, GameObject* gizmoParent);
    // For a CellList that was read from a file.
    void ConstructGridWithCellData(Vec2 startPosition, float xSize, float ySize, const Tile& tileTemplate,
                                   GameObject* gizmoParent);

    std::string Name;
    int RowCount = 0, ColoumnCount = 0;
    // [column][row], into CellList.
    std::vector<std::vector<Cell*>> Cells;
    std::vector<Cell> CellList;
    // The far corner of what can be clicked.
    Vec2 EndOfGrid;
    Handle<GameObject> Parent;

private:
    void IndexCells();
};

}  // namespace VarnikMapEditor
