#pragma once

#include <filesystem>

#include "devtools/editor/Grid.h"

namespace VarnikMapEditor {

// Writes and reads a grid's file. Both report what went wrong.
class GridProvider {
public:
    // The program's data folder; the maps lie below it.
    static inline std::filesystem::path DataFolder;

    GridProvider() = default;
    explicit GridProvider(std::shared_ptr<Grid> grid) : CurrentGrid(std::move(grid)) {}

    // Whether the name stays within the maps' folder.
    static bool IsPlainName(std::string_view name);
    static std::filesystem::path PathOf(const std::string& fileName);

    bool Save(const std::string& fileName) const;
    // None unless the file lists every cell of its grid once. The cells have no objects yet.
    static std::shared_ptr<Grid> Load(const std::filesystem::path& filePath);

    std::shared_ptr<Grid> CurrentGrid;
};

}  // namespace VarnikMapEditor
