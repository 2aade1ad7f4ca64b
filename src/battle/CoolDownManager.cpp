/*
 * Puts a bar on the tower's object and passes the fill rate to it unchanged. Build has to run
 * before FillBar, because it creates the bar.
 */
#include "battle/CoolDownManager.h"

#include "battle/FieldBar.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

void CoolDownManager::Build() {
    BarImage = Object().Add<FieldBar>(Vec2{0.55f, 0.1f}, Theme::Palette::Cool);
}

void CoolDownManager::FillBar(float fillRate) {
    BarImage->FillAmount = fillRate;
}

}  // namespace VarnikTowerDefence
