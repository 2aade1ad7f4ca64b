/*
 * Draws the rank bar of the upgrade popup and sets off the flash when an upgrade reaches a new
 * rank. Its card button opens the upgrade page for the tower's card type.
 */
#include "towers/popups/WorldSpacePopUpWithLevel.h"
#include "data/balance/metaManager.h"
#include "engine/ui/Node.h"
#include "hud/menu/BottomMenuUI.h"

namespace VarnikTowerDefence {
namespace {

constexpr float BarDrainSeconds = 0.75f;

}  // namespace

void WorldSpacePopUpWithLevel::OnCreated() {
    WorldSpacePopUp::OnCreated();
    CardButton->OnClick.Subscribe(this, &WorldSpacePopUpWithLevel::OnCardButtonClick);
}

// The bar shows the way between two rank bounds: with bounds 10 and 25, level 13 fills 3 / 15, or
// 0.2. Without a higher bound it stays empty, which also avoids a division by zero.
void WorldSpacePopUpWithLevel::ApplyExtraValues(const WorldSpacePopUpInfo& info) {
    int lower = 0, upper = 0;
    metaManager::current->getNextTowerRankLevelBoundry(info.ExtraValue, lower, upper);
    const float share =
        upper > lower ? static_cast<float>(info.ExtraValue - lower) / static_cast<float>(upper - lower) : 0;
    RankImage->Picture = info.ExtraSprite;
    // A drain still running would overwrite the new fill.
    StopTween("LevelBar");
    LevelBar->FillAmount = Clamp01(share);
    // A rank flashes as its first level is bought, and not when the popup opens on that level.
    const bool opening = !std::exchange(mIsDrawn, true) || info.PopUpLaunch;
    // The order of the tests matters. The level is recorded only on a rank's first level, but also
    // while opening, so a later redraw of that level doesn't flash.
    if (info.ExtraValue != lower || std::exchange(LastRankFlashedLevel, lower) == lower || opening) return;

    PercentText->SetText("+" + info.Percent + "%");
    RankAnimator->SetTrigger("rankT");
    Tween("LevelBar", 1, 0, BarDrainSeconds, Ease::OutCubic, [this](float fill) { LevelBar->FillAmount = fill; });
}

void WorldSpacePopUpWithLevel::FillLevelBar(int currentLevel) {
    LevelBar->FillAmount = static_cast<float>(currentLevel) / 10;
}

void WorldSpacePopUpWithLevel::OnCardButtonClick() {
    BottomMenuUI::Instance->OnGlobalUpgradeOpenFromTower(mInfo.CardType);
}

}  // namespace VarnikTowerDefence
