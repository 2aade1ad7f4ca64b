/*
 * Plays the ceremony in which a conquered land changes from battlefield to village. One routine
 * runs the timed steps and, while the transition is up, starts a second one that drops the
 * buildings one after another. Clicks on buildings stay off until both have had their time, and
 * EndConquest comes last, so a game that ends midway still has the conquest on record.
 */
#include "battle/CoreGameController.h"
#include "battle/GameWorld.h"
#include "data/util/CameraShake.h"
#include "towers/spots/TowerPoint.h"
#include "world/buildings/MapObject.h"
#include "world/lands/Map.h"
#include "world/lands/MapManager.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

constexpr float SecondsBetweenDrops = 0.2f;
constexpr float SecondsOfFall = 0.6f;
constexpr float LandingShake = 0.2f, LandingShakeDecay = 0.3f;

void Map::TriggerAfterPrestigeAnimation() {
    // Ends an earlier run first, so that two of them don't hide and show the same objects by
    // turns.
    mConquest.Stop();
    mConquest = StartRoutine(PrestigeAnimRoutine());
}

// The battlefield turns into a village behind the transition, and the buildings drop into it.
Routine Map::PrestigeAnimRoutine() {
    const Handle<GameObject> transition = GameWorld::Instance->WorldTransitionObject;
    mCanMapObjectsClick = false;
    transition->Hide();
    if (SpawnerAnimator) SpawnerAnimator->Object().Parent()->Hide();
    for (TowerPoint* spot : TowerPoints) spot->Object().Hide();
    co_await GameSeconds(3);

    transition->Show();
    co_await GameSeconds(2.5f);

    CoreGameController::Instance->DeleteFakeTowers();
    ShowBattlefield(false);
    for (MapObject* building : MapObjects) building->StatusOfFinger(false);
    co_await GameSeconds(1);

    // Not awaited, so the drops go on during the wait below. At 0.2 seconds apart, the tenth
    // building starts to fall after 1.8 seconds, just before the transition is hidden at 2.
    StartRoutine(DropMapObjectsRoutine());
    co_await GameSeconds(2);

    transition->Hide();
    co_await GameSeconds(2);

    mCanMapObjectsClick = true;
    VillageUI::Instance->SetVisibleNavigationButtonsParent(true);
    VillageUI::Instance->SetStatusGoBattleButton(true);
    for (MapObject* building : MapObjects) building->StatusOfFinger(true);
    MapManager::EndConquest();
}

Routine Map::DropMapObjectsRoutine() {
    for (MapObject* building : MapObjects) {
        building->DropFromSky();
        CameraShake::Instance->ShakeIt(LandingShake, LandingShakeDecay, ShakeType::Vertical, SecondsOfFall);
        co_await GameSeconds(SecondsBetweenDrops);
    }
}

}  // namespace VarnikTowerDefence
