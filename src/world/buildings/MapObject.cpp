/*
 * Carries a building from locked through soft-unlocked to open, and keeps its visual, its finger
 * and its save in step. Build prepares the tap area, the stand and the visual's template; Init
 * then reads the saved flags and creates the visual. SoftUnlock puts the finger on the building,
 * and the next tap comes through ClickObject to HardUnlock. IsLocked and IsSoftUnlocked decide
 * what is shown, so they are set before the steps that read them. The kinds of building put their
 * own taps through TapReachesOpenBuilding.
 */
#include "world/buildings/MapObject.h"
#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "data/CurrencyManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Button.h"
#include "hud/InGameNotification.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/menu/BottomMenuButton.h"
#include "hud/menu/BottomMenuUI.h"
#include "hud/tutorial/TutorialManager.h"
#include "towers/field/FingerObjectSystem.h"
#include "world/buildings/MapObjectVisualManager.h"
#include "world/buildings/popups/InfoPopupForUnlockMapObjectManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

namespace {
constexpr Vec2 HouseSize = {2.2f, 2.3f}, StoneSize = {1.5f, 2.1f};
// The tap area reaches this far below the ground point, over the plate.
constexpr float Footing = 0.5f;
constexpr Vec3 FingerPlace = {0, 0, -2};
constexpr float FingerDelay = 1;
}  // namespace

void MapObject::Build() {
    // This relies on the order of the enum: each type up to and including PrestigeSlasher gets the
    // stone's size. For a house the centre lies at 2.3 / 2 - 0.5 = 0.65, so the area runs from
    // -0.5 to 1.8.
    const Vec2 size = CurrentMapObjectType <= MapObjectType::PrestigeSlasher ? StoneSize : HouseSize;
    Object().Layer = MapManager::VillageTapLayer;
    Object().Add<Collider>(size, Vec2{0, size.Y / 2 - Footing});
    // Has to stay the first child, because Stand() takes child 0.
    Object().AddChild("Stand");
    MapObjectVisual = Template::Of<MapObjectVisualManager>("Visual", CurrentMapObjectType);
}

void MapObject::Init(int mapId, const MapObjectData& mapObjectData) {
    mMapId = mapId;
    IsNew = mapObjectData.IsNew;
    IsLocked = mapObjectData.IsLocked;
    IsSoftUnlocked = mapObjectData.IsSoftUnlocked;
    // The visuals supply LockedParent and UnlockedParent, and the locked look shows UnlockLevel,
    // so both steps must come before the choice of look.
    CreateVisuals();
    UnlockLevel = GetUnlockStage(CurrentMapObjectType);
    IsLocked ? EnableLockedVisual() : EnableUnlockedVisual();
}

void MapObject::CreateVisuals() {
    if (!MapObjectVisual) return;
    CreatedMapObjectVisual = MapObjectVisual.Instantiate(&Stand())->Get<MapObjectVisualManager>();
    CreatedMapObjectVisual->Init(CurrentMapObjectType);
    CurrentAnimator = CreatedMapObjectVisual->CurrentAnimator;
    LockedParent = CreatedMapObjectVisual->Locked;
    UnlockedParent = CreatedMapObjectVisual->Unlocked;
    // A visual without a finger leaves the handle as it is, and SoftUnlock then makes one.
    if (CreatedMapObjectVisual->CurrentFingerObject) CurrentFingerObject = CreatedMapObjectVisual->CurrentFingerObject;
}

void MapObject::LoadLevel(int savedLevel) {
    MaxLevel = metaManager::current->getMapObjectMaxLevel(CurrentMapObjectType);
    // With a saved level of 12 and a maximum of 10 the building gets 10, and the lower level is
    // saved at once.
    CurrentLevel = std::min(savedLevel, MaxLevel);
    if (CurrentLevel != savedLevel) Save();
}

int MapObject::GetUnlockStage(MapObjectType type) {
    return metaManager::current->getMapObjectRequiredStage(type);
}

void MapObject::Save() {
    SaveLoadManager::Instance->SetMapObject(this);
}

Map& MapObject::Land() const {
    return *Object().GetInParents<Map>();
}

bool MapObject::IsInView() const {
    return CoreGameController::Instance->IsVillage() && MapManager::Instance->CurrentVillageMap() == &Land();
}

void MapObject::EnableLockedVisual() {
    UnlockedParent->Hide();
    LockedParent->Show();
    // A requirement of 0 hides the plate: a soft-unlocked building no longer waits for a stage.
    if (CreatedMapObjectVisual) CreatedMapObjectVisual->ShowRequirement(IsSoftUnlocked ? 0 : UnlockLevel);
}

void MapObject::EnableUnlockedVisual() {
    LockedParent->Hide();
    UnlockedParent->Show();
}

void MapObject::Unlock(bool hardUnlock) {
    if (!IsLocked) Log::Error("You are trying unlock an Unlocked Map Object !!!");
    hardUnlock ? HardUnlock() : SoftUnlock();
}

void MapObject::SoftUnlock() {
    IsSoftUnlocked = true;
    const CoreGameController& battle = *CoreGameController::Instance;
    // The announcement is made while the building is new, and just when a prestige is possible but
    // not under way. IsNew is cleared and saved further down, so a later soft unlock doesn't
    // announce it again.
    if (IsNew && !battle.OnPrestige() && battle.CanMakePrestige()) {
        InfoPopupForUnlockMapObjectManager& popup = *InfoPopupForUnlockMapObjectManager::Instance;
        // The popup may have to wait for a lesson, so the building is held by a handle and checked
        // again before use.
        TutorialManager::OpenWhenNoLessonWaits(popup, [&popup, building = Handle<MapObject>(this)] {
            if (building) popup.Open(building, building->UnlockLevel);
        });
    }
    if (!CurrentFingerObject) {
        CurrentFingerObject = MapManager::Instance->FingerObjectPrefab.Instantiate(&Object());
        CurrentFingerObject->LocalPosition = FingerPlace;
    }
    StatusOfFinger(true);
    EnableLockedVisual();
    IsNew = false;
    Save();
}

void MapObject::HardUnlock() {
    EnableUnlockedVisual();
    if (CurrentFingerObject) CurrentFingerObject->Destroy();
    // Must be cleared before Unlocking: the clip that it starts reports Ready, which leads to
    // StatusOfFinger, and that would show the finger on a building still marked as locked. Save
    // needs the new state as well.
    IsLocked = false;
    Unlocking();
    Save();
    Celebrate();
    AudioManager::Instance->PlayUnlockPointSfx(1);
}

void MapObject::Celebrate() {
    if (CreatedMapObjectVisual) CreatedMapObjectVisual->Sparkle();
}

bool MapObject::Animate(std::string_view trigger, std::string_view purpose) {
    if (CurrentAnimator)
        CurrentAnimator->SetTrigger(trigger);
    else
        Log::Error(fmt::format("There is no animator for {}: {}", purpose, NameOf(CurrentMapObjectType)));
    return CurrentAnimator;
}

void MapObject::Unlocking() {
    // Without an animator there is no clip to reveal the building, so the open look is set
    // directly.
    if (!Animate("unlockedIdle", "unlocking")) EnableUnlockedVisual();
}

void MapObject::StartIdle() {
    // This is also called for buildings that are not soft-unlocked yet; StatusOfFinger keeps their
    // finger hidden.
    if (IsLocked) CallLater("OpenFinger", FingerDelay, [this] { OpenFinger(); });
    Animate(IsLocked ? "lockedIdle" : "unlockedIdle", "Idle state");
}

void MapObject::DropFromSky() {
    Animate("fall", "drop");
}

void MapObject::StatusOfFinger(bool objectReady) {
    if (!CurrentFingerObject) return;
    auto* finger = CurrentFingerObject->Get<FingerObjectSystem>();
    // The finger shows when all three hold: still locked, ready to be opened, and not in the
    // middle of a fall. Otherwise it is hidden.
    IsLocked&& IsSoftUnlocked&& objectReady ? finger->Show() : finger->HideFinger();
}

void MapObject::ClickObject() {
    if (!IsLocked) return;
    if (IsSoftUnlocked)
        Unlock(true);
    else
        PrintScreenUI::Instance->Print(fmt::format("This Feature will be unlocked at the stage {}", UnlockLevel));
    // Set for the opening tap too. Unlock has cleared IsLocked by now, so without this mark the
    // same tap would go on to open the building's popup.
    waitNextClick = true;
}

bool MapObject::TapReachesOpenBuilding() {
    if (!Land().CanMapObjectsClick()) return false;
    // Named with its class so that the base version runs; a virtual call would come back to the
    // kind's ClickObject, which called this method.
    MapObject::ClickObject();
    // Reads and resets the mark in one step. The tap that opens the building returns false here,
    // and the next one finds the mark clear and gets through.
    if (std::exchange(waitNextClick, false)) return false;
    AudioManager::Instance->PlayButtonClickSfx(1);
    return true;
}

void MapObject::ShowNotificationOnVillageButton() {
    const BottomMenuUI& menu = *BottomMenuUI::Instance;
    // The village button calls the player just for an open building, while the player is elsewhere
    // and the button can be used.
    if (IsLocked || MapManager::Instance->IsVillageMode()) return;
    if (!menu.VillageButton->IsInteractable() || menu.ButtonOf(BottomMenuElement::Village)->IsLocked()) return;
    InGameNotification::SetNotification(InGameNotificationType::VillageCall, true);
    Land().NotifyMapItemUI();
}

void MapObject::HideNotificationOnVillageButton() {
    InGameNotification::SetNotification(InGameNotificationType::VillageCall, false);
}

bool MapObject::CanAffordGemUpgrade() const {
    return CurrencyManager::Instance->CanSpendGem(upgradeIntCost);
}

}  // namespace VarnikTowerDefence
