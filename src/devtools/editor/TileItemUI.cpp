/*
 * Shows one tile of the palette as a button that toggles, and reports each change to
 * TileMapManager, whose SelectedTiles thus follows the tinted items. Init has to run before the
 * first click, as it sets the tile that is reported.
 */
#include "devtools/editor/TileItemUI.h"

#include "devtools/editor/TileMapManager.h"
#include "engine/draw/Renderer.h"
#include "theme/Theme.h"

namespace VarnikMapEditor {

namespace {

constexpr Color SelectedTint = {0, 1, 1, 1};

}  // namespace

void TileItemUI::Build() {
    using namespace Theme;
    Object().Add<Button>()->OnClick.Subscribe(this, &TileItemUI::OnClick);
    Add(Panel(Tone::Paper)
            .Bind(Bg)
            .Size(88, 130)
            .Pad(6, 8, 6, 12)
            .Add(Column(Icon({}, 62).Bind(TileIcon), PaperText({}, 18).Bind(TileName)).Gap(2)));
}

void TileItemUI::Init(Tile* refTile) {
    RefTile = refTile;
    TileIcon->Picture = refTile->CurrentSpriteRenderer->Picture;
    TileName->SetText(refTile->TileName);
}

void TileItemUI::OnClick() {
    if (IsSelected) return ForceToDeselect();
    IsSelected = true;
    Bg->Tint = SelectedTint;
    TileMapManager::Instance->OnSelectTile(RefTile);
}

void TileItemUI::ForceToDeselect() {
    // Clears the flag and tests its old value, so DeselectAllItems can call this on every item and
    // the manager hears only of those that were selected.
    if (!std::exchange(IsSelected, false)) return;
    Bg->Tint = Color::White();
    TileMapManager::Instance->OnDeselectTile(RefTile);
}

}  // namespace VarnikMapEditor
