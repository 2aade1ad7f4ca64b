#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

class FingerObjectSystem;

// The button on the Prestige land's marble square, which opens the prestige offer.
class PrestigeButtonManager : public Component {
public:
    static inline Handle<PrestigeButtonManager> Instance;

    void ClickObject();
    void UpdateButtonState();
    void ChangeStatus(bool active);
    void FingerShow();
    void FingerHide();

    void Build() override;
    void OnCreated() override { Instance = this; }

    Color activeBgColor, deactiveBgColor, activeBgDimColor, deactiveBgDimColor;
    // The face, and the lip under it.
    Handle<SpriteRenderer> Bg, BgDim;
    Handle<FingerObjectSystem> Finger;

private:
    Handle<GameObject> mLitOrb, mDullOrb;
};

}  // namespace VarnikTowerDefence
