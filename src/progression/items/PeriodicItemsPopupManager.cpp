/*
 * Shows the rows made by Build and holds the battle while the window is open.
 * ActivePeriodicItemsManager switches rows on and off and supplies their times, each found by its
 * kind.
 */
#include "progression/items/PeriodicItemsPopupManager.h"

#include "battle/CoreGameController.h"
#include "engine/ui/Node.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

void PeriodicItemsPopupManager::OnCreated() {
    CloseButton->OnClick.Subscribe(this, &PeriodicItemsPopupManager::Close);
}

void PeriodicItemsPopupManager::Open() {
    // Paired with ContinueGame in Close, so the window should be hidden only through Close.
    CoreGameController::Instance->StopGame(false);
    for (const TimerRow& row : mRows) {
        // The texts are filled in here because Build leaves them empty. Every row's kind must be
        // in the inventory, even while the row is hidden.
        const Item& item = *ItemManager::Instance->GetItem(row.Kind)->BaseItem;
        row.Icon->Picture = item.UiIcon;
        row.Name->SetText(item.Name);
        row.Effect->SetText(item.PopupText);
    }
    mWindow->Show();
}

void PeriodicItemsPopupManager::Close() {
    CoreGameController::Instance->ContinueGame();
    mWindow->Hide();
}

void PeriodicItemsPopupManager::SetPeriodicItemTime(ItemType kind, const std::string& timeText) {
    if (TimerRow* row = RowOf(kind)) row->Time->SetText(timeText);
}

void PeriodicItemsPopupManager::SetItemStatus(ItemType kind, bool status) {
    if (TimerRow* row = RowOf(kind)) row->Object->SetActive(status);
}

// The pointer stays good until another row is added, which only BuildRow does.
PeriodicItemsPopupManager::TimerRow* PeriodicItemsPopupManager::RowOf(ItemType kind) {
    const auto found = std::ranges::find(mRows, kind, &TimerRow::Kind);
    return found == mRows.end() ? nullptr : &*found;
}

}  // namespace VarnikTowerDefence
