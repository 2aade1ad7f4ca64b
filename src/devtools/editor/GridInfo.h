#pragma once

#include "devtools/editor/Grid.h"

namespace VarnikMapEditor {

// Ties a grid to an object of the scene.
class GridInfo : public Component {
public:
    void SetGridInfo(std::shared_ptr<Grid> grid) { CurrentGrid = std::move(grid); }

    std::shared_ptr<Grid> CurrentGrid;
};

}  // namespace VarnikMapEditor
