/*
 * Declares the workshop's popup on top of the shared producer popup, which calls the overrides for
 * upgrading, collecting and closing. Init must run before the button handlers, as it links the
 * workshop they act on.
 */
#pragma once

#include "world/buildings/popups/ProducerPopupManager.h"

namespace VarnikTowerDefence {

class ItemMapObject;

// The workshop's popup: choose an item, wait for it, or collect it.
class ItemMapObjectPopupManager : public ProducerPopupManager {
public:
    void Init(ItemMapObject* workshop);
    void Closing() override;
    void UpdateUpgradeButton(MapObject* mapObject) override;
    void Upgrade() override;
    void Collect() override;
    void InstantCollect() override;
    void TimerTextUpdate() override;
    void CraftItemButtonAction();
    void UpdateLevelText(int value) { ShowLevel(value); }

    void ActivateCraftingButton();
    void ActivateTimerWithInstantCollect(ItemType kind);
    // Lets the workshop report the start of a run; TimerFinished is its counterpart for the end.
    void TimerStarted(ItemType kind) { ActivateTimerWithInstantCollect(kind); }
    void ActivateCollectButton(ItemType kind);
    void TimerFinished(ItemType kind) { ActivateCollectButton(kind); }

    void Build() override;
    void OnCreated() override;

    // The workshop shown last. Closing does not clear it.
    Handle<ItemMapObject> ItemMapObj;
    Handle<Label> ItemProcessingText;
    // The countdown, shown only while an item is being made.
    Handle<GameObject> Timer;
    Handle<Button> CraftItemButton;

private:
    void OnGemChanged() override;
    // `action` is the one of the three buttons that shows.
    void ShowState(const Button* action, Sprite product, std::string text);

    Handle<Image> mProduct;
    // Crafting time of a whole run, not the time left.
    Handle<Label> mRunLength;
};

}  // namespace VarnikTowerDefence
