/*
 * Gives the dragon a round tap area, centred half a unit above its origin, and answers a hit by
 * opening InfoPopup with the title and text kept in the component.
 */
#include "world/village/DragonButtonManager.h"
#include "hud/dialogs/InfoPopup.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {

namespace {
constexpr float BodyRadius = 0.6f;
}

void DragonButtonManager::Build() {
    Object().Add<Collider>(BodyRadius, Vec2{0, 0.5f})->OwnLayer = FieldLayer::DragonButton;
}

void DragonButtonManager::ClickObject() {
    InfoPopup::Instance->Open({}, title, info);
}

}  // namespace VarnikTowerDefence
