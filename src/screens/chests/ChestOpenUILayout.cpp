/*
 * Builds the chest screen and fits the tiles of a particular chest into it. Build makes the
 * templates and the hidden node tree once, binding the handles that the opening sequence works
 * with. ArrangeForChest runs for each chest, after mChestInfo is set, and picks the column count
 * that allows the largest tiles.
 */
#include "screens/chests/ChestOpenUI.h"

#include "screens/chests/ChestCardUI.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float ChestSize = 330, TitleBottom = 140;

Template OpeningChest(const std::string& name) {
    // The name is captured by value, since the template runs this later, when the argument may be
    // gone.
    return Template(name + "Chest", [name](GameObject& object) {
        object.Add<FigureView>("chests/" + name)->Size = {ChestSize, ChestSize};
    });
}

}  // namespace

void ChestOpenUI::Build() {
    WoodChestOpeningAnimPrefab = OpeningChest("Wood");
    IronChestOpeningAnimPrefab = OpeningChest("Iron");
    GoldChestOpeningAnimPrefab = OpeningChest("Gold");
    BossChestOpeningAnimPrefab = OpeningChest("Boss");
    FreeChestOpeningAnimPrefab = OpeningChest("Free");
    CardGotFromChestPrefab = Template::Of<ChestCardUI>("ChestCard");

    const Node backdrop =
        PageGround().Add(Breathes(Icon("ui/glow", 1200).Tint(Palette::Magic).Float().Fade(0.4f)),
                         Ribbon("", Tone::Gold).Width(500).Bind(mTitle).AtY(Align::Start).Margin(0, 40, 0, 0));
    const Node hint = Pill().Flowing(Flow::Row).Gap(12).Pad(24, 10).Add(
        Icon("icons/finger", 48), Caption("Tap for more!", 30), Icon("icons/cards", 48),
        Caption("", 34, Palette::Gold).Bind(mLeftCount));
    // The button has a Stack of its own because the screen shows and hides it through the button's
    // parent.
    const auto inChestsPlace = [](const Node& node) { return node.AtY(Align::End).Margin(0, 0, 0, 200); };
    ParentObject =
        Add(FadesIn(Stack(backdrop.Bind(mBackdrop), Stack().Float().Bind(ChestOpenParent),
                          Grid(1).Float().Bind(ContentParent),
                          Breathes(hint, 0.03f).AtY(Align::End).Margin(0, 0, 0, 60).Bind(mTapHint),
                          inChestsPlace(Stack(SpringsIn(
                              Stack(TextButton("Collect").Width(300).Named("CollectChest").Bind(ConfirmButton)))))))
                .Fill()
                .Blocks()
                .Hidden());
}

// The tiles share the room between the title and the chest, so a few of them are shown larger than many.
void ChestOpenUI::ArrangeForChest() {
    constexpr int maxColumns = 8;
    constexpr float maxScale = 1.8f, sideMargin = 14;
    // ChestDefaultPosition is in world units, while the widgets are laid out in interface units.
    const float unitsPerWorldUnit = InterfaceWidth / (2 * Camera::In(CameraSlot::Front)->HalfWidth());
    const Vec2 rest = ChestDefaultPosition.XY() * unitsPerWorldUnit;
    // The lid opens upwards, so the chest stands with its lock there, not its middle.
    ChestOpenParent->LocalPosition = rest - Vec2{0, ChestSize * 0.35f};

    const float top = Object().AsWidget()->Extent().Y / 2 - TitleBottom, bottom = rest.Y + ChestSize * 0.2f;
    // Counting an empty chest as one keeps the loop below from being skipped, which would leave
    // the scale at 0.
    const int count = std::max(static_cast<int>(mChestInfo.Contents.size()), 1);
    Widget& grid = *ContentParent->AsWidget();
    float best = 0;
    for (int columns = std::min(count, maxColumns); columns >= 1; --columns) {
        // Rounds up: 5 tiles in 3 columns need (5 + 2) / 3 = 2 rows.
        const int rows = (count + columns - 1) / columns;
        const Vec2 size = {(mCellSize.X + mCellSpacing.X) * static_cast<float>(columns),
                           (mCellSize.Y + mCellSpacing.Y) * static_cast<float>(rows)};
        // The size counts one vertical gap per row, but half a gap at either end may spill over,
        // so one gap is added to the room.
        const float scale =
            std::min({(InterfaceWidth - 2 * sideMargin) / size.X, (top - bottom + mCellSpacing.Y) / size.Y, maxScale});
        // On a tie the earlier, wider layout stays: two tiles that reach maxScale both side by
        // side and stacked are shown side by side.
        if (scale <= best) continue;
        best = scale;
        grid.Columns = columns;
        grid.Size = size;
    }
    ContentParent->SetScale(best);
    ContentParent->LocalPosition.Y = (top + bottom) / 2;
}

}  // namespace VarnikTowerDefence
