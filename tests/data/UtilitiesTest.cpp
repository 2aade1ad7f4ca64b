/*
 * Tests the small helpers that game scenes share: number notation, object pool, timed removal,
 * sprite sorting and camera shake. The fixture builds a scene with one pool, one sorting manager
 * and one camera, which the tests reach through their static members. Time moves only through
 * Pass, so the moments checked are chosen to fall between two events.
 */
#include <set>

#include "data/util/CameraShake.h"
#include "data/util/Extensions.h"
#include "data/util/PoolManager.h"
#include "data/util/SelfDestroy.h"
#include "data/util/SpriteSorter.h"
#include "support/SceneTest.h"

namespace VarnikTowerDefence {
namespace {

class Utilities : public SceneTest {
protected:
    Utilities() {
        LoadScene([] {
            GameObject::Create("Pool")->Add<PoolManager>();
            GameObject::Create("Sorting")->Add<SpriteSotingManager>();
            GameObject::Create("Camera")->Add<CameraShake>();
        });
    }

    const Template mSpark{"Spark", [](GameObject& object) { object.Add<SelfDestroy>(1.f); }};
};

}  // namespace

// From 1e15 on, units are double letters, one for each factor of 1000: aa is 1e15, zz 1e90, AA
// 1e93 and ZZ 1e168. Then the letters start over with a star, so 1.5e308 is 150 TT*. Rounding can
// carry into the next unit: 999999 is 1 M, not 1000 K.
TEST(Notation, ShowsThreeDigitsAndRoundsHalvesAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {0.01, "0"},        {NAN, "0"},          {-INFINITY, "**"},  {0.125, "0.13"},   {999, "999"},
        {1005, "1.01 K"},   {1125, "1.13 K"},    {-1125, "-1.13 K"}, {12345, "12.3 K"}, {999999, "1 M"},
        {9.99e14, "999 T"}, {1e15, "1 aa"},      {1e92, "100 zz"},   {1e93, "1 AA"},    {1e170, "100 ZZ"},
        {1e171, "1 aa*"},   {1.5e308, "150 TT*"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Extensions::ToStringNotation(number), text) << number;
}

TEST_F(Utilities, ThePoolHandsOutTheLongestIdleAndForgetsWhatIsDestroyed) {
    GameObject* first = PoolManager::Create(mSpark);
    PoolManager::RecycleObject(first);
    // The repeated call must change nothing. If first were queued twice, it would be handed out
    // again while in use, and the set below would hold 3 objects.
    PoolManager::RecycleObject(first);
    GameObject *second = PoolManager::Create(mSpark), *third = PoolManager::Create(mSpark);
    EXPECT_EQ(PoolManager::Create(mSpark), first);
    EXPECT_EQ(std::set({first, second, third, PoolManager::Create(mSpark)}).size(), 4U);
    second->Destroy();
    EXPECT_EQ(PoolManager::Instance->SpawnedObjects.size(), 3U);
}

TEST_F(Utilities, AnObjectThatCameBackEarlyLivesItsWholeTimeInItsNextUse) {
    PoolManager::Instance->PoolCapacity = 1;
    GameObject* spark = PoolManager::Create(mSpark);
    Pass(0.7);
    PoolManager::RecycleObject(spark);
    ASSERT_EQ(PoolManager::Create(mSpark), spark);
    // 1.4 seconds since the first Create, but 0.7 of this use. A timer left from the first use
    // would have ended it after 0.3.
    Pass(0.7);
    EXPECT_TRUE(spark->IsActive());
    Pass(0.4);
    EXPECT_FALSE(spark->IsActive());
}

TEST_F(Utilities, OnlyWhatMovesIsSortedAgain) {
    GameObject *tree = GameObject::Create("Tree"), *walker = GameObject::Create("Walker");
    tree->Add<SpriteSorter>(false, 1.f);
    walker->Add<SpriteSorter>(true);
    // Lets both take their depth at height 0. After the move the tree keeps that depth, and only
    // the walker gets a new one.
    Pass(0.1);
    for (GameObject* object : {tree, walker}) object->LocalPosition.Y = -2;
    Pass(0.1);
    EXPECT_FLOAT_EQ(tree->Position().Z, 101);
    EXPECT_FLOAT_EQ(walker->Position().Z, 90);
    walker->Destroy();
    EXPECT_TRUE(SpriteSotingManager::Instance->Dynamics.empty());
}

TEST_F(Utilities, OverlappingShakesLeaveTheCameraWhereItWas) {
    CameraShake& shake = *CameraShake::Instance;
    shake.ShakeIt(0.2f, 0.3f, ShakeType::Vertical, 0);
    Pass(0.2);
    EXPECT_GT(shake.Object().LocalPosition.Y, 0);
    shake.ShakeIt(0.1f, 0.2f, ShakeType::Vertical, 0.3f);
    Pass(0.2);
    // Compared with exactly 0: a shake has to put the camera back, not leave a small remainder
    // that adds up over many shakes.
    EXPECT_EQ(shake.Object().LocalPosition.Y, 0);
    shake.ShakeIt(0.1f, 0.2f, ShakeType::Random, 0);
    Pass(1);
    EXPECT_EQ(shake.Object().LocalPosition.XY().Length(), 0);
}

}  // namespace VarnikTowerDefence
