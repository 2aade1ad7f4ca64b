/*
 * Builds a bobbing hand as a child of the object, and moves the object to whatever the hand should
 * point at.
 */
#include "towers/field/FingerObjectSystem.h"
#include "engine/draw/Renderer.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

void FingerObjectSystem::Build() {
    // Only the child bobs, so ShowFinger can place the parent without disturbing the motion.
    GameObject* hand = Object().AddChild("Hand", {0.16f, -0.45f});
    hand->Add<SpriteRenderer>("icons/finger")->Size = {1, 1};
    Theme::Bobs(Node(hand), {0.04f, -0.1f});
    SetDrawOrder(Object(), Theme::DrawOrder::FieldNumbers);
}

void FingerObjectSystem::ShowFinger(Vec3 worldPosition, float zDepth) {
    Object().SetPosition(worldPosition + Vec3{0, 0, zDepth});
    Show();
}

}  // namespace VarnikTowerDefence
