/*
 * Shows the village announcement and stops the game while it is up. The Prestige land keeps the
 * mark that it was shown: Open reads it and Close sets it, so both need that land to be known to
 * MapManager.
 */
#include "world/prestige/InfoPopupForPrestigeMapUnlocked.h"
#include "battle/CoreGameController.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupForPrestigeMapUnlocked::Build() {
    ParentCanvas = Add(
        Popup(Ribbon("Village Unlocked!", Tone::Gold),
              Column(OnRays(Bobs(Icon("lands/icon_Prestige", 250), {0, 5}), 440),
                     Paragraph("A garden of ancient stones lies below the battlefield. Tap Village to look around!"),
                     TextButton("OK").Bind(CloseButton)))
            .Hidden());
}

void InfoPopupForPrestigeMapUnlocked::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &InfoPopupForPrestigeMapUnlocked::Close);
}

void InfoPopupForPrestigeMapUnlocked::Open() {
    // Returns before StopGame, so a repeated call can't leave the game stopped without a popup to
    // continue it.
    if (MapManager::Instance->FindMapByType(MapType::Prestige)->IsPopupShowed()) return;
    ParentCanvas->Show();
    CoreGameController::Instance->StopGame(false);
}

void InfoPopupForPrestigeMapUnlocked::Close() {
    // The mark is set on closing, not on opening.
    MapManager::Instance->FindMapByType(MapType::Prestige)->SetPopupShowed();
    ParentCanvas->Hide();
    CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
