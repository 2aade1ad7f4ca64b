/*
 * Declares the item chooser and its grid entries. The entries find the popup through Instance, so
 * one popup serves them all.
 */
#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// One item that the workshop can make.
class CraftItem : public Component {
public:
    void ActivateItem();

    void Build() override;
    void OnCreated() override;

    Handle<Button> ClickableObject;
    Handle<Image> Icon;
    Handle<Label> ItemName;
    ItemType ItemT = ItemType::None;
};

// Asks what the workshop should make.
class ItemProductionPopup : public Component {
public:
    static inline Handle<ItemProductionPopup> Instance;

    void Open(std::function<void(ItemType)> callback);
    // With true, the callback gets SelectedItem.
    void Close(bool state = false);
    void CreateItemsInGrid();

    void Build() override;
    void OnCreated() override;

    Handle<GameObject> ParentCanvas, ItemSlotPlacementParent;
    Template CraftItemPrefab = Template::Of<CraftItem>("CraftItem");
    Handle<Button> CloseButton;
    // Filled by CreateItemsInGrid, which adds one entry per usable kind and does not empty the
    // list first.
    std::vector<Handle<CraftItem>> craftItems;
    // The kinds on offer; the entries are created in this order.
    std::vector<ItemType> itemsWillCreate = {ItemType::SkipStage,        ItemType::PeriodicDamage,
                                             ItemType::PeriodicGold,     ItemType::FastForwardTier2,
                                             ItemType::AttackSpeedTier2, ItemType::PrestigePass};
    // Keeps the last pick, also after a later opening is cancelled.
    ItemType SelectedItem = ItemType::None;
    // Replaced by each Open and kept after Close. It may be empty, in which case a pick only
    // closes the popup.
    std::function<void(ItemType)> StartAction;
};

}  // namespace VarnikTowerDefence
