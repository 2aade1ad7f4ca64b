/*
 * Makes one glowing sprite for each authored point at the start, then lets each frame's input
 * switch or recolour them all.
 */
#include "devtools/editor/samples/UseMySampleAsset.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Input.h"

namespace VarnikMapEditor {

using namespace Engine;

namespace {

Color RandomColor() {
    return {DecorRandom().Value(), DecorRandom().Value(), DecorRandom().Value()};
}

}  // namespace

void UseMySampleAsset::OnStarted() {
    for (const Vec3 point : mySampleAsset.spawnPoints) {
        // The colour is drawn inside the loop, so random lights differ from one another.
        auto* light = Scene::Add<SpriteRenderer>("Light", "fx/glow",
                                                 mySampleAsset.colorIsRandom ? RandomColor() : mySampleAsset.thisColor);
        light->Object().SetPosition(point);
        light->Glows = true;
        // The lights start dark, and the first switch turns them on.
        light->SetEnabled(false);
        myLights.emplace_back(light);
    }
}

void UseMySampleAsset::OnFrame() {
    // Read once before the loop, so that all lights get the same answer.
    const bool switches = Input::PointerPressed() || Input::KeyPressed(Key::Control);
    const bool recolours = Input::SecondaryPressed() || Input::KeyPressed(Key::Alt);
    for (SpriteRenderer* light : myLights) {
        if (switches) light->SetEnabled(!light->IsEnabled());
        // Lights that are off are recoloured as well.
        if (recolours) light->Tint = RandomColor();
    }
}

}  // namespace VarnikMapEditor
