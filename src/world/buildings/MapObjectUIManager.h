/*
 * Declares the one place through which buildings reach their popups. A building passes itself to
 * its open method, and afterwards reports changes through the update methods, which forward them
 * to the matching popup.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class ItemMapObject;
class ItemMapObjectPopupManager;
class MapObjectPopupManager;
class MetaMapObject;
class MetaMapObjectPopupManager;
class MineMapObject;
class MineMapObjectPopupManager;
class PrestigeMapObject;
class PrestigeMapObjectPopupManager;

// Hosts the four building popups, one at a time, and passes the buildings' news on to them.
class MapObjectUIManager : public Component {
public:
    // Set in OnCreated. Buildings use it without a check, so this component must exist before one
    // of them is tapped.
    static inline Handle<MapObjectUIManager> Instance;

    // While a popup is open, the village takes no taps.
    bool IsActive_MapObjectUI() const { return CanvasParent->IsShown(); }
    void MineUIOpen(MineMapObject* mine);
    void ItemUIOpen(ItemMapObject* workshop);
    void MetaUIOpen(MetaMapObject* building);
    void PrestigeUIOpen(PrestigeMapObject* stone);
    void Close();
    // Closes and hides the popups but leaves CanvasParent shown, so IsActive_MapObjectUI still
    // returns true; Close hides the canvas too.
    void CloseMapObjectUIs();

    void MineUpgradeButtonUpdate(MineMapObject* mine);
    void MetaUpgradeButtonUpdate(MetaMapObject* building);
    void PrestigeUpgradeButtonUpdate(PrestigeMapObject* stone);
    void UpdateTimeForCollectMine();
    void UpdateTimeForCollectItem();
    void SetMinePayment(const std::string& value, int level);
    void PriceForInstantCollectTextUpdate(int price);
    void MineTimerFinished();
    void ItemTimerFinished(ItemType kind);

    void Build() override;
    void OnCreated() override { Instance = this; }

    // Holds the popups as its children. Its visibility is the whole open-or-closed state.
    Handle<GameObject> CanvasParent;
    Handle<PrestigeMapObjectPopupManager> PrestigePopup;
    Handle<MineMapObjectPopupManager> MinePopup;
    Handle<ItemMapObjectPopupManager> ItemPopup;
    Handle<MetaMapObjectPopupManager> MetaPopup;

private:
    void Show(MapObjectPopupManager& popup);
};

}  // namespace VarnikTowerDefence
