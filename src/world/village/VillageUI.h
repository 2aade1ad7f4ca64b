#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Map;
class MapItemUI;
struct SwipeData;

// The interface of village view: a button for each land, stacked as the lands are, and the way back to the battle.
class VillageUI : public Component {
public:
    static inline Handle<VillageUI> Instance;

    void Init(const std::vector<Handle<Map>>& maps);
    void SetVisible(bool isVisible);
    void GoToBattleMapButtonUpdate(bool fromPrestige);
    void SetVisibleNavigationButtonsParent(bool status) { NavigationButtonsParent->SetActive(status); }
    void SetStatusGoBattleButton(bool status);
    void SetUiElementsTopPosition(float topPos);
    void OnMapButtonClicked(MapType mapType);
    // To the battle; after a prestige, by way of the choice of cards.
    void OnMapButtonClicked();
    void MapSelected(MapType mapType);
    MapItemUI* FindMapItemUI(MapType mapType) const;

    void Build() override;
    void OnCreated() override;
    void OnStarted() override;

    Handle<Widget> Parent;
    Handle<GameObject> NavigationButtonsParent;
    std::map<MapType, Handle<Button>> LandButtons;
    Handle<Button> GoBattleMap;
    Handle<Label> GoBattleMapText;

private:
    void OnSwipe(const SwipeData& swipe);
    void SetDiscovered(MapType mapType, bool discovered);

    Handle<Canvas> mCanvas;
    Handle<Label> mLandName;
};

}  // namespace VarnikTowerDefence
