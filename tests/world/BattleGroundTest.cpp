/*
 * Tests walking back along a road, the glide of the camera and the wobble of tiles, each in a tiny
 * scene without the rest of the game. LoadScene builds just the objects that a test needs, and
 * pointers to them are kept outside the build for the checks that follow.
 */
#include "engine/draw/Camera.h"
#include "engine/scene/Collider.h"
#include "support/SceneTest.h"
#include "world/lands/CameraManager.h"
#include "world/lands/EarthShaker.h"
#include "world/lands/MapManager.h"
#include "world/lands/PathEditor.h"

namespace VarnikTowerDefence {
namespace {

using Field = SceneTest;

TEST_F(Field, AWalkBackFollowsTheRowAndEndsAtItsStart) {
    // The results are compared with the addresses of these nodes, so the row must not change size
    // after the build.
    std::vector<WayPoint> row;
    LoadScene([&] {
        row = MapManager::BuildRow(*Scene::Add<PathEditor>("Row", std::vector<Vec2>{{0, 1}, {0, 0}, {5, 0}, {5, -4}}));
    });
    // Behind is the node that the walker has passed, Node the one it should have behind it in the
    // end. In the second case one unit leads from {5, -1} up to {5, 0} and two more left to {3,
    // 0}, past node 1.
    const struct {
        int Behind;
        Vec2 From;
        float Displacement;
        int Node;
        Vec2 To;
    } cases[] = {
        {2, {5, -3.5f}, 3, 2, {5, -0.5f}},  // within one segment
        {2, {5, -1}, 3, 1, {3, 0}},         // round a corner
        {2, {5, -3}, 3, 1, {5, 0}},         // exactly onto a node
        {1, {3, 0}, 3, 0, {0, 1}},          // onto the first segment, and so to the start
        {0, {0, 0.2f}, 0, 0, {0, 1}},
    };
    for (const auto& walk : cases) {
        const auto end = MapManager::GetWayPointByDisplacement(&row[walk.Behind], walk.From, walk.Displacement);
        EXPECT_EQ(end.TargetWaypoint, &row[walk.Node]) << walk.From.Y;
        EXPECT_LT(Distance(end.TargetPosition, walk.To), 1e-5f) << walk.From.Y;
    }
}

TEST_F(Field, TheCameraGlidesToTheHeightLastAskedFor) {
    LoadScene([] { Scene::Add<CameraManager>("Rig"); });
    CameraManager& rig = *CameraManager::Instance;
    rig.MoveCameraToPos({3, 16});
    Pass(0.5);
    EXPECT_NEAR(rig.Position().Y, 14, 0.3);
    // Comes while the first glide is still near 14 of its 16. The new height replaces the old one,
    // and the X of 3 has no effect: the rig ends at 0.
    rig.MoveCameraToPos({3, 36});
    Pass(1.05);
    EXPECT_EQ(rig.Position(), (Vec2{0, 36}));
}

TEST_F(Field, OverlappingWobblesLeaveTheTilesWhereTheyStood) {
    GameObject *near = nullptr, *far = nullptr, *aside = nullptr;
    LoadScene([&] {
        Scene::Add<Camera>("Camera", CameraSlot::Bottom);
        Scene::Add<EarthShaker>("Shaker");
        for (auto [tile, x] : {std::pair{&far, 0.4f}, {&near, 0.1f}, {&aside, 2.f}}) {
            *tile = &Scene::Add<Collider>("Tile", 0.05f)->Object();
            (*tile)->Tag = EarthShaker::TileTag;
            (*tile)->MoveTo({x, 0});
        }
    });
    Tap({540, 960});
    Step();
    EXPECT_GT(far->Position().Y, 0);
    // The tile at 0.1 rises twice as high as the one at 0.4, and the one at 2 is out of reach.
    EXPECT_FLOAT_EQ(near->Position().Y, 2 * far->Position().Y);
    EXPECT_EQ(aside->Position().Y, 0);

    // The second tap falls into the first wobble. Each tile must return to its height from before
    // both, not to the one at which the second tap caught it.
    Tap({540, 960});
    Pass(1);
    EXPECT_EQ(near->Position().Y, 0);
    EXPECT_EQ(far->Position().Y, 0);
}

}  // namespace
}  // namespace VarnikTowerDefence
