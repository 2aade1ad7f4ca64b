/*
 * Builds one figure for each dragon type and shows only the chosen one. Build fills Dragons,
 * OnCreated hides them, InitDragon picks one by the selected card, and Land brings it to the map's
 * landing position. The choice has to be made before Land, which otherwise finds no dragon to
 * show.
 */
#include "battle/GameWorld.h"

#include "battle/Curtains.h"
#include "battle/DragonFigure.h"
#include "engine/scene/Animator.h"
#include "progression/cards/CardManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

void GameWorld::Build() {
    for (DragonType type : MembersOf<DragonType>()) {
        const auto* figure = Object().AddChild("Dragon")->Add<DragonFigure>(type);
        // Motion and Mouth are copied right after Add, so the figure must have set them by then.
        Dragons.push_back({type, &figure->Object(), figure->Motion, figure->Mouth});
    }
    WorldTransitionObject = Object().AddChild("Transition");
    WorldTransitionObject->Add<CloudCurtain>();
    WorldTransitionObject->Hide();
}

void GameWorld::OnCreated() {
    Instance = this;
    for (const Dragon& dragon : Dragons) dragon.DragonObject->Hide();
}

void GameWorld::InitDragon() {
    SetCurrentDragon(CardManager::Instance->GetSelectedDragonCard()->BaseCard->AsDragon()->DragonType);
}

void GameWorld::SetCurrentDragon(DragonType dragonType) {
    // CurrentDragon points into the vector, so Dragons must not grow or shrink once a choice is
    // made. An unknown type keeps the former choice.
    for (const Dragon& dragon : Dragons)
        if (dragon._DragonType == dragonType) CurrentDragon = &dragon;
}

void GameWorld::Land() {
    // Only the first call sends the dragon; the flag turns later ones away.
    if (!std::exchange(IsDragonLanded, true)) SendDragonToBattleGround();
}

void GameWorld::SendDragonToBattleGround() {
    if (!CurrentDragon) return;
    CurrentDragon->DragonObject->SetPosition(MapManager::Instance->GetDragonLandingPosition());
    CurrentDragon->DragonObject->Get<DragonFigure>()->Face(
        MapManager::Instance->GetStartWayPoint(RowPosition::Center)->WayPointPosition);
    // Shown last, because the arrival starts on showing and needs the position and direction.
    for (const Dragon& dragon : Dragons) dragon.DragonObject->SetActive(&dragon == CurrentDragon);
}

GameObject* GameWorld::GetDragonTransform() const {
    // Without a choice the first dragon serves, so Dragons must not be empty.
    return (CurrentDragon ? *CurrentDragon : Dragons.front()).OrdDropTransform;
}

void GameWorld::Dracarys() {
    if (CurrentDragon) CurrentDragon->DragonAnimator->SetBool("prestige", true);
}

void GameWorld::KillSpawner() {
    const Map& land = *MapManager::Instance->CurrentBattleMap();
    if (!land.SpawnerAnimator) return Log::Error("Spawner is missing: " + NameOf(land.MapT));
    land.SpawnerAnimator->SetTrigger("deathBool");
}

}  // namespace VarnikTowerDefence
