/*
 * Switches the view between the battle and the villages, and passes taps in a village to what lies
 * under them. SetVillageMode picks the land, and GotoVillageMap shows it, records it as the
 * current village and moves the camera there. GotoBattleMap leaves the mode change to
 * CoreGameController. OnFrame looks for taps only while village mode is on. The dragon is sent by
 * a delayed call, so that it follows the camera.
 */
#include "battle/CoreGameController.h"
#include "battle/GameWorld.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Input.h"
#include "progression/items/ItemManager.h"
#include "world/buildings/MapObject.h"
#include "world/buildings/MapObjectUIManager.h"
#include "world/lands/CameraManager.h"
#include "world/lands/MapManager.h"
#include "world/prestige/PrestigeButtonManager.h"
#include "world/prestige/PrestigeQuestionMarkButtonManager.h"
#include "world/village/MapItemUI.h"
#include "world/village/VillageUI.h"

namespace VarnikTowerDefence {

// The dragon follows once the camera has arrived.
constexpr float DragonDelay = 1;

void MapManager::SetVillageMode(bool isVillageMode, SwitchGoVillageType switchToNewVillage) {
    mIsVillageMode = isVillageMode;
    if (!isVillageMode) {
        // Village mode turns fast forward off below, so the way back takes the setting from
        // ItemManager again.
        CoreGameController::Instance->SetActivateFastForward(ItemManager::Instance->IsFastForward());
        CameraManager::Instance->MoveCameraToPos(mCurrentBattleMap->MapCenter->Position());
        return;
    }
    CoreGameController::Instance->SetActivateFastForward(false);
    switch (switchToNewVillage) {
        case SwitchGoVillageType::LastVillageGround: GotoVillageMap(mCurrentVillageMap->MapT); break;
        // The land that the last advance turned into a village.
        case SwitchGoVillageType::NewVillageGround: GotoVillageMap(mPreviousBattleMapType); break;
        case SwitchGoVillageType::Prestige: GotoVillageMap(MapType::Prestige); break;
    }
    // Looked up after the switch, because GotoVillageMap may have changed mCurrentVillageMap. Not
    // every land needs to have a button.
    if (MapItemUI* button = VillageUI::Instance->FindMapItemUI(mCurrentVillageMap->MapT)) button->Blink(true);
}

void MapManager::GotoVillageMap(MapType mapType) {
    Map* shown = FindMapByType(mapType);
    // Tested before anything is hidden, so an unknown type leaves the view as it was.
    if (!shown) return;
    for (Map* map : Maps) map->ShowHide(false);
    VillageUI::Instance->MapSelected(mapType);
    shown->ShowHide(true);
    mCurrentVillageMap = shown;
    CameraManager::Instance->MoveCameraToPos(shown->MapCenter->Position());
    // The prestige button stands in the Prestige village alone, so other lands are done here.
    if (mapType != MapType::Prestige) return;
    PrestigeButtonManager::Instance->UpdateButtonState();
    CallLater("SendDragonToPrestigeMap", DragonDelay, [this] { SendDragonToPrestigeMap(); });
}

void MapManager::GotoBattleMap() {
    if (!CoreGameController::Instance->OnPrestige())
        CallLater("SendDragonToBattleGround", DragonDelay, [this] { SendDragonToBattleGround(); });
    CoreGameController::Instance->ToggleVillageMode(false, false);
}

void MapManager::SendDragonToBattleGround() {
    GameWorld::Instance->SendDragonToBattleGround();
}

void MapManager::SendDragonToPrestigeMap() {
    GameWorld::Instance->SendDragonToPrestigeMap();
}

Vec2 MapManager::GetDragonLandingPosition() const {
    return mCurrentBattleMap->DragonLandgingPosition->Position().XY();
}

// The position is kept from the first call that finds it, so the landing point must not move
// afterwards. A failed search isn't kept: each later call searches and logs again, and gives the
// zero position.
Vec3 MapManager::GetDragonPositionInPrestigeMap() {
    if (!mDragonPositionInPrestigeMap) {
        const Map* prestige = FindMapByType(MapType::Prestige);
        if (!prestige)
            Log::Error("Cant find prestige map");
        else if (!prestige->DragonLandgingPosition)
            Log::Error("Cant find dragon landing position in prestige map");
        else
            mDragonPositionInPrestigeMap = prestige->DragonLandgingPosition->Position();
    }
    return mDragonPositionInPrestigeMap.value_or(Vec3{});
}

void MapManager::OnFrame() {
    if (!mIsVillageMode || !Input::PointerPressed() || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    // Only the first touch counts, and only in the frame in which it begins, so a finger held down
    // clicks once. A touch that starts on the interface doesn't reach the building behind it.
    if (touch.Phase != TouchPhase::Began || Input::IsOverInterface(touch.Finger)) return;
    if (MapObjectUIManager::Instance->IsActive_MapObjectUI()) return;
    RaycasToMapObject(Camera::Main()->ScreenToWorld(touch.Position));
}

void MapManager::RaycasToMapObject(Vec2 point) {
    // Only the first hit gets the tap. Where tap areas overlap, the order of the hits decides,
    // which is why the help button is placed in front of the prestige button. A hit with none of
    // the three components is ignored.
    const auto hits = Overlap::Point(point, Overlap::Mask(VillageTapLayer));
    if (hits.empty()) return;
    const GameObject& hit = hits.front()->Object();
    if (auto* building = hit.Get<MapObject>())
        building->ClickObject();
    else if (auto* button = hit.Get<PrestigeButtonManager>())
        button->ClickObject();
    else if (auto* help = hit.Get<PrestigeQuestionMarkButtonManager>())
        help->ClickObject();
}

}  // namespace VarnikTowerDefence
