#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// Covers the button of an undiscovered land, and tells how that land is reached.
class NotUnlockInfoShower : public Component {
public:
    // Once the lands know their pass stages.
    void Init();
    void SetStageText(int value);
    void ButtonPress();

    void Build() override;
    void OnCreated() override;

    Handle<Label> StageText;

private:
    MapType Land() const;
    int NeededStage() const;
};

}  // namespace VarnikTowerDefence
