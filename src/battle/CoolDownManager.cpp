#include "CoolDownManager.h"

#include "FieldBar.h"
#include "Theme.h"

namespace VarnikTowerDefence {

void CoolDownManager::Build() {
    BarImage = Object().Add<FieldBar>(Vec2{0.55f, 0.1f}, Theme::Palette::Cool);
}

void CoolDownManager::FillBar(float fillRate) {
    BarImage->FillAmount = fillRate;
}

}  // namespace VarnikTowerDefence
