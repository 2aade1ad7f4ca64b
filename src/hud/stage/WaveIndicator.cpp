/*
 * Builds a wave's dot in three looks, plain, focussed and complete, and shows one of them at a
 * time. Init puts a dot back to the plain look with a new text, and Focus and OnComplete switch it
 * through ShowOnly.
 */
#include "hud/stage/WaveIndicator.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node WaveIndicator::Track(float width) {
    // A crowded dot is 34 wide instead of 42, so its piece shrinks from 60 to about 48.6.
    const float share = width / Width;
    return Picture("ui/fill_confirm").Size(60 * share, 10);
}

void WaveIndicator::Build() {
    const float share = mWidth / Width;
    WaveDefault = Add(Panel(Tone::Dark)
                          .Pad(9, 0, 9, 6)
                          .MinSize(mWidth - 4, 42)
                          .Add(Caption("", 18, Palette::Muted).Bind(WaveDefaultText)));
    WaveFocussed =
        Add(Breathes(Panel(Tone::Gold).Pad(9, 0, 9, 6).MinSize(mWidth + 2, 48).Add(Caption("", 22).Bind(WaveFocusText)))
                .Hidden());
    WaveCompleteObj = Add(Stack(Track(mWidth).Float().Shift(30 * share, 0),
                                Icon("ui/round_paper", mWidth - 2).Pad(0, 0, 0, 3).Add(Icon("icons/check", 26 * share)))
                              .Hidden());
}

void WaveIndicator::MarkAsBoss() {
    // Only the plain look takes the danger tone; Init leaves that and the wider place as they are.
    SetTone(*WaveDefault, Tone::Danger);
    WaveDefaultText->Style.Fill = Palette::Plain;
    Object().AsWidget()->MinSize.X = BossWidth;
}

void WaveIndicator::Init(const std::string& waveStatus) {
    Object().Show();
    ShowOnly(WaveDefault);
    WaveDefaultText->SetText(waveStatus);
    WaveFocusText->SetText(waveStatus);
}

void WaveIndicator::ShowOnly(const GameObject* look) {
    for (GameObject* each : {WaveDefault.Get(), WaveFocussed.Get(), WaveCompleteObj.Get()})
        each->SetActive(each == look);
}

}  // namespace VarnikTowerDefence
