/*
 * Turns a Grid into a JSON file and back. The Stored structs are the file's shape, without the
 * handles to scene objects that Grid and Cell hold. Save goes through ToJson; Load parses into a
 * StoredGrid, has FaultOf judge it, and only then lets ToGrid build a Grid. That grid still lacks
 * markers and the Cells index, so ConstructGridWithCellData must run before it is used.
 */
#include "devtools/editor/GridProvider.h"

#include <set>

#include "devtools/editor/MapEditorUI.h"
#include "engine/data/Record.h"
#include "platform/Files.h"

namespace VarnikMapEditor {

namespace {

constexpr std::size_t LongestName = 200;
// No coordinate of a real map comes near it.
constexpr float Farthest = 1e6f;

struct StoredPoint {
    float x, y;
};
struct StoredPosition {
    float x, y, z;
};
struct StoredRotation {
    float x, y, z, w;
};
struct StoredCell {
    int Row, Column;
    bool IsSelected;
    std::string CurrentTileId;
    StoredPosition CurrentTilePosition;
    StoredRotation CurrentTileRotation;
};
struct StoredGrid {
    std::string Name;
    int RowCount, ColoumnCount;
    std::vector<StoredCell> CellList;
    StoredPoint EndOfGrid;
};
// The macros give the members' names to Record, so a member added to a struct above must be listed
// here too.
BOOST_DESCRIBE_STRUCT(StoredPoint, (), (x, y))
BOOST_DESCRIBE_STRUCT(StoredPosition, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(StoredRotation, (), (x, y, z, w))
BOOST_DESCRIBE_STRUCT(StoredCell, (),
                      (Row, Column, IsSelected, CurrentTileId, CurrentTilePosition, CurrentTileRotation))
BOOST_DESCRIBE_STRUCT(StoredGrid, (), (Name, RowCount, ColoumnCount, CellList, EndOfGrid))

// Objects of the scene are made anew at a load, so they are written as null and never read.
Json ToJson(const Grid& grid) {
    Json cells = Json::Array();
    for (const Cell& cell : grid.CellList) {
        const Vec3 at = cell.CurrentTilePosition;
        const Quaternion turn = cell.CurrentTileRotation;
        const StoredCell stored{cell.Row,           cell.Column,        cell.IsSelected,
                                cell.CurrentTileId, {at.X, at.Y, at.Z}, {turn.X, turn.Y, turn.Z, turn.W}};
        cells.Push(Record::ToJson(stored).Set("Gizmo", {}).Set("TileObject", {}));
    }
    // CellList is left empty here and set below, because its cells carry the extra null fields.
    const StoredGrid head{grid.Name, grid.RowCount, grid.ColoumnCount, {}, {grid.EndOfGrid.X, grid.EndOfGrid.Y}};
    return Record::ToJson(head).Set("CellList", std::move(cells)).Set("Parent", {});
}

// NaN fails too, since a comparison with it is false.
bool AreSane(std::initializer_list<float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= Farthest; });
}

// Empty for a sound grid.
std::string FaultOf(const StoredGrid& grid) {
    // The name matters because loading makes it the GridName, which the next save turns into a
    // path.
    if (!GridProvider::IsPlainName(grid.Name)) return "its name is not a plain file name";
    // The product is taken in 64 bits, as counts such as 65536 by 65536 would overflow an int.
    // With the right number of cells, none outside and none twice, every place in the grid is
    // filled, which IndexCells relies on.
    if (grid.RowCount < 1 || grid.ColoumnCount < 1 ||
        std::int64_t{grid.RowCount} * grid.ColoumnCount != std::ssize(grid.CellList))
        return "its counts don't match its cells";
    if (!AreSane({grid.EndOfGrid.x, grid.EndOfGrid.y})) return "its end is out of range";
    std::set<std::pair<int, int>> seen;
    for (const auto& [row, column, selected, id, at, turn] : grid.CellList) {
        if (row < 0 || row >= grid.RowCount || column < 0 || column >= grid.ColoumnCount)
            return "a cell lies outside the grid";
        if (!seen.emplace(row, column).second) return "a cell is listed twice";
        if (!AreSane({at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w})) return "a tile's place is out of range";
    }
    return {};
}

std::shared_ptr<Grid> ToGrid(const StoredGrid& stored) {
    auto grid = std::make_shared<Grid>();
    grid->Name = stored.Name;
    grid->RowCount = stored.RowCount;
    grid->ColoumnCount = stored.ColoumnCount;
    grid->EndOfGrid = {stored.EndOfGrid.x, stored.EndOfGrid.y};
    for (const auto& [row, column, selected, id, at, turn] : stored.CellList) {
        Cell& cell = grid->CellList.emplace_back();
        cell.Row = row;
        cell.Column = column;
        cell.IsSelected = selected;
        cell.CurrentTileId = id;
        cell.CurrentTilePosition = {at.x, at.y, at.z};
        cell.CurrentTileRotation = {turn.x, turn.y, turn.z, turn.w};
    }
    return grid;
}

}  // namespace

// Refuses separators, control characters and a leading dot, which rules out `..` as well. The
// length counts bytes, and `unsigned char` keeps bytes from 128 up, as in UTF-8, from turning
// negative and being taken for control characters.
bool GridProvider::IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= LongestName && !name.starts_with('.') &&
           std::ranges::none_of(name,
                                [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; });
}

std::filesystem::path GridProvider::PathOf(const std::string& fileName) {
    return DataFolder / ("_data/MapGridData/" + fileName + ".json");
}

bool GridProvider::Save(const std::string& fileName) const {
    const auto path = PathOf(fileName);
    // The chain stops at the first failure: without a grid or a plain name nothing is touched on
    // disk, and the folder is made before the file is written.
    const bool saved = CurrentGrid && IsPlainName(fileName) && Platform::Files::MakePrivateFolder(DataFolder) &&
                       Platform::Files::MakePrivateFolder(path.parent_path()) &&
                       Platform::Files::WritePrivate(path, ToJson(*CurrentGrid).Dump());
    if (!saved) MapEditorUI::Report(Log::Error, "Can't write " + path.string());
    return saved;
}

std::shared_ptr<Grid> GridProvider::Load(const std::filesystem::path& filePath) {
    const auto text = Platform::Files::Read(filePath);
    if (text) Log::Info(*text);
    const auto stored = text ? Record::Read<StoredGrid>(*text) : std::nullopt;
    // FaultOf runs only on text that was read and parsed, and only an empty fault leads on to
    // ToGrid.
    const std::string fault = !text ? "it can't be opened" : !stored ? "it is not a map" : FaultOf(*stored);
    if (fault.empty()) return ToGrid(*stored);
    MapEditorUI::Report(Log::Error, fmt::format("Can't load {}: {}", filePath.filename().string(), fault));
    return nullptr;
}

}  // namespace VarnikMapEditor
