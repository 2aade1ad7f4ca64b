/*
 * Lays out village view and turns taps and swipes into moves between lands or back to the battle.
 * Build fills LandButtons, and OnCreated, Init and MapSelected work from that map, so Build has to
 * come first. Taps on the land buttons and swipes meet in OnMapButtonClicked, which hands the move
 * to MapManager or CoreGameController.
 */
#include "world/village/VillageUI.h"
#include "battle/CoreGameController.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"
#include "world/village/MapItemUI.h"
#include "world/village/NotUnlockInfoShower.h"
#include "world/village/SwipeDetector.h"

namespace VarnikTowerDefence {

using namespace Theme;

void VillageUI::Build() {
    const Node lands = Column().Gap(10);
    // The walk from DarkLand to None settles which lands get a button and in what order.
    for (MapType land = MapType::DarkLand; land != MapType::None; land = MapManager::GetPreviousGroundType(land))
        lands.Add(Tappable().Named(NameOf(land) + "Button").Size(86, 88).Bind(LandButtons[land]).With<MapItemUI>(land));
    Add(Stack(Ribbon("", Tone::Neutral).Bind(mLandName).AtY(Align::Start).Margin(0, TopBarHeight + 4, 0, 0),
              lands.AtX(Align::End).Margin(0, 0, 12, 0).Bind(NavigationButtonsParent),
              IconTextButton("icons/battle", "", Tone::Danger)
                  .Named("GoBattle")
                  .Bind(GoBattleMap)
                  .Bind(GoBattleMapText)
                  .AtY(Align::End)
                  .Margin(0, 0, 0, BottomBarHeight + 12))
            .Fill()
            .Bind(Parent));
}

void VillageUI::OnCreated() {
    Instance = this;
    mCanvas = Object().Get<Canvas>();
    // The land is copied into the handler as type, since the loop's binding is gone by the time of
    // a click. Until Init has seen the maps, Prestige alone can be pressed.
    for (const auto& [land, button] : LandButtons) {
        button->OnClick.Subscribe(this, [this, type = land] { OnMapButtonClicked(type); });
        SetDiscovered(land, land == MapType::Prestige);
    }
    GoBattleMap->OnClick.Subscribe(this, [this] { OnMapButtonClicked(); });
    mCanvas->SetEnabled(false);
}

// Waits for OnStarted because the detector sets its Instance in its own OnCreated.
void VillageUI::OnStarted() {
    SwipeDetector::Instance->OnSwipe.Subscribe(this, &VillageUI::OnSwipe);
}

void VillageUI::SetDiscovered(MapType mapType, bool discovered) {
    LandButtons.at(mapType)->SetInteractable(discovered);
    FindMapItemUI(mapType)->SetActive(discovered);
}

void VillageUI::Init(const std::vector<Handle<Map>>& maps) {
    for (const Map* map : maps) {
        MapItemUI& item = *FindMapItemUI(map->MapT);
        if (map->MapMode() != MapModeType::Undiscovered) SetDiscovered(map->MapT, true);
        item.BattleGround(map->MapMode() == MapModeType::BattleGround);
        item.itemDeactive->Get<NotUnlockInfoShower>()->Init();
    }
    mCanvas->SetEnabled(false);
}

// The label is renewed on showing, as ComeFromPrestige may have changed while the canvas was off.
void VillageUI::SetVisible(bool isVisible) {
    mCanvas->SetEnabled(isVisible);
    if (isVisible) GoToBattleMapButtonUpdate(CoreGameController::Instance->ComeFromPrestige);
}

void VillageUI::GoToBattleMapButtonUpdate(bool fromPrestige) {
    GoBattleMapText->SetText(fromPrestige ? "START BATTLE" : "GO BATTLE MAP");
}

void VillageUI::SetStatusGoBattleButton(bool status) {
    GoBattleMap->Object().SetActive(status);
}

void VillageUI::SetUiElementsTopPosition(float topPos) {
    Parent->Margin.Top = topPos;
}

// The land being fought over leads to the battle, not to its village map, whether it was tapped or
// reached by a swipe.
void VillageUI::OnMapButtonClicked(MapType mapType) {
    if (mapType == MapManager::Instance->CurrentBattleMap()->MapT) return OnMapButtonClicked();
    MapManager::Instance->GotoVillageMap(mapType);
}

void VillageUI::OnMapButtonClicked() {
    if (CoreGameController::Instance->ComeFromPrestige) return CoreGameController::Instance->OpenSlotScreenUI();
    MapManager::Instance->GotoBattleMap();
}

// Swiping up goes to the land whose button Build added next, swiping down to the one before.
// Sideways strokes, and strokes past either end, give None and do nothing.
void VillageUI::OnSwipe(const SwipeData& swipe) {
    if (!CoreGameController::Instance->IsVillage()) return;
    const MapType here = MapManager::Instance->CurrentVillageMap()->MapT;
    const MapType there = swipe.Direction == SwipeDirection::Down ? MapManager::GetNextGroundType(here)
                          : swipe.Direction == SwipeDirection::Up ? MapManager::GetPreviousGroundType(here)
                                                                  : MapType::None;
    if (there != MapType::None) OnMapButtonClicked(there);
}

// A land without a button leaves the name and the blinking as they were.
void VillageUI::MapSelected(MapType mapType) {
    if (!LandButtons.contains(mapType)) return;
    for (const auto& [land, button] : LandButtons) FindMapItemUI(land)->Blink(land == mapType);
    FindMapItemUI(mapType)->Notify(false);
    mLandName->SetText(NameOf(mapType));
}

// Gives nullptr for a land without a button, so callers that dereference the result must pass a
// land that is in LandButtons.
MapItemUI* VillageUI::FindMapItemUI(MapType mapType) const {
    if (const auto found = LandButtons.find(mapType); found != LandButtons.end())
        return found->second->Object().Get<MapItemUI>();
    Log::Error("Can't find MapItemObject In this type:" + NameOf(mapType));
    return nullptr;
}

}  // namespace VarnikTowerDefence
