#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace VarnikMapEditor {

// An example of authored data, for UseMySampleAsset.
struct MySampleAssetClass {
    std::string objectName = "New sample";
    bool colorIsRandom = false;
    Engine::Color thisColor = Engine::Color::White();
    std::vector<Engine::Vec3> spawnPoints;
};

}  // namespace VarnikMapEditor
