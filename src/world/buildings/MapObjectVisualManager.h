#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

// A building's look: boarded up or open, with a plate at its foot. Its animator takes "lockedIdle", "unlockedIdle"
// and "fall"; until the first of them the building is still in the sky.
class MapObjectVisualManager : public Component {
public:
    explicit MapObjectVisualManager(MapObjectType type) : Type(type) {}

    void Init(MapObjectType type);
    void ObjectStateHasReady() { SetReady(true); }
    void ObjectStateNotReadyReady() { SetReady(false); }
    // The stage that a locked building waits for; 0 once it can be opened.
    void ShowRequirement(int stage);
    // Shows the open building's plate, and returns its text.
    Label* UseValuePlate();
    void Sparkle();

    void Build() override;

    MapObjectType Type;
    Handle<GameObject> Locked, Unlocked, CurrentFingerObject;
    Handle<Label> HitRatioText;
    Handle<GameObject> UpgradeArrow;
    // The open building's rig, which has the working clips.
    Handle<Figure> IconRenderer;
    Handle<Animator> CurrentAnimator;
    bool isReady = false;

private:
    void BuildPlates();
    void BuildEffects();
    void BuildClips();
    void SetReady(bool ready);
    void Reveal(bool building, bool plates);
    void Land();

    Handle<Figure> mBoardedUp;
    Handle<Canvas> mLockedPlate, mOpenPlate;
    Handle<GameObject> mRequirement, mValue;
    Handle<Label> mRequirementText;
    Handle<Particles> mDust, mStars;
};

class MineVisual : public Component {
public:
    bool isReady = false;
};

}  // namespace VarnikTowerDefence
