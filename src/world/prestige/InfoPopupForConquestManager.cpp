/*
 * Builds a hidden victory popup that Open fills with the name and picture of the land MapManager
 * gives as the previous battle land. Continue hides it and hands control on to CoreGameController.
 */
#include "world/prestige/InfoPopupForConquestManager.h"
#include "battle/CoreGameController.h"
#include "data/TowerVisualManager.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupForConquestManager::Build() {
    ParentCanvas =
        Add(Popup(Ribbon("Victory!", Tone::Gold).Bind(Title),
                  Column(OnRays(Bobs(Icon({}, 250).Bind(MapImage), {0, 5}), 440),
                         Caption("", 32, Palette::Gold).Bind(InfoText), Paragraph("The settlers are on their way!"),
                         TextButton("Continue").Bind(ContinueButton)))
                .Hidden());
}

void InfoPopupForConquestManager::OnCreated() {
    Instance = this;
    ContinueButton->OnClick.Subscribe(this, &InfoPopupForConquestManager::ContinueButtonPressed);
}

void InfoPopupForConquestManager::Open() {
    // The land is read anew at each opening, and nothing here checks whether one was really won,
    // so the caller decides when Open is due.
    const MapType conquered = MapManager::PreviousBattleMapType();
    InfoText->SetText("You have conquered " + NameOf(conquered));
    MapImage->Picture = TowerVisualManager::Instance->GetMapSprite(conquered);
    ParentCanvas->Show();
}

void InfoPopupForConquestManager::ContinueButtonPressed() {
    // Hidden first, so that whatever CoreGameController brings up next isn't shown under this
    // popup.
    ParentCanvas->Hide();
    CoreGameController::Instance->OkButtonPressed_WarnIfNewLandOpened();
}

}  // namespace VarnikTowerDefence
