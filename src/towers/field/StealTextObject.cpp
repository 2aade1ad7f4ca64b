/*
 * Shows an amount as a loss in outlined text, and serves for one showing only, as the object
 * destroys itself afterwards.
 */
#include "towers/field/StealTextObject.h"
#include "data/util/Extensions.h"
#include "engine/draw/Renderer.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

void StealTextObject::Build() {
    StealText = Object().Add<TextRenderer>(Theme::Outlined(32, Theme::Palette::Bad));
    StealText->Order = Theme::DrawOrder::FieldNumbers;
}

void StealTextObject::SetStealText(double amount) {
    // The minus is always added, so the amount is expected to be positive.
    StealText->Text = "-" + Extensions::ToStringNotation(amount);
    CallLater("Destroy", 2, [this] { Object().Destroy(); });
}

}  // namespace VarnikTowerDefence
