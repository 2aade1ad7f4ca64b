/*
 * Wires the developer panel's buttons to short cuts that change the save, the wave, the items and
 * the currencies, and opens the panel on F1. The handles subscribed in OnCreated are bound by
 * Build, so the layout must exist first.
 */
#include "hud/settings/DeveloperUI.h"

#include "battle/CoreGameController.h"
#include "battle/StageController.h"
#include "data/balance/metaManager.h"
#include "data/save/SaveLoadManager.h"
#include "data/util/Utility.h"
#include "engine/scene/Input.h"
#include "engine/ui/Node.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Device.h"
#include "platform/Registry.h"
#include "progression/items/ItemManager.h"

namespace VarnikTowerDefence {

void DeveloperUI::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, [this] { Close(); });
    ResetButton->OnClick.Subscribe(this, ResetGame);
    ClearMetaButton->OnClick.Subscribe(this, &DeveloperUI::ClearMeta);
    SkipTutorialButton->OnClick.Subscribe(this, &DeveloperUI::SkipTutorial);
    SkipWaveButton->OnClick.Subscribe(this, SkipWave);
    SkipStageButton->OnClick.Subscribe(this, SkipStage);
    GiveItemButton->OnClick.Subscribe(this, GiveItem);
    ResetCurrencyButton->OnClick.Subscribe(this, ResetCurrency);
}

void DeveloperUI::OnFrame() {
    // The panel shows the meta version when it opens, so it waits until the balance data is ready.
    if (Input::KeyPressed(Key::F1) && Platform::Get<Platform::Device>().AllowsDeveloperPanel() &&
        metaManager::current->IsReady())
        Open();
}

void DeveloperUI::ResetGame() {
    Utility::RestartScene(true);
}

void DeveloperUI::ClearMeta() {
    // The save is forced before the clearing and the restart, which follow a quarter of a second
    // later.
    SaveLoadManager::Instance->ForceSave();
    CallLater("EndClearingMeta", 0.25f, [] {
        metaManager::ClearMeta();
        Utility::RestartScene(false);
    });
}

void DeveloperUI::SkipTutorial() {
    SaveLoadManager& saves = *SaveLoadManager::Instance;
    // The reset comes first, or it would undo the tutorial marks and the game phase set below.
    saves.SaveData()->ResetToDefaults();
    saves.SetAllTutorialsAsCompleted();
    saves.SetGamePhase(GamePhase::GameStart);
    saves.ForceSave();
    CallLater("EndSkippingTutorial", 0.2f, [] { Utility::RestartScene(false); });
}

void DeveloperUI::SkipWave() {
    // Goes to the level after the present one, so 12 becomes 13.
    CoreGameController::Instance->WaveJump(StageController::Instance->TotalLevel() + 1);
}

void DeveloperUI::SkipStage() {
    // The jump lands this many waves short of the end of a stage: with a stage index of 2 and 10
    // waves a stage, (2 + 1) * 10 - 4 gives 26.
    constexpr int wavesBeforeBoss = 4;
    CoreGameController::Instance->WaveJump(
        (StageController::Instance->StageIndex() + 1) * metaManager::current->getWaveCount() - wavesBeforeBoss);
}

void DeveloperUI::GiveItem() {
    constexpr int units = 5;
    for (const ItemType kind : MembersOf<ItemType>())
        if (kind != ItemType::None) ItemManager::Instance->IncreaseAmount(kind, units);
}

void DeveloperUI::ResetCurrency() {
    PlayfabManager::ResetCurrencies();
}

}  // namespace VarnikTowerDefence
