#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// One wave's dot on the stage bar.
class WaveIndicator : public Component {
public:
    // Of the dot's place on the bar. A crowded bar makes its dots narrower; their texts keep their size.
    static constexpr float Width = 42, CrowdedWidth = 34, BossWidth = 76;

    explicit WaveIndicator(float width = Width) : mWidth(width) {}

    // The green piece of the bar that leads to a wave which has been reached; on a crowded bar, a shorter one.
    static Node Track(float width = Width);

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

    float mWidth;
};

}  // namespace VarnikTowerDefence
