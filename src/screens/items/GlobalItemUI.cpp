/*
 * Fills the items page and ties it to the battle, which is paused while the page is open.
 * FillCardGrid turns the three lists of ItemManager into rows under headings, and keeps typed
 * handles to them. Opening the page refreshes each row, since the rows don't follow all changes by
 * themselves.
 */
#include "screens/items/GlobalItemUI.h"

#include "battle/CoreGameController.h"
#include "data/save/SaveLoadManager.h"
#include "engine/ui/Node.h"
#include "hud/tutorial/TutorialPopup.h"
#include "online/AnalyticsManager.h"
#include "progression/items/ItemManager.h"
#include "screens/items/ClickUseUIItem.h"
#include "screens/items/PeriodicUIItem.h"
#include "screens/items/PermanentUIItem.h"

namespace VarnikTowerDefence {

namespace {

template <class Row, class Kind>
std::vector<Handle<Row>> MakeRows(std::vector<Kind>& items, const Template& row, GameObject* parent,
                                  const std::string& buttonText) {
    std::vector<Handle<Row>> rows;
    for (Kind& item : items) {
        rows.push_back(row.Instantiate(parent)->Get<Row>());
        // The row keeps a pointer to the element itself, so the manager's list must not reallocate
        // or shrink while its rows exist.
        rows.back()->Init(&item, buttonText);
    }
    return rows;
}

}  // namespace

void GlobalItemUI::OnCreated() {
    CloseButton->OnClick.Subscribe(this, &GlobalItemUI::OnCloseClick);
    HelpButton->OnClick.Subscribe(this, &GlobalItemUI::OnHelpClick);
}

void GlobalItemUI::FillCardGrid() {
    ItemManager& items = *ItemManager::Instance;
    // Makes a repeated Init replace the rows rather than double them. Headings and rows then
    // appear in the order of the calls below.
    ItemsParent->DestroyChildren();
    AddHeading("For Good");
    PermanentItemList =
        MakeRows<PermanentUIItem>(items.PermenantItemList, PermanentUIItemPrefab, ItemsParent, PermanentItemButtonText);
    AddHeading("At Once");
    ClickUseItemList =
        MakeRows<ClickUseUIItem>(items.ClickUseItemList, ClickUseItemPrefab, ItemsParent, ClickUseItemButtonText);
    AddHeading("For a While");
    PeriodicItemList =
        MakeRows<PeriodicUIItem>(items.PeriodicItemList, PeriodicItemPrefab, ItemsParent, PeriodicItemButtonText);
}

void GlobalItemUI::OnOpened() {
    CoreGameController::Instance->StopGame(true);
    UpdateItemsInfo();
    // Help opens by itself as long as the save data doesn't mark this page as visited.
    if (!SaveLoadManager::Instance->SaveData()->TutData.GlobalItemUI) {
        OnHelpClick();
        SaveLoadManager::Instance->SetGlobalItemUIEntered();
    }
    AnalyticsManager::Current->onPageOpened("globalItem");
}

void GlobalItemUI::OnHelpClick() {
    if (!CurrentTutorialPopup) return Log::Error("TutorialPopup Cannot Find(Global Item UI)");
    CurrentTutorialPopup->Open();
}

void GlobalItemUI::Close() {
    BottomMenuPage::Close();
    CoreGameController::Instance->ContinueGame();
}

void GlobalItemUI::UpdateItemsInfo() {
    // Walks the children rather than the three lists, so rows of all kinds are covered through
    // their common base.
    for (UIItem* row : ItemsParent->GetAllInChildren<UIItem>()) row->UpdateInfo();
}

void GlobalItemUI::ResetItems() {
    // Rows whose item isn't pre-usable ignore the call.
    for (ClickUseUIItem* row : ClickUseItemList) row->ResetItem();
}

}  // namespace VarnikTowerDefence
