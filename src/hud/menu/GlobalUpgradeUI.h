#pragma once

#include "data/Game.h"
#include "hud/menu/BottomMenuPage.h"

namespace VarnikTowerDefence {

class CardInfo;
class TabUI;
class TutorialPopup;

// The cards page: a tab each for towers, dragons and slashers.
class GlobalUpgradeUI : public BottomMenuPage {
public:
    // 1 for towers, 2 for dragons, 3 for slashers.
    static inline int lastSlectedTab = 0;

    void OnOpened() override;
    void Close() override;
    // Opens the page on a tower's card.
    void OpenGlobalUpgrade(CardInfo* card);
    void OnCloseClick() { Close(); }
    void OnHelpClick();
    void OnTowerTabClick(bool toggle);
    void OnTowerTabClick(const CardInfo* focusedCard) { OpenTab(CardType::Tower, focusedCard); }
    void OnDragonTabClick(bool toggle);
    void OnSlasherTabClick(bool toggle);
    void TryShowNotifications();
    void ChangeColor(int TabNo);
    void CloseLastOpenedTab(const TabUI* tabUI);

    void Build() override;
    void OnCreated() override;

    Handle<Toggle> TowerTabToggle, DragonTabToggle, SlasherTabToggle;
    Handle<Button> CloseButton, HelpButton;
    Handle<TabUI> TowerTab, DragonTab, SlasherTab;
    Handle<Widget> GlobalUpgradeViewParent;
    Handle<TutorialPopup> CurrentTutorialPopup;
    // News since the page was last open.
    bool HasTowerTabNotif = false, HasDragonTabNotif = false, HasSlasherTabNotif = false;

private:
    void OpenTab(CardType kind, const CardInfo* focusedCard = nullptr);
    void OpenOnNews();
    void OfferHelp();

    Handle<TabUI> mLastOpenedTab;
};

}  // namespace VarnikTowerDefence
