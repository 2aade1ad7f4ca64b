/*
 * Shows a newly available building and, on "Visit", takes the player to the map it stands on. Open
 * pauses the game and remembers the building; Close resumes the game and needs that building to
 * find the map.
 */
#include "world/buildings/popups/InfoPopupForUnlockMapObjectManager.h"
#include "battle/CoreGameController.h"
#include "data/TowerVisualManager.h"
#include "hud/menu/BottomMenuUI.h"
#include "theme/Theme.h"
#include "world/buildings/MapObject.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupForUnlockMapObjectManager::Build() {
    ParentCanvas = Add(Popup(Ribbon("New Building!", Tone::Gold),
                             Column(OnRays(Breathes(Picture().Size(320, 270).Bind(MapObjectImage), 0.03f), 440),
                                    Caption("", 40).Bind(InfoText), Paragraph().Bind(mDescription),
                                    IconTextButton("icons/village", "Visit").Bind(mVisitButton)))
                           .Hidden());
}

void InfoPopupForUnlockMapObjectManager::OnCreated() {
    Instance = this;
    mVisitButton->OnClick.Subscribe(this, &InfoPopupForUnlockMapObjectManager::Close);
}

void InfoPopupForUnlockMapObjectManager::Open(MapObject* mapObject, int /*stage*/) {
    const MapObjectType type = mapObject->CurrentMapObjectType;
    const MapObjectSprite* data = TowerVisualManager::Instance->GetMapObjectSpriteData(type);
    // Leaves before anything is shown or paused, so a type without sprite data cannot halt the
    // game behind a popup that never appears.
    if (!data) return Log::Error("Can't find Map Object Sprite: " + NameOf(type));
    InfoText->SetText(data->LongName);
    InfoText->Style.Fill = data->TitleColor;
    mDescription->SetText(data->Description);
    MapObjectImage->Picture = data->MapObjectSpriteForUI_;
    ParentCanvas->Show();
    // Close reads the map from here, so Open must have succeeded before Close runs.
    mObj = mapObject;
    CoreGameController::Instance->StopGame(false);
}

void InfoPopupForUnlockMapObjectManager::Close() {
    // Stages won during an absence bring the announcement over whatever page was left open.
    BottomMenuUI::Instance->CloseLastOpenedPage(nullptr);
    CoreGameController::Instance->ContinueGame();
    // The building's map is made current before the switch to the village, so that the switch
    // leads to the right one.
    MapManager::Instance->SetCurrentVillageMap(MapManager::Instance->FindMapById(mObj->MapID()));
    CoreGameController::Instance->ToggleVillageMode(false, true);
    ParentCanvas->Hide();
}

}  // namespace VarnikTowerDefence
