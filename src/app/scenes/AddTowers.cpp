/*
 * Adds the entity manager and its towers, then the field's taps, popups and drops, the attack
 * systems, and last the points that skills are launched from.
 */
#include "app/scenes/MainScene.h"
#include "towers/EntityManager.h"
#include "towers/TowerTemplates.h"
#include "towers/field/AutoCamPositionFixer.h"
#include "towers/field/CollectableGoldManager.h"
#include "towers/field/RayCastSystem.h"
#include "towers/popups/WorldSpacePopUpManager.h"
#include "towers/support/AttackSystem.h"
#include "towers/support/GlobalSkillHelper.h"
#include "towers/support/SupportSystemManager.h"

namespace App {

using namespace VarnikTowerDefence;

namespace {

// A skill's shots come from above the top of the screen.
void AddSkillLaunchPoints() {
    // The helper, the camera position fixer and the parent of the launch points share one object,
    // so the points belong to whatever the fixer acts on.
    GameObject& sky = Scene::Add<GlobalSkillHelper>("Sky")->Object();
    sky.Add<AutoCamPositionFixer>();
    GameObject* points = sky.AddChild("LaunchPoints");
    // The four points share a height of 9 and are not in order from left to right: the one at 1.5
    // is the last child.
    for (const float x : {-3.f, 0.f, 3.f, 1.5f}) points->AddChild("LaunchPoint", {x, 9});
}

}  // namespace

void AddTowers() {
    // The manager has to exist first, because AddTowerEntities takes it by reference.
    AddTowerEntities(*Scene::Add<EntityManager>("Towers"));
    Scene::Add<RayCastSystem>("FieldTaps");
    Scene::Add<WorldSpacePopUpManager>("FieldPopUps");
    Scene::Add<CollectableGoldManager>("Drops");
    Scene::Add<SupportSystemManager>("Slashers");
    Scene::Add<AttackSystem>("Attacks");
    AddSkillLaunchPoints();
}

}  // namespace App
