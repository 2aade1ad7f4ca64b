#pragma once

#include "devtools/editor/samples/MySampleAssetClass.h"
#include "engine/Engine.h"

namespace VarnikMapEditor {

// An example of a component that is driven by authored data: a light at each of its points. The left button or Control
// switches them, and the right button or Alt recolours them.
class UseMySampleAsset : public Engine::Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    MySampleAssetClass mySampleAsset;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> myLights;
};

}  // namespace VarnikMapEditor
