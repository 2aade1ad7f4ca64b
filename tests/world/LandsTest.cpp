/*
 * Follows the lands of the world as they turn from undiscovered into battle ground and then
 * village. Start writes a list of modes into the save and reloads the scene, so a test meets the
 * world as the game rebuilds it from its records. From there the tests look at roads, spots,
 * buildings and the step to the next land.
 */
#include "battle/GameWorld.h"
#include "data/save/SaveLoadManager.h"
#include "engine/draw/Renderer.h"
#include "support/GameTest.h"
#include "towers/spots/TowerPoint.h"
#include "world/buildings/MapObject.h"
#include "world/lands/CameraManager.h"
#include "world/lands/MapManager.h"

namespace VarnikTowerDefence {
namespace {

using enum MapModeType;

class Lands : public GameTest {
protected:
    // The flag is static and outlives the scene, so it is cleared for the next test.
    ~Lands() override { MapManager::SetNewMapOpened(false); }

    // Starts the game on a saved world whose lands, from id 0 on, are in these modes.
    void Start(const std::vector<MapModeType>& modes) {
        // Only the first call launches the game; later ones, as in the loops below, reuse the
        // running one.
        if (!SaveLoadManager::Instance) StartOnboarded();
        // An empty list leaves the world marked as not set up, and the game then lays out a new
        // one. Otherwise the index in the list becomes the id of the land.
        WorldData& world = Saved().World = {.Inited = !modes.empty()};
        for (MapModeType mode : modes)
            world.Maps.push_back({.Id = static_cast<int>(world.Maps.size()), .MapMode = mode});
        // The save has to be written before the reload, which rebuilds the world from it.
        SaveLoadManager::Instance->Save();
        Scene::Reload();
        Step();
    }
    void StartOn(int id) {
        // StartOn(2) makes lands 0 and 1 villages, 2 the battle ground and 3 to 6 undiscovered.
        // The id must stay within 0 to 6.
        std::vector<MapModeType> modes(7, Undiscovered);
        std::fill_n(modes.begin(), id, Village);
        modes[id] = BattleGround;
        Start(modes);
    }
    static MapManager& World() { return *MapManager::Instance; }
    static Map& Land(MapType type) { return *World().FindMapByType(type); }
    static std::vector<MapModeType> Modes() {
        std::vector<MapModeType> modes;
        for (const Map* map : World().Maps) modes.push_back(map->MapMode());
        return modes;
    }
};

TEST_F(Lands, ANewWorldFightsOnGreenLandAndHidesTheRest) {
    Start({});
    EXPECT_EQ(Modes(), (std::vector{Village, BattleGround, Undiscovered, Undiscovered, Undiscovered, Undiscovered,
                                    Undiscovered}));
    EXPECT_EQ(World().CurrentVillageMap()->MapT, MapType::Prestige);
    EXPECT_TRUE(Land(MapType::GreenLand).BattleFieldRoot->IsActive());
    EXPECT_FALSE(Land(MapType::GreenLand).VillageRoot->IsActive());
    EXPECT_FALSE(Land(MapType::SnowLand).Object().IsActive());
    Pass(1.1);
    EXPECT_EQ(CameraManager::Instance->Position(), Land(MapType::GreenLand).MapCenter->Position().XY());
}

TEST_F(Lands, SavingTheWorldAnewKeepsTheItemInWork) {
    Start({});
    SaveLoadManager& save = *SaveLoadManager::Instance;
    const int desert = Land(MapType::DesertLand).MapId;
    save.SetCraftingItem(desert, ItemType::GoldBag);
    // Writes the land records again from the maps, and the item chosen for the desert has to
    // survive that.
    save.SetWorldMaps(World().Maps);
    EXPECT_EQ(save.GetCraftingItem(desert), ItemType::GoldBag);
}

TEST_F(Lands, EveryBattleGroundIsPlayable) {
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        StartOn(id);
        const Vec2 centre = World().CurrentBattleMap()->MapCenter->Position().XY();
        const Rect inView{centre + Vec2{-3.2f, -5.6f}, centre + Vec2{3.2f, 4.5f}};
        std::vector<Vec2> walked;
        for (RowPosition row : {RowPosition::Left, RowPosition::Center, RowPosition::Right}) {
            // The exit node ends the loop before its own successor is needed. It may lie out of
            // view, but the stretch leading to it is still sampled.
            for (const WayPoint* node = World().GetStartWayPoint(row); !World().CheckWaypointIsExit(node, row);
                 node = node->NextWaypoint) {
                EXPECT_TRUE(inView.Contains(node->WayPointPosition));
                // About twenty points on each stretch stand for the road when distances are
                // measured.
                for (float share = 0; share < 1; share += 0.05f)
                    walked.push_back(Lerp(node->WayPointPosition, node->NextWaypoint->WayPointPosition, share));
            }
        }
        for (int spot = 0; spot < 7; ++spot) {
            const Vec2 at = World().GetTowerPointPosition(spot).XY();
            // Starts above any distance that matters here, so the first point replaces it.
            float nearest = 100;
            for (Vec2 point : walked) nearest = std::min(nearest, Distance(point, at));
            EXPECT_GT(nearest, 0.75f) << "spot " << spot << " is on the road";
            EXPECT_LT(nearest, 1.3f) << "spot " << spot << " is out of range";
        }
        for (const GameObject* area : World().DropAreas()) {
            const Rect bounds = area->Get<SpriteRenderer>()->Bounds();
            EXPECT_TRUE(bounds.Size().X > 0 && inView.Contains(bounds.Min) && inView.Contains(bounds.Max));
        }
    }
    // The spots run from 0 to 6, so id 7 gives the zero vector and a line in the log.
    EXPECT_EQ(World().GetTowerPointPosition(7), Vec3{});
    EXPECT_TRUE(Logged("not enough placement"));
}

TEST_F(Lands, EachKindOfBuildingStandsOnceAndGetsALockedRecord) {
    StartOn(2);
    std::vector<int> counts(14);
    for (const MapData& land : Saved().World.Maps) {
        for (const MapObjectData& building : land.MapObjects) {
            // A kind outside the fourteen makes at() throw, which fails the test instead of
            // writing past the counters.
            ++counts.at(static_cast<int>(building.MapObjectT));
            EXPECT_TRUE(building.IsLocked && building.Level == 1);
        }
    }
    EXPECT_EQ(counts, std::vector(14, 1));
}

TEST_F(Lands, ADamagedWorldStillHasABattleGround) {
    // With no battle ground saved, the first land after the villages takes the part: id 2 in the
    // first case, id 1 in the second. In the third, the eighth record has no land and is dropped,
    // and as all the others are villages, the last land fights.
    const std::pair<std::vector<MapModeType>, MapType> cases[] = {
        {{Village, Village, Undiscovered, Undiscovered}, MapType::SnowLand},
        {{Village}, MapType::GreenLand},
        {{Village, Village, Village, Village, Village, Village, Village, BattleGround}, MapType::DarkLand},
    };
    for (const auto& [modes, expected] : cases) {
        // Each case must log its own complaint. After the loop only the lines of the last case
        // remain, the one with the dropped record.
        mLog.clear();
        Start(modes);
        EXPECT_EQ(World().CurrentBattleMap()->MapT, expected);
        EXPECT_TRUE(World().CurrentBattleMap()->BattleFieldRoot->IsActive());
        EXPECT_TRUE(Logged("no battle ground"));
    }
    EXPECT_TRUE(Logged("Save repaired: dropped 1 of Maps"));
}

TEST_F(Lands, AConqueredLandKeepsItsBattlefieldUntilTheConquestPlays) {
    StartOn(1);
    World().TryAdvanceToNextMap();
    // Reloads with the modes reached by the advance, like a game closed before the conquest has
    // played. The former spots must still be found on the green land.
    Start(Modes());
    Map& green = Land(MapType::GreenLand);
    EXPECT_EQ(World().CurrentBattleMap()->MapT, MapType::SnowLand);
    EXPECT_EQ(World().GetPreviousTowerPointPosition(3), green.TowerPoints[3]->Object().Position());

    World().SetVillageMode(true, SwitchGoVillageType::NewVillageGround);
    World().TriggerConquerAnimation();
    // The conquest runs in stages: at 5.3 seconds the camera is on the green land and the
    // battlefield still stands, at 10.3 the village has replaced it but ignores clicks, and at
    // 10.7 the clicks are back.
    Pass(5.3);
    EXPECT_EQ(CameraManager::Instance->Position(), green.MapCenter->Position().XY());
    EXPECT_TRUE(green.BattleFieldRoot->IsActive());
    Pass(5);
    EXPECT_TRUE(green.VillageRoot->IsActive() && !green.BattleFieldRoot->IsActive());
    EXPECT_TRUE(MapManager::NewMapOpened() && !green.CanMapObjectsClick());
    Pass(0.4);
    EXPECT_TRUE(!MapManager::NewMapOpened() && green.CanMapObjectsClick());
}

TEST_F(Lands, DarkLandFollowsItself) {
    // Land 6 is the last one, so advancing stays on it and opens nothing new.
    StartOn(6);
    World().TryAdvanceToNextMap();
    EXPECT_EQ(World().GetBattleMapIdSafely(), 6);
    EXPECT_FALSE(MapManager::NewMapOpened());
}

}  // namespace
}  // namespace VarnikTowerDefence
