#include "hud/stage/WaveIndicator.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void WaveIndicator::Build() {
    WaveDefault = Add(Pill().Pad(9, 0).MinSize(34, 34).Add(Caption("", 18, Palette::Muted).Bind(WaveDefaultText)));
    WaveFocussed =
        Add(Breathes(Panel(Tone::Gold).Pad(10, 0, 10, 6).MinSize(44, 48).Add(Caption("", 22).Bind(WaveFocusText)))
                .Hidden());
    WaveCompleteObj = Add(Icon("ui/round_confirm", 38).Add(Icon("icons/check", 24)).Hidden());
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
