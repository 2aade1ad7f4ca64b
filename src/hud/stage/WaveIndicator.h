#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// One wave's dot on the stage bar.
class WaveIndicator : public Component {
public:
    // The green piece of the bar that leads to a wave which has been reached.
    static Node Track();

    void MarkAsBoss();
    void Init(const std::string& waveStatus);
    void Focus() { ShowOnly(WaveFocussed); }
    void OnComplete() { ShowOnly(WaveCompleteObj); }
    // A dot shows no progress within its wave.
    void UpdateFillAmount(int /*max*/, int /*current*/) {}

    void Build() override;

    Handle<GameObject> WaveDefault, WaveFocussed, WaveCompleteObj;
    Handle<Label> WaveDefaultText, WaveFocusText;

private:
    void ShowOnly(const GameObject* look);
};

}  // namespace VarnikTowerDefence
