#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

class ClickUseUIItem;
class PeriodicUIItem;
class PermanentUIItem;
class TutorialPopup;

// The items page: a row for each active item. Changes made elsewhere show when it next opens.
class GlobalItemUI : public BottomMenuPage {
public:
    void Init() { FillCardGrid(); }
    void OnOpened() override;
    void Close() override;
    // Refills the uses that come with each run.
    void ResetItems();
    void UpdateItemsInfo();
    void OnCloseClick() { Close(); }
    void OnHelpClick();

    void Build() override;
    void OnCreated() override;

    Handle<Button> CloseButton, HelpButton;
    Handle<Widget> GlobalItemViewParent;
    Template PermanentUIItemPrefab, PeriodicItemPrefab, ClickUseItemPrefab;
    Handle<GameObject> ItemsParent;
    std::vector<Handle<PermanentUIItem>> PermanentItemList;
    std::vector<Handle<ClickUseUIItem>> ClickUseItemList;
    std::vector<Handle<PeriodicUIItem>> PeriodicItemList;
    Handle<TutorialPopup> CurrentTutorialPopup;
    std::string PermanentItemButtonText = "UPGRADE", ClickUseItemButtonText = "LET'S DO IT",
                PeriodicItemButtonText = "LET'S DO IT";

private:
    void FillCardGrid();
    void AddHeading(const std::string& title);
};

}  // namespace VarnikTowerDefence
