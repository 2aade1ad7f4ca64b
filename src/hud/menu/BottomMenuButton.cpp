#include "hud/menu/BottomMenuButton.h"

#include "hud/menu/BottomMenuPage.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void BottomMenuButton::Build() {
    const auto look = [](const Node& icon, const Node& text) {
        return Column(icon, text).At(Align::Fill, Align::End).Gap(-4);
    };
    LockObj = Add(look(Icon("icons/lock", 50).Tint(Palette::Muted).Margin(0, 4),
                       Caption("", 20, Palette::Muted).Bind(StageText)));
    UnlockObj = Add(look(Pulses(Icon(mIcon, 72), "Pressed").Bind(IconObject), Caption(mText, 22)).Margin(0, -16, 0, 0));
    // It stays within the bar, clear of the tower choice and the pages.
    FingerObject = Add(Stack(Bobs(Icon("icons/finger", 70), {0, 6})).Turn(50).Float(Align::End).Shift(6, 6).Hidden());
}

void BottomMenuButton::SetLock(bool isLocked) {
    LockObj->SetActive(isLocked);
    UnlockObj->SetActive(!isLocked);
    mIsLocked = isLocked;
}

void BottomMenuButton::SetStageText(int stage) {
    // A button that no stage opens says so, rather than naming a stage that never comes.
    StageText->SetText(stage >= 0 ? fmt::format("Stage {}", stage) : "Coming soon");
}

void BottomMenuButton::OnFrame() {
    if (Page && std::exchange(mLit, Page->IsOpened()) != mLit) SetTone(Object(), mLit ? Tone::Gold : Tone::Dark);
}

}  // namespace VarnikTowerDefence
