#include "hud/stage/WaveIndicator.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node WaveIndicator::Track() {
    return Picture("ui/fill_confirm").Size(60, 10);
}

void WaveIndicator::Build() {
    WaveDefault = Add(
        Panel(Tone::Dark).Pad(9, 0, 9, 6).MinSize(38, 42).Add(Caption("", 18, Palette::Muted).Bind(WaveDefaultText)));
    WaveFocussed = Add(
        Breathes(Panel(Tone::Gold).Pad(9, 0, 9, 6).MinSize(44, 48).Add(Caption("", 22).Bind(WaveFocusText))).Hidden());
    WaveCompleteObj =
        Add(Stack(Track().Float().Shift(30, 0), Icon("ui/round_paper", 40).Pad(0, 0, 0, 3).Add(Icon("icons/check", 26)))
                .Hidden());
}

void WaveIndicator::MarkAsBoss() {
    SetTone(*WaveDefault, Tone::Danger);
    WaveDefaultText->Style.Fill = Palette::Plain;
    Object().AsWidget()->MinSize.X = 76;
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
