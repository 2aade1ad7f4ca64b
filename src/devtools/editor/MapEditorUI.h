#pragma once

#include "devtools/editor/TileItemUI.h"

namespace VarnikMapEditor {

// The palette, the file buttons and the list of keys around the grid.
class MapEditorUI : public Component {
public:
    static inline Handle<MapEditorUI> Instance;

    // Writes the line to the log and shows it under the grid.
    static void Report(void (&log)(std::string_view), const std::string& line);
    void CreateTileItem(Tile* tile);
    void DeselectAllItems();

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;

    Handle<GameObject> TileItemParent;
    Template TileItemUITemplate = Template::Of<TileItemUI>("TileItem");
    std::vector<Handle<TileItemUI>> TileItems;
    Handle<Button> SaveButton, LoadButton;

private:
    Handle<Label> mStatus;
};

}  // namespace VarnikMapEditor
