/*
 * Puts together the editor's scene: cameras, a hidden shelf of template tiles, the grid system,
 * the tile manager and the interface. The shelf's tiles serve as originals, which the grid system
 * copies under Tiles and Markers. No grid exists yet when this returns: GridSystem makes one on a
 * key press or loads one from a file.
 */
#include "devtools/editor/EditorScene.h"

#include "devtools/editor/MapEditorUI.h"
#include "devtools/editor/TileMapManager.h"
#include "engine/data/Content.h"
#include "engine/draw/Renderer.h"
#include "theme/Theme.h"

namespace VarnikMapEditor {

namespace {

constexpr int Columns = 9, Rows = 15;
// A cell is one world unit. These two fit the grid between the interface's panels.
constexpr float ViewHalfWidth = 6.4f;
constexpr Vec2 ViewCentre = {6.25f, 5.7f};
// Markers stand at a tenth of their size.
constexpr float MarkerSide = 10;

// The object's name becomes the TileId of its copies, which map files store, so renaming a
// template breaks its link to saved maps.
Tile* AddTemplate(GameObject& shelf, const std::string& name, std::string label, float side = 1) {
    return shelf.AddChild(name)->Add<Tile>("tiles/" + name, std::move(label), side);
}

void AddPalette(GameObject& shelf, TileMapManager& manager) {
    for (const Content& land : Content::Load("content/lands.json").List()) {
        if (!land.Has("Battle")) continue;
        const std::string& art = land["Art"].Text();
        for (const char* kind : {"light", "dark", "road", "water", "tree", "shrub"})
            manager.CurrentTiles.emplace_back(AddTemplate(shelf, art + "_" + kind, art + "\n" + kind));
    }
    // The defaults are looked up by name, so lands.json must hold battle lands with the art names
    // green, swamp and dark.
    const auto named = [&shelf](const char* name) { return shelf.Find(name)->Get<Tile>(); };
    manager.DefaultTile = manager.GrassLight = named("green_light");
    manager.GrassDark = named("green_dark");
    manager.Poison1 = named("swamp_water");
    manager.Poison2 = named("dark_water");
}

}  // namespace

void BuildEditorScene(const std::string& gridName) {
    Scene::Add<Camera>("FrontCamera", CameraSlot::Front);
    auto* camera = Scene::Add<Camera>("MainCamera", CameraSlot::Main);
    // Scaling the height by this ratio brings the half width to ViewHalfWidth whatever the
    // screen's shape: from a half width of 3.2, the height doubles.
    camera->HalfHeight *= ViewHalfWidth / camera->HalfWidth();
    camera->Object().MoveTo(ViewCentre);

    GameObject* shelf = GameObject::Create("Templates");
    shelf->Hide();

    auto* grids = Scene::Add<GridSystem>("GridSystem");
    grids->GridName = gridName;
    // Grid scales each marker by 0.1, so a side of 10 ends up as one cell.
    grids->CellVisualizer = AddTemplate(*shelf, "marker", {}, MarkerSide);
    grids->CellVisualizer->CurrentSpriteRenderer->Order = Theme::DrawOrder::FieldEffects;
    grids->GridParent = GameObject::Create("Tiles");
    grids->GizmoParent = GameObject::Create("Markers");
    grids->StartPoint = GameObject::Create("StartPoint");
    grids->ColumnCount = Columns;
    grids->RowCount = Rows;

    auto* manager = Scene::Add<TileMapManager>("TileMapManager");
    manager->CurrentGridSystem = grids;
    AddPalette(*shelf, *manager);
    AddScreen<MapEditorUI>("MapEditorUI", Theme::DrawOrder::Hud);
}

}  // namespace VarnikMapEditor
