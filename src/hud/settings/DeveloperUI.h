#pragma once

#include "hud/settings/IdentityPanel.h"

namespace VarnikTowerDefence {

// Short cuts for development. F1 opens it where the device allows that, which a release game never does.
class DeveloperUI : public IdentityPanel {
public:
    static inline Handle<DeveloperUI> Instance;

    static void ResetGame();
    void ClearMeta();
    void SkipTutorial();
    static void SkipWave();
    static void SkipStage();
    static void GiveItem();
    static void ResetCurrency();

    void Build() override;
    void OnCreated() override;
    void OnFrame() override;

    Handle<Button> ResetButton, ClearMetaButton, SkipTutorialButton, SkipWaveButton, SkipStageButton, GiveItemButton,
        ResetCurrencyButton;
};

}  // namespace VarnikTowerDefence
