#include "hud/menu/BottomMenuPage.h"

#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "hud/InGameUI.h"

namespace VarnikTowerDefence {

void BottomMenuPage::ToggleOpen() {
    if (mIsOpened) return Close();
    Object().Show();
    mIsOpened = true;
    AudioManager::Instance->PlayOpenBottomMenuSfx(1);
    // Before OnOpened, in which a page may refuse to open and close again.
    CoreGameController::Instance->SetCanShowFullScreenTutorial(false);
    OnOpened();
}

void BottomMenuPage::Close() {
    CoreGameController::Instance->SetCanShowFullScreenTutorial(true);
    Object().Hide();
    InGameUI::Instance->TryUnlockGemButtonUI();
    mIsOpened = false;
    AudioManager::Instance->PlayOpenBottomMenuSfx(1);
}

}  // namespace VarnikTowerDefence
