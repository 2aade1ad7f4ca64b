#pragma once

#include <array>
#include "data/Game.h"

namespace VarnikTowerDefence {

class CollectableGold;
struct ChestData;

// Drops coins, orbs and chests on the field, and follows the finger that collects them and slashes enemies.
class CollectableGoldManager : public Component {
public:
    static inline Handle<CollectableGoldManager> Instance;
    static constexpr int MaxGoldCount = 50;
    // The save owes the gold of coins that have been paid for under this name, until they land. A start pays what a
    // crash left of it.
    static constexpr const char* OwedCoinsPayer = "FieldCoins";

    void Init(const std::vector<Handle<GameObject>>& dropAreas);
    void DropGold(double profitValue, Vec2 deadEnemyPos);
    void DropOwedGold(double profitValue, Vec2 position);
    // Before the save of a pause: a quit pays the coins on the field, and a game that dies while minimised must not
    // lose them.
    void OweTheCoinsOnTheField();
    void DropOrb(Vec2 deadEnemyPos, GameObject* flyTarget);
    void DropChest(ChestType chestType, Vec2 deadEnemyPos, bool fromSave, int chestLevel);
    // A point in one of the two nearest drop areas.
    Vec2 FindDropLocation(Vec3 deadEnemyPos);
    Routine DropSavedChestsRoutine(std::vector<ChestData> chests);
    void OnGameStateChanged(GameState state);

    void SetActiveTrailObject(bool active);
    void TouchRaycastUpdate();
    // Both take the point of the world under the finger.
    void RaycastCollectChest(Vec2 point);
    void RaycastCollectGold(Vec2 point);

    void Build() override;
    void OnCreated() override { Instance = this; }
    void OnStarted() override;
    void OnFrame() override;

    Template GoldTemplate, ChestTemplate, OrbTemplate;
    // Where coins fly; the HUD's gold counter unless it is set before Init.
    Handle<GameObject> GoldUITransform;
    Handle<GameObject> GoldPool, OrbPool, ChestPool;
    Handle<Trail> TrailObject;
    Handle<Particles> TrailSparks;
    // The pointer moved far enough since the last test to cut.
    bool IsSwiped = false;

private:
    void MoveTrail(Vec2 point, bool newStroke);

    std::array<Handle<CollectableGold>, MaxGoldCount> mGolds;
    int mCurrentGoldIndex = 0;
    std::vector<Rect> mDropLocations;
    Handle<Camera> mCamera;
    bool mInited = false;
    Vec2 mLastMousePosition;
};

}  // namespace VarnikTowerDefence
