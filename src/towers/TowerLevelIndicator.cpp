/*
 * Shows a tower's level as a world-space label that starts hidden; Build binds Text, so it must
 * run before Show.
 */
#include "towers/TowerLevelIndicator.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

void TowerLevelIndicator::Build() {
    Object().Add<Canvas>(Theme::DrawOrder::FieldNumbers, Canvas::Space::World);
    Add(Theme::SpringsIn(Theme::Tag("", 24).MinSize(48, 0).Bind(Text)));
    Hide();
}

void TowerLevelIndicator::Show(int level) {
    Text->SetText(std::to_string(level));
    Object().Show();
}

}  // namespace VarnikTowerDefence
