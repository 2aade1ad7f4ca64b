#pragma once

#include <optional>
#include <string>

// The files shipped with the game, by paths such as "MetaData/meta.json", "content/cards.json" or "art/index.json".
namespace Platform::Resources {

// Where the file lies: beside an installed game, or in the tree that it was built from.
std::string Locate(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);

}  // namespace Platform::Resources
