/*
 * Builds the four popups into one hidden canvas, and opens, closes and updates them for the
 * buildings. Opening shows the canvas and one popup, then hands the building to the popup's Init.
 * Later news, such as ticks, finished timers and prices, is forwarded to the popup of that kind.
 * The canvas doubles as the sign that a popup is open, so showing and hiding it also decides
 * whether the village takes taps.
 */
#include "world/buildings/MapObjectUIManager.h"
#include "data/AudioManager.h"
#include "engine/ui/Node.h"
#include "world/buildings/MetaMapObject.h"
#include "world/buildings/MineMapObject.h"
#include "world/buildings/PrestigeMapObject.h"
#include "world/buildings/popups/ItemMapObjectPopupManager.h"
#include "world/buildings/popups/MetaMapObjectPopupManager.h"
#include "world/buildings/popups/MineMapObjectPopupManager.h"
#include "world/buildings/popups/PrestigeMapObjectPopupManager.h"

namespace VarnikTowerDefence {

namespace {

// Makes a hidden layer that carries the popup, and binds the field to it, so the fields are usable
// before a popup is first opened.
template <class Popup>
Node Hosted(const char* name, Handle<Popup>& field) {
    return Stack().Named(name).Fill().With<Popup>().Bind(field).Hidden();
}

}  // namespace

void MapObjectUIManager::Build() {
    // Each child must carry a MapObjectPopupManager, since CloseMapObjectUIs asks every one of
    // them for it.
    CanvasParent = Add(Stack(Hosted("StonePopup", PrestigePopup), Hosted("MinePopup", MinePopup),
                             Hosted("WorkshopPopup", ItemPopup), Hosted("UpgradePopup", MetaPopup))
                           .Fill()
                           .Hidden());
}

// Hides no other popup; that is left to closing.
void MapObjectUIManager::Show(MapObjectPopupManager& popup) {
    CanvasParent->Show();
    popup.Object().Show();
}

void MapObjectUIManager::MineUIOpen(MineMapObject* mine) {
    Show(*MinePopup);
    MinePopup->Init(mine);
}

void MapObjectUIManager::ItemUIOpen(ItemMapObject* workshop) {
    Show(*ItemPopup);
    ItemPopup->Init(workshop);
}

void MapObjectUIManager::MetaUIOpen(MetaMapObject* building) {
    Show(*MetaPopup);
    MetaPopup->Init(building);
}

void MapObjectUIManager::PrestigeUIOpen(PrestigeMapObject* stone) {
    Show(*PrestigePopup);
    PrestigePopup->Init(stone);
}

void MapObjectUIManager::Close() {
    AudioManager::Instance->PlayButtonClickSfx(1);
    CloseMapObjectUIs();
    CanvasParent->Hide();
}

void MapObjectUIManager::CloseMapObjectUIs() {
    for (GameObject* popup : CanvasParent->Children()) {
        // Closing runs on all four popups, whether they were open or not, so it has to cope with
        // one that was never given a building.
        popup->Get<MapObjectPopupManager>()->Closing();
        popup->Hide();
    }
}

void MapObjectUIManager::MineUpgradeButtonUpdate(MineMapObject* mine) {
    // Forwarded without comparing the mine, unlike the two below.
    MinePopup->UpdateUpgradeButton(mine);
}
// The two popups remember the building they show last; news of any other is not theirs.
void MapObjectUIManager::MetaUpgradeButtonUpdate(MetaMapObject* building) {
    if (MetaPopup->metaMapObject.Get() == building) MetaPopup->UpdateUpgradeButton(building);
}
void MapObjectUIManager::PrestigeUpgradeButtonUpdate(PrestigeMapObject* stone) {
    if (PrestigePopup->prestigeMapObj.Get() == stone) PrestigePopup->UpdateUpgradeButton(stone);
}
void MapObjectUIManager::UpdateTimeForCollectMine() {
    MinePopup->TimerTextUpdate();
}
// Names no workshop, so the caller must make sure that the popup is its own; ItemMapObject checks
// IsPopupActive for that.
void MapObjectUIManager::UpdateTimeForCollectItem() {
    ItemPopup->TimerTextUpdate();
}
void MapObjectUIManager::PriceForInstantCollectTextUpdate(int price) {
    MinePopup->PriceForInstantCollectUpdateText(price);
}
void MapObjectUIManager::MineTimerFinished() {
    MinePopup->TimerFinished();
}
void MapObjectUIManager::ItemTimerFinished(ItemType kind) {
    ItemPopup->ActivateCollectButton(kind);
}

void MapObjectUIManager::SetMinePayment(const std::string& value, int level) {
    MinePopup->ChangePayment(value);
    MinePopup->ChangeLevel(level);
}

}  // namespace VarnikTowerDefence
