/*
 * Lets the player pick what the workshop makes and hands the choice to a callback. Open stores the
 * callback, a tapped entry writes its item into the shared popup and closes it with true, and
 * Close then passes the item on.
 */
#include "world/buildings/popups/ItemProductionPopup.h"
#include "battle/CoreGameController.h"
#include "progression/items/ItemManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void CraftItem::Build() {
    Add(Tappable(Panel(Tone::Neutral)
                     .Size(172, 196)
                     .Pad(10, 12, 10, 22)
                     .Add(Column(Theme::Icon({}, 116).Bind(Icon), Caption("", 22).Bind(ItemName)).Gap(8)))
            .Bind(ClickableObject));
}

void CraftItem::OnCreated() {
    ClickableObject->OnClick.Subscribe(this, &CraftItem::ActivateItem);
}

void CraftItem::ActivateItem() {
    // Set before closing, as Close hands over whatever SelectedItem holds at that moment.
    ItemProductionPopup::Instance->SelectedItem = ItemT;
    ItemProductionPopup::Instance->Close(true);
}

void ItemProductionPopup::Build() {
    ParentCanvas = Add(
        Popup(Ribbon("Workshop", Tone::Neutral),
              Column(Paragraph("What shall we make?", 28), Grid(3).Gap(12).Bind(ItemSlotPlacementParent)), &CloseButton)
            .Hidden());
}

void ItemProductionPopup::OnCreated() {
    Instance = this;
    // Wrapped in a lambda so that Close runs with its default of false and starts nothing.
    CloseButton->OnClick.Subscribe(this, [this] { Close(); });
    CoreGameController::Instance->OnCoreGameAfterLoadInit.Subscribe(this, &ItemProductionPopup::CreateItemsInGrid);
}

void ItemProductionPopup::CreateItemsInGrid() {
    for (const ItemType kind : itemsWillCreate) {
        const ItemInfo* item = ItemManager::Instance->GetItem(kind);
        // Kinds that are unknown or switched off get no entry, so the grid can be shorter than the
        // list.
        if (!item || !item->BaseItem->IsActive) continue;
        auto* entry = CraftItemPrefab.Instantiate(ItemSlotPlacementParent)->Get<CraftItem>();
        entry->ItemT = kind;
        entry->ItemName->SetText(item->BaseItem->Name);
        entry->Icon->Picture = item->BaseItem->CardIcon;
        craftItems.push_back(entry);
    }
}

void ItemProductionPopup::Open(std::function<void(ItemType)> callback) {
    StartAction = std::move(callback);
    ParentCanvas->Show();
}

void ItemProductionPopup::Close(bool state) {
    ParentCanvas->Hide();
    // Hidden first, so the callback runs with the popup already out of the way.
    if (state && StartAction) StartAction(SelectedItem);
}

}  // namespace VarnikTowerDefence
