/*
 * Draws the boss's icon, health number and bar. Init sets the full health that later updates are
 * measured against, so it has to come first.
 */
#include "hud/stage/BossObjectiveItem.h"

#include "data/TowerVisualManager.h"
#include "data/util/Extensions.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void BossObjectiveItem::Build() {
    Add(ProgressBar(BossHealthImage, Tone::Danger, 42).Margin(40, 0, 0, 0).Add(Caption("", 26).Bind(BossHealthText)));
    Add(Icon("ui/round_danger", 68).AtX(Align::Start).Add(Breathes(Icon({}, 62)).Bind(BossIconImage)));
}

void BossObjectiveItem::Init(int enemyId, double fullHealth) {
    mEnemyId = enemyId;
    FullHealth = fullHealth;
    BossIconImage->Picture = TowerVisualManager::Instance->GetObjectiveSprite(enemyId);
    Object().Show();
    FillHealthBar();
}

void BossObjectiveItem::UpdateBossHealth(double health) {
    health = std::max(health, 0.0);
    BossHealthText->SetText(Extensions::ToStringNotation(health));
    // The number changes at once while the bar glides: 50 of 200 heads for a fill of 0.25. The
    // ratio is capped before the cast, so a health above the full one leaves the bar full.
    Tween("BossHealth", BossHealthImage->FillAmount, Clamp01(static_cast<float>(std::min(health / FullHealth, 1.0))), 1,
          Ease::OutCubic, [this](float fill) { BossHealthImage->FillAmount = fill; });
}

void BossObjectiveItem::FillHealthBar() {
    // A tween still under way would overwrite the full bar on its next step.
    StopTween("BossHealth");
    BossHealthImage->FillAmount = 1;
    BossHealthText->SetText(Extensions::ToStringNotation(FullHealth));
}

}  // namespace VarnikTowerDefence
