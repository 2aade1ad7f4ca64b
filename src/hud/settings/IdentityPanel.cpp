/*
 * Shows who is playing which build, and stops the battle while the panel is open. Open remembers
 * whether a battle was running, and Close continues it only in that case.
 */
#include "hud/settings/IdentityPanel.h"

#include "battle/CoreGameController.h"
#include "data/AudioManager.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "platform/Device.h"
#include "platform/Registry.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node IdentityPanel::BuildIdentity() {
    return Column(PaperText("", 22).Bind(PlayerInfoText), PaperText("", 20).Bind(BuildInfoText)).Gap(2);
}

void IdentityPanel::Open() {
    BuildInfoText->SetText(Platform::Get<Platform::Device>().AppVersion() + " - " +
                           metaManager::current->getMetaVersion());
    PlayerInfoText->SetText("ID: " + SaveLoadManager::Instance->SaveData()->Player.PlayfabId);
    ParentCanvas->Show();
    // Must be read before StopGame. The flag is only ever added to here, so a second Open on a
    // stopped battle doesn't forget the first.
    mHasPausedBattle |= CoreGameController::Instance->IsGamePlaying();
    CoreGameController::Instance->StopGame(false);
    AudioManager::Instance->PlayButtonClickSfx(1);
}

void IdentityPanel::Close() {
    ParentCanvas->Hide();
    // Clearing the flag while reading it keeps a second Close from continuing the battle again.
    if (std::exchange(mHasPausedBattle, false)) CoreGameController::Instance->ContinueGame();
}

}  // namespace VarnikTowerDefence
