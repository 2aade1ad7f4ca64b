/*
 * Lays out the editor's widgets in code: a header with the file buttons, the palette at the right,
 * and a panel below with the status line and the keys. Build also fills the handles that the rest
 * of MapEditorUI works through, so the buttons, the label and the palette's parent can be used
 * only after it has run.
 */
#include "devtools/editor/MapEditorUI.h"
#include "theme/Theme.h"

namespace VarnikMapEditor {

using namespace Theme;

namespace {

Node KeyList() {
    // These are captions and bind nothing. Space, for one, is handled in TileMapManager::OnFrame
    // and Esc in MapEditorUI::OnFrame, so a key that changes there has to change here too.
    constexpr std::pair<const char*, const char*> keys[] = {{"O", "new grid"},
                                                            {"Return", "fill the grid"},
                                                            {"Click", "select a cell"},
                                                            {"Space", "paint the selection"},
                                                            {"Ctrl + click", "add or drop a cell"},
                                                            {"W A S D", "nudge"},
                                                            {"R + click", "select a row"},
                                                            {"Q E", "rotate"},
                                                            {"C + click", "select a column"},
                                                            {"F", "put back"},
                                                            {"U", "select same tiles"},
                                                            {"Esc", "select nothing"}};
    const Node list = Engine::Grid(2).Gap(4).FillX();
    for (const auto& [key, action] : keys)
        list.Add(Row(Tag(key, 18).Width(132), Caption(action, 19)).Gap(10).Justify(Align::Start).FillX());
    return list;
}

}  // namespace

void MapEditorUI::Build() {
    const Node header = Row(Title("Map editor", 44), Spacer(), TextButton("Save").MinSize(150, 76).Bind(SaveButton),
                            TextButton("Load", Tone::Neutral).MinSize(150, 76).Bind(LoadButton));
    // The handle is bound to the grid inside the scroll, so that CreateTileItem's entries fall
    // into its two columns. Two items of 88 and a gap of 4 take 180, which is the inset's 196 less
    // a padding of 8 on either side.
    const Node palette = Scroll(Engine::Grid(2).Gap(4).Bind(TileItemParent));
    Add(Column(
            Panel(Tone::Dark).Height(104).FillX().Blocks().Add(header.Gap(10).FillX()),
            Row(Spacer(), DarkInset().Pad(8).Width(196).FillY().Blocks().Add(palette.Fill())).Pad(4).Grow().FillX(),
            Panel(Tone::Dark)
                .Height(310)
                .FillX()
                .Blocks()
                .Add(Column(Caption("Press O for a new grid, or load one", 22, Palette::Gold).Bind(mStatus), KeyList())
                         .Gap(8)
                         .FillX()))
            .Fill());
}

}  // namespace VarnikMapEditor
