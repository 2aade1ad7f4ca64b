/*
 * Opens a popup when a button is pressed and closes it on release. The base class listens to the
 * button and calls ShowInfo and HideInfo, in which each subclass drives the shared instance of its
 * own popup. The enemy and boss versions take the id to show from an item on the same object.
 */
#include "hud/info/Pressable.h"

#include "engine/ui/Button.h"
#include "hud/info/PressablePopup.h"
#include "hud/stage/BossObjectiveItem.h"
#include "hud/stage/ObjectiveItem.h"

namespace VarnikTowerDefence {

void Pressable::OnCreated() {
    auto* button = Object().Get<Button>();
    button->IsSilent = true;
    button->OnPress.Subscribe(this, &Pressable::OnPointerDown);
    button->OnRelease.Subscribe(this, &Pressable::OnPointerUp);
}

void Pressable::OnPointerDown() {
    mIsInfoVisible = true;
    ShowInfo();
}

void Pressable::OnPointerUp() {
    mIsInfoVisible = false;
    HideInfo();
}

void EnemyPressable::OnCreated() {
    // Without the base call, the button's events would never reach this object.
    Pressable::OnCreated();
    mEnemyObjectiveItem = Object().Get<ObjectiveItem>();
}

void EnemyPressable::ShowInfo() {
    if (!mEnemyObjectiveItem) return Log::Error("Can't find enemy objective item");
    // The bubble is placed before it is opened, so that it appears in the right spot.
    EnemyPressablePopup::Instance->PointAt(*Object().AsWidget());
    EnemyPressablePopup::Instance->Open(mEnemyObjectiveItem->EnemyId());
}

void EnemyPressable::HideInfo() {
    EnemyPressablePopup::Instance->Close();
}

void BossPressable::OnCreated() {
    Pressable::OnCreated();
    mBossObjectiveItem = Object().Get<BossObjectiveItem>();
}

void BossPressable::ShowInfo() {
    if (!mBossObjectiveItem) return Log::Error("Can't find boss objective item.");
    BossPressablePopup::Instance->PointAt(*Object().AsWidget());
    // The id is read from the item at each press, not kept from OnCreated.
    BossPressablePopup::Instance->Open(mBossObjectiveItem->EnemyId());
}

void BossPressable::HideInfo() {
    BossPressablePopup::Instance->Close();
}

void GoldPressable::ShowInfo() {
    GoldPressablePopup::Instance->PointAt(*Object().AsWidget());
    GoldPressablePopup::Instance->Open();
}

void GoldPressable::HideInfo() {
    GoldPressablePopup::Instance->Close();
}

}  // namespace VarnikTowerDefence
