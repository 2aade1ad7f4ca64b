/*
 * Connects the editor's controls to the grid: the buttons save and load through the current
 * TileMapManager, Escape clears the palette, and Report sends a line to both the log and the
 * status label. The click handlers look the manager up when they run, so it has to exist by the
 * first click, not yet in OnCreated.
 */
#include "devtools/editor/MapEditorUI.h"

#include "devtools/editor/GridProvider.h"
#include "devtools/editor/TileMapManager.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VarnikMapEditor {

void MapEditorUI::OnCreated() {
    Instance = this;
    SaveButton->OnClick.Subscribe(this, [] { TileMapManager::Instance->CurrentGridSystem->Save(); });
    LoadButton->OnClick.Subscribe(this, [] {
        GridSystem& grids = *TileMapManager::Instance->CurrentGridSystem;
        grids.Load(GridProvider::PathOf(grids.GridName));
    });
}

void MapEditorUI::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) DeselectAllItems();
}

void MapEditorUI::Report(void (&log)(std::string_view), const std::string& line) {
    log(line);
    // Until OnCreated has set Instance there is no label, and the line goes to the log alone.
    if (Instance) Instance->mStatus->SetText(line);
}

void MapEditorUI::CreateTileItem(Tile* tile) {
    auto* item = TileItemUITemplate.Instantiate(TileItemParent)->Get<TileItemUI>();
    item->Init(tile);
    TileItems.emplace_back(item);
}

void MapEditorUI::DeselectAllItems() {
    for (TileItemUI* item : TileItems) item->ForceToDeselect();
}

}  // namespace VarnikMapEditor
