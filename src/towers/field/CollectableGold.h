#pragma once

#include "data/Game.h"

namespace VarnikTowerDefence {

enum class CollectableType { Gold, Chest, Orb };

// A dropped coin, orb or chest. It arcs to the ground; a chest then waits for a tap, and the others fly to their
// target.
class CollectableGold : public Component {
public:
    // Shares of the way a second.
    static constexpr float CollectSpeed = 2.5f, DropSpeed = 2;
    // The depth of the next thing to land.
    static inline float Zorder = 0;

    void Init(CollectableType ct, GameObject* collectTrans);
    // An owed coin is one that has been paid for: its gold is in the save until it lands.
    void StartDropGold(double profitValue, Vec2 startPos, Vec2 dropPos, bool owed = false);
    void StartDropOrb(Vec2 startPos, Vec2 dropPos);
    void StartDropChest(Vec2 startPos, Vec2 dropPos, ChestType chestType, bool fromSave, int chestLevel);
    void MakeDropPhysicCalculations(Vec2 startPos, Vec2 dropPos);
    void ClearTrails();
    void StartCollect();
    void OpenChest();
    // Puts the gold that a coin still carries in the save's debt, if it isn't there yet, and returns that much.
    double BecomeOwed();
    void ChestSpriteSwap();
    void SetChestSprite(Sprite sprite);

    CollectableType CollectableT() const { return mCollectableT; }
    ChestType ChestT() const { return mChestT; }
    int ChestLevel() const { return mChestLevel; }

    void OnCreated() override;
    void OnFrame() override;
    void OnQuitting() override;

    Sprite WoodenChestSprite, IronChestSprite, GoldenChestSprite, BossChestSprite;
    std::vector<Handle<SpriteRenderer>> ChestSpriteRenderers;
    // Shown only while the thing lies on the ground.
    Handle<GameObject> Shadow;
    Curve CollectCurve;
    // From the landing.
    float AutoCollectTime = 5;
    Vec2 DropPeak{0, 2.5f};
    bool IsCollecting = false;

private:
    void StepDrop();
    void StepFlight();
    void OnEndDrop();
    void OnEndCollect();

    CollectableType mCollectableT = CollectableType::Gold;
    ChestType mChestT = ChestType::Wood;
    int mChestLevel = 0;
    Handle<GameObject> mCollectToTrans;
    Vec2 mStartPos, mDropPos, mMidPoint;
    double mProfitValue = 0;
    bool mIsDropping = false, mIsOwed = false;
    float mTimer = 0;
    Handle<Collider> mCollider;
    Handle<Animator> mAnimator;
    Handle<Trail> mTrailRenderer;
};

}  // namespace VarnikTowerDefence
