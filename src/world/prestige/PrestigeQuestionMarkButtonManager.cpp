/*
 * Puts a tappable question mark into the world that plays a click and opens the prestige help.
 */
#include "world/prestige/PrestigeQuestionMarkButtonManager.h"
#include "data/AudioManager.h"
#include "engine/scene/Collider.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"
#include "world/prestige/InfoPopupPrestigeHelper.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {
constexpr float TapRadius = 0.4f;
}

void PrestigeQuestionMarkButtonManager::Build() {
    // The same layer as the prestige button, so both are found by the village's taps.
    Object().Layer = MapManager::VillageTapLayer;
    Object().Add<Collider>(TapRadius);
    Node(&Object().AddChild("Sign")->Add<Canvas>(DrawOrder::Field + 2, Canvas::Space::World)->Object())
        .Add(Icon("icons/question", 64));
}

void PrestigeQuestionMarkButtonManager::ClickObject() {
    AudioManager::Instance->PlayButtonClickSfx(1);
    // ClickMarkOpen rather than Open, which shows nothing once the help has been read.
    InfoPopupPrestigeHelper::Instance->ClickMarkOpen();
}

}  // namespace VarnikTowerDefence
