/*
 * Suggests a prestige in a popup that can be closed or followed to the prestige button. Two flags
 * limit it: a saved one, set by Close, and firstOpen, which lasts as long as this component. Both
 * ways out of the popup run through Close.
 */
#include "world/prestige/InfoPopupPrestigeHelperIngame.h"
#include "battle/CoreGameController.h"
#include "data/save/SaveLoadManager.h"
#include "hud/dialogs/PrintScreenUI.h"
#include "hud/menu/BottomMenuUI.h"
#include "theme/Theme.h"
#include "world/lands/MapManager.h"
#include "world/prestige/PrestigeButtonManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopupPrestigeHelperIngame::Build() {
    ParentCanvas =
        Add(Popup(Ribbon("Getting tough?"),
                  Column(OnRays(Breathes(Icon("icons/prestige", 190)), 380),
                         Paragraph("Make a prestige to earn orbs. With them, your next run will go much further!"),
                         TextButton("Let's go!").Bind(LetsGoButton)),
                  &CloseButton)
                .Hidden());
}

void InfoPopupPrestigeHelperIngame::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &InfoPopupPrestigeHelperIngame::Close);
    LetsGoButton->OnClick.Subscribe(this, &InfoPopupPrestigeHelperIngame::GoForPrestigeTutorial);
}

void InfoPopupPrestigeHelperIngame::Open() {
    // The exchange returns the old value: false at the first call, which goes on and shows the
    // popup, and true from then on. With the saved flag set, firstOpen isn't touched at all.
    if (SaveLoadManager::Instance->SaveData()->TutData.PrestigeInstructor || std::exchange(firstOpen, true)) return;
    ParentCanvas->Show();
}

void InfoPopupPrestigeHelperIngame::Close() {
    SaveLoadManager::Instance->SetPrestigeInstructorEntered();
    ParentCanvas->Hide();
}

void InfoPopupPrestigeHelperIngame::GoForPrestigeTutorial() {
    PrintScreenUI::Instance->Print("Go to prestige tutorial");
    // The open menu page is closed before the view changes to the village and its Prestige land,
    // where the finger then points at the button.
    BottomMenuUI::Instance->CloseLastOpenedPage(nullptr);
    CoreGameController::Instance->ToggleVillageMode(false, true);
    MapManager::Instance->GotoVillageMap(MapType::Prestige);
    PrestigeButtonManager::Instance->FingerShow();
    // Also saves that the suggestion was taken, so it isn't made again.
    Close();
}

}  // namespace VarnikTowerDefence
