#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Shown while the balance document downloads. It brings its own canvas.
class LoadingScreen : public Component {
public:
    void Init(float full) { Full = full; }
    void UpdateProgressBar(float current);
    void Build() override;

    Handle<Image> LoadingBar;
    float Current = 0, Full = 1;
};

}  // namespace VarnikTowerDefence
