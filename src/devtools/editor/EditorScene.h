#pragma once

#include <string>

namespace VarnikMapEditor {

// The editor's scene, with a palette of every battle land's tiles. It saves and loads the map of that name.
void BuildEditorScene(const std::string& gridName);

}  // namespace VarnikMapEditor
