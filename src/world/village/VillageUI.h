#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class Map;
class MapItemUI;

// TODO: seam
class VillageUI : public Component {
public:
    static inline Handle<VillageUI> Instance;

    void Init(const std::vector<Handle<Map>>&) {}
    void SetVisible(bool) {}
    void SetVisibleNavigationButtonsParent(bool) {}
    void SetStatusGoBattleButton(bool) {}
    void SetUiElementsTopPosition(float) {}
    void MapSelected(MapType) {}
    MapItemUI* FindMapItemUI(MapType) { return nullptr; }
};

}  // namespace VarnikTowerDefence
