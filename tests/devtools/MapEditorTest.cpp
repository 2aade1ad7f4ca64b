/*
 * Drives the map editor as a user would, with keys, clicks and buttons, and reads the outcome back
 * from the grid. The fixture builds the editor scene on a temporary data folder; Type, Click and
 * Pick feed the input, while Selection and Map turn the grid into short strings to compare. Saving
 * and loading go through real files, including damaged ones that must be refused without touching
 * the current grid. The last test covers a separate sample with lights.
 */
#include "devtools/editor/EditorScene.h"
#include "devtools/editor/GridProvider.h"
#include "devtools/editor/MapEditorUI.h"
#include "devtools/editor/TileMapManager.h"
#include "devtools/editor/samples/InventoryItemList.h"
#include "devtools/editor/samples/UseMySampleAsset.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace VarnikMapEditor {
namespace {

using Kind = Platform::InputEvent::Type;

// Three columns and two rows of one unit, from the origin.
class MapEditor : public SceneTest {
protected:
    MapEditor() {
        // Points to a folder that doesn't exist yet, so saving has to create it, and a test can
        // put a plain file in its place.
        GridProvider::DataFolder = mFolder.Path / "new";
        Restart();
    }

    void Restart() {
        LoadScene([] { BuildEditorScene("glade"); });
        // The scene takes one step before the size is set, and the tests make the grid with the o
        // key only after that.
        Step();
        Grids().ColumnCount = 3;
        Grids().RowCount = 2;
    }

    // Looked up again on each call, because Restart replaces the scene and a stored reference
    // would go stale.
    static GridSystem& Grids() { return *TileMapManager::Instance->CurrentGridSystem; }
    static Cell& At(int column, int row) { return *Grids().CurrentGrid->Cells[column][row]; }
    // Gives an empty string if the file can't be read.
    static std::string Saved() { return Platform::Files::Read(GridProvider::PathOf("glade")).value_or(""); }

    // Press and release are both fed before the closing Step. An action that needs the editor to
    // see the key held down must therefore run steps of its own.
    void Holding(Key key, const std::function<void()>& action) {
        Input::Feed({.Kind = Kind::KeyDown, .Code = key});
        action();
        Input::Feed({.Kind = Kind::KeyUp, .Code = key});
        Step();
    }
    void Type(std::string_view keys) {
        // Works because the Key values used here equal the character codes, for Return, space and
        // Escape as well.
        for (const char key : keys) Holding(static_cast<Key>(key), [] {});
    }
    // The caret stands for Control, other characters for the key itself. The default dot is also
    // sent as a key, and the tests count on the editor doing nothing with it.
    void Click(Vec2 point, char held = '.') {
        Holding(held == '^' ? Key::Control : static_cast<Key>(held),
                [&] { Tap(Camera::Main()->WorldToScreen(point)); });
    }
    void Pick(int entry) { Tap(MapEditorUI::Instance->TileItems[entry]->Object().AsWidget()); }

    bool LoadText(const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // Load reads it. Binary mode keeps changed bytes as they are.
        std::ofstream(mFolder.Path / "other.json", std::ios::binary) << text;
        return Grids().Load(mFolder.Path / "other.json");
    }

    // Each as its column and row.
    static std::string Selection() {
        std::string text;
        for (const Cell* cell : Grids().SelectedCells) text += fmt::format("{}{} ", cell->Column, cell->Row);
        return text;
    }

    // Row 0 first, each tile as the initial of its kind.
    static std::string Map() {
        std::string text;
        for (int row = 0; row < Grids().CurrentGrid->RowCount; ++row, text += '/') {
            for (const auto& column : Grids().CurrentGrid->Cells) {
                const Tile* tile = column[row]->TileObject;
                // green_light shows as l, and a cell without a tile as a dot. For an id without an
                // underscore find gives npos, and adding 1 wraps to 0, so the first letter is
                // taken.
                text += tile ? tile->TileId[tile->TileId.find('_') + 1] : '.';
            }
        }
        return text;
    }

    // Changes the first match only. If from doesn't occur, replace throws, so a fault can't
    // silently leave the text whole.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    }

    // Positions in the palette's list of tiles, to be changed along with it.
    static constexpr int Road = 2, Water = 3;
    TempFolder mFolder;
};

TEST_F(MapEditor, ClicksSelectCellsRowsAndColumns) {
    Type("o\r");
    const struct {
        Vec2 Point;
        char Held;
        const char* Selected;
    } clicks[] = {{{2.9f, 0.5f}, '.', "20 "}, {{2.97f, 1.5f}, '.', "20 "},   {{0.5f, 1.5f}, '^', "20 01 "},
                  {{2.5f, 0.5f}, '^', "01 "}, {{1.5f, 0.5f}, 'c', "10 11 "}, {{1.5f, 1.5f}, 'r', "01 11 21 "},
                  {{1.5f, 1.97f}, 'r', ""}};
    // The second click falls on no cell and leaves the selection alone without a message. Control
    // adds a cell, or removes it if it is already selected.
    for (const auto& [point, held, selected] : clicks) {
        // Asked before each click, so the message expected after the loop can come only from the
        // last one.
        EXPECT_FALSE(Logged("Not in grid boundary !!!"));
        Click(point, held);
        EXPECT_EQ(Selection(), selected) << point.X << ' ' << point.Y;
    }
    EXPECT_TRUE(Shows("Not in grid boundary !!!"));
    // A point right on the left edge counts as outside.
    EXPECT_FALSE(Grids().PointIsInGridBoundary({0, 0.5f}));
}

TEST_F(MapEditor, PaintsThePalettesPatternInTheOrderOfSelection) {
    Type("o\r ");
    EXPECT_TRUE(Logged("Select at list one tile item"));
    Pick(Water);
    Pick(Road);
    // The picked tiles, water then road, are dealt out in this order of clicks and start over
    // after the second: water to 21, road to 00, water to 10.
    for (const Vec2 point : {Vec2{2.5f, 1.5f}, {0.5f, 0.5f}, {1.5f, 0.5f}}) Click(point, '^');
    Type(" u");
    EXPECT_EQ(Map(), "rwl/llw/");
    EXPECT_EQ(Selection(), "10 21 ");
    Type("\r");
    // Now the pattern covers the whole grid row by row: water, road, water, then road, water,
    // road.
    EXPECT_EQ(Map(), "wrw/rwr/");
    // One child for each cell: tiles that were painted over must be gone, not hidden underneath.
    EXPECT_EQ(Grids().GridParent->ChildCount(), 6);
    EXPECT_EQ(At(0, 0).TileObject->CurrentSpriteRenderer->Tint, Color::Hex(0xcca704));
    Type("\x1b");
    EXPECT_EQ(Selection(), "");
    EXPECT_TRUE(TileMapManager::Instance->SelectedTiles.empty());
    EXPECT_EQ(At(0, 0).TileObject->CurrentSpriteRenderer->Tint, Color::White());
}

TEST_F(MapEditor, KeysDoNoHarmWithoutAGridOrTiles) {
    Type("u\r wf");
    Click({0.5f, 0.5f}, 'r');
    EXPECT_FALSE(Grids().Save());
    Type("o");
    Pick(Road);
    Click({0.5f, 0.5f});
    Type("u wf\r");
    // Steps while the key is down, since Type would have released it before the first step.
    Holding(Key{'e'}, [this] { Step(); });
    EXPECT_EQ(Map(), ".../.../");
    EXPECT_TRUE(Logged("has no tile"));
    Type("ou");
    EXPECT_EQ(Selection(), "");
}

TEST_F(MapEditor, AMovedTileIsSavedLoadedAndPutBack) {
    Type("o\r");
    Click({1.5f, 1.5f});
    // Two steps right and one left make +0.1, three down make -0.3, which takes the tile from 1.5,
    // 1.5 to 1.6, 1.2.
    Type("ddasss");
    Holding(Key{'q'}, [this] { Pass(2); });
    Pick(Road);
    // Painted after the move on purpose: the new tile must take over the position and angle of the
    // one it replaces.
    Type(" ");
    Tap(MapEditorUI::Instance->SaveButton);
    // Fixes names and order of the fields in the file, odd spelling included; renaming one would
    // make saved maps unreadable.
    EXPECT_TRUE(
        Saved().starts_with(R"({"Name":"glade","RowCount":2,"ColoumnCount":3,"CellList":[{"Row":0,"Column":0,)"
                            R"("IsSelected":false,"CurrentTileId":"green_light","CurrentTilePosition":{"x":0.5,)"))
        << Saved();

    // A new scene, so the moved tile can come back only from the file.
    Restart();
    Type("o\r");
    Click({0.5f, 0.5f});
    Tap(MapEditorUI::Instance->LoadButton);
    EXPECT_EQ(Map(), "lll/lrl/");
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(Grids().GridParent->ChildCount(), 6);
    const GameObject& tile = At(1, 1).TileObject->Object();
    EXPECT_LT(Distance(tile.Position().XY(), {1.6f, 1.2f}), 1e-4);
    EXPECT_NEAR(tile.LocalAngle, -60, 0.01);
    Click({1.5f, 1.5f});
    Type("f");
    EXPECT_EQ(At(1, 1).CurrentTilePosition.XY(), (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(At(1, 1).CurrentTileRotation.W, 1);
}

TEST_F(MapEditor, AFailedWriteIsAnError) {
    std::ofstream(GridProvider::DataFolder) << "a file in the folder's place";
    Type("o");
    EXPECT_FALSE(Grids().Save());
    EXPECT_TRUE(Shows("Can't write"));
    EXPECT_FALSE(Logged("Saved"));
}

TEST_F(MapEditor, AnUnsoundFileLeavesTheGridAlone) {
    Type("o\r");
    ASSERT_TRUE(Grids().Save());
    const auto before = Grids().CurrentGrid;
    // Each pair breaks one thing. With -2 rows and -3 columns the product is still 6, the number
    // of cells, so comparing the count isn't enough. Row 1 turned into 0 makes two entries claim
    // the same cell.
    const std::pair<const char*, const char*> faults[] = {{"glade", "../glade"},
                                                          {"glade", ""},
                                                          {"glade", "a\\u0000b"},
                                                          {"\"RowCount\":2", "\"RowCount\":2000000000"},
                                                          {"2,\"ColoumnCount\":3", "-2,\"ColoumnCount\":-3"},
                                                          {"\"Row\":1", "\"Row\":2"},
                                                          {"\"Row\":1", "\"Row\":0"},
                                                          {"\"Column\":1", "\"Column\":-1"},
                                                          {"0.5", "\"nan\""},
                                                          {"[", "[["}};
    for (const auto& [from, to] : faults) EXPECT_FALSE(LoadText(Replaced(Saved(), from, to))) << to;
    EXPECT_FALSE(Grids().Load(mFolder.Path / "absent.json"));
    // Compares pointers: it must still be the same grid, not an equal one built anew.
    EXPECT_EQ(Grids().CurrentGrid, before);
    EXPECT_EQ(Grids().GridName, "glade");
    EXPECT_EQ(Map(), "lll/lll/");

    // An unknown tile is no reason to refuse the file; its cell just stays empty.
    EXPECT_TRUE(LoadText(Replaced(Saved(), "green_light", "lava")));
    EXPECT_TRUE(Logged("lava is not found"));
    EXPECT_EQ(Map(), ".ll/lll/");
}

TEST_F(MapEditor, AnyMutatedFileIsRefusedOrCanBeEdited) {
    Type("o\r");
    ASSERT_TRUE(Grids().Save());
    const std::string sound = Saved();
    const std::string splices[] = {"-1",   "0",  "7",  "2147483647", "1e39",    "\"inf\"",
                                   "null", "[]", "{}", "\"\"",       "\"../\"", "true"};
    Pick(Road);
    // A fixed seed, so a failing round comes up again in the next run.
    Random random(7);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = sound;
        // An earlier change may have erased everything, and then there is no position left to
        // draw.
        for (int change = random.Range(1, 4); change > 0 && !text.empty(); --change) {
            const auto anywhere = [&] { return random.Range(0, static_cast<int>(text.size())); };
            const int at = anywhere(), length = random.Range(1, 200);
            // Starts right after the next colon. If none follows, npos plus 1 is 0 and the splice
            // replaces text from the beginning.
            const std::size_t value = text.find(':', at) + 1;
            switch (random.Range(0, 8)) {
                case 0: text[at] = static_cast<char>(random.Range(0, 256)); break;
                case 1: text.erase(at, length); break;
                case 2: text.insert(at, text.substr(anywhere(), length)); break;
                default:
                    // Swaps the value up to the next comma or brace. Without one the count is huge
                    // and replace stops at the end of the text.
                    text.replace(value, text.find_first_of(",}", value) - value, splices[length % std::size(splices)]);
            }
        }
        const auto before = Grids().CurrentGrid;
        // Otherwise a message from an earlier round would satisfy the check for this one.
        mLog.clear();
        if (!LoadText(text)) {
            ++refused;
            ASSERT_EQ(Grids().CurrentGrid, before) << text;
            ASSERT_TRUE(Logged("Can't load")) << text;
            continue;
        }
        ++loaded;
        // Whatever name the file brings, a later save must stay in the data folder.
        ASSERT_EQ(GridProvider::PathOf(Grids().GridName).parent_path(), GridProvider::PathOf("glade").parent_path());
        // The point may lie outside the grid, which must be harmless too.
        Grids().SelectColoumn({random.Range(0.f, 8.f), random.Range(0.f, 8.f)});
        Type("u\rwf");
        ASSERT_EQ(Grids().selectedcellcount, 6) << text;
    }
    // Guards the test itself: if nearly everything were refused, or accepted, one of the branches
    // would hardly be tried.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 100);
}

TEST_F(MapEditor, TheSamplesLightsSwitchAndChangeColour) {
    auto* sample = Scene::Add<UseMySampleAsset>("Sample");
    // Filled in before the first step, so that the lights can be made from these two points.
    sample->mySampleAsset = {.thisColor = Color::Black(), .spawnPoints = {{1, 2}, {3, 4}}};
    Step(2);
    ASSERT_EQ(Scene::FindAll("Light").size(), 2u);
    const SpriteRenderer& light = *sample->myLights[1];
    EXPECT_EQ(light.Object().Position(), Vec3(3, 4));
    EXPECT_FALSE(light.IsEnabled());
    Click({});
    EXPECT_TRUE(light.IsEnabled());
    EXPECT_EQ(light.Tint, Color::Black());
    Input::Feed({Kind::SecondaryPress});
    Step();
    EXPECT_NE(light.Tint, Color::Black());
}

}  // namespace
}  // namespace VarnikMapEditor
