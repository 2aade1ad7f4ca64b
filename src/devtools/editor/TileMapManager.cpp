/*
 * Turns the palette and the keyboard into changes of the selected cells. OnStarted registers the
 * scene's tiles by name and has MapEditorUI make an item for each. Those items then maintain
 * SelectedTiles, and OnFrame applies painting, nudging, turning and resetting to the grid system's
 * SelectedCells.
 */
#include "devtools/editor/TileMapManager.h"

#include "devtools/editor/MapEditorUI.h"
#include "engine/scene/Input.h"

namespace VarnikMapEditor {

namespace {

constexpr float NudgeLength = 0.1f, DegreesPerSecond = 30;

// The direction of a pair of keys in the frame in which either goes down; with both down it is +1.
std::optional<float> PressedDirection(Key less, Key more) {
    // A press counts once, so holding a key down doesn't go on nudging.
    if (!Input::KeyPressed(less) && !Input::KeyPressed(more)) return std::nullopt;
    return Input::KeyPressed(more) || Input::KeyHeld(more) ? 1.f : -1.f;
}

}  // namespace

void TileMapManager::OnStarted() {
    for (Tile* tile : CurrentTiles) {
        tile->TileId = tile->Object().Name;
        // emplace keeps the first tile of a name. A second one ends the registration: earlier
        // tiles stay usable, and the later ones get no item.
        if (!Tiles.emplace(tile->TileId, tile).second) {
            MapEditorUI::Report(Log::Error, "Two tiles are named " + tile->TileId);
            return;
        }
        MapEditorUI::Instance->CreateTileItem(tile);
        tileIds.push_back(tile->TileId);
    }
}

void TileMapManager::OnFrame() {
    if (Input::KeyPressed(Key::Space)) FillMapWithPattern();
    if (Input::KeyPressed(Key::Enter)) FillMap();
    if (const auto x = PressedDirection(Key{'a'}, Key{'d'})) OffsetTile({*x, 0});
    if (const auto y = PressedDirection(Key{'s'}, Key{'w'})) OffsetTile({0, *y});
    // Turning follows the held key, unlike the nudges above.
    if (Input::KeyHeld(Key{'e'})) RotateTile(1);
    if (Input::KeyHeld(Key{'q'})) RotateTile(-1);
    if (Input::KeyPressed(Key{'f'})) ResetTile();
}

Tile* TileMapManager::GetTileById(const std::string& tileId) const {
    const auto found = Tiles.find(tileId);
    if (found == Tiles.end()) Log::Warning(tileId + " is not found");
    Log::Info(fmt::format("{} key count", Tiles.size()));
    return found == Tiles.end() ? nullptr : found->second.Get();
}

void TileMapManager::OnDeselectTile(Tile* tile) {
    // The other tiles keep their order, so the pattern just closes up.
    std::erase_if(SelectedTiles, [tile](const Tile* selected) { return selected == tile; });
}

void TileMapManager::FillMapWithPattern() {
    // The modulo below also relies on this, as it would otherwise divide by zero.
    if (SelectedTiles.empty()) return MapEditorUI::Report(Log::Warning, "Select at list one tile item");
    // Two tiles over five cells are laid as first, second, first, second, first, in the order in
    // which the cells were selected.
    for (std::size_t index = 0; Cell * cell : CurrentGridSystem->SelectedCells)
        CurrentGridSystem->SetCellTile(*cell, *SelectedTiles[index++ % SelectedTiles.size()]);
}

void TileMapManager::FillMap() {
    if (SelectedTiles.empty()) return CurrentGridSystem->SetAllCellTiles(*DefaultTile);
    // FillMapWithPattern paints the selection, so that has to be set first.
    CurrentGridSystem->SelectAllColoumn();
    FillMapWithPattern();
}

void TileMapManager::OffsetTile(Vec2 input) {
    for (Cell* cell : CurrentGridSystem->SelectedCells)
        if (cell->RequireTile()) cell->TranslateTileObject(input * NudgeLength);
}

void TileMapManager::RotateTile(float input) {
    // Scaled by the frame's time to keep the speed even: a frame of 0.02 seconds turns a tile by
    // 0.6 degrees.
    for (Cell* cell : CurrentGridSystem->SelectedCells)
        if (cell->RequireTile()) cell->RotateTileObject({0, 0, input * DegreesPerSecond * Time::Delta()});
}

void TileMapManager::ResetTile() {
    for (Cell* cell : CurrentGridSystem->SelectedCells)
        if (cell->RequireTile()) cell->ResetTransformOfTileObject();
}

}  // namespace VarnikMapEditor
