/*
 * Builds the chain of lands from content data. AddLands places them one above the other, and
 * AddLand gives each a battlefield root and a village root, fills those its type needs and hides
 * one. On the way, each Map is given the paths, spots, buildings and marker points that MapManager
 * and the conquest ceremony read later, so those must be in place before MapManager's Init runs.
 * Data that breaks a rule is reported through Fail on the entry concerned.
 */
#include "world/lands/WorldLayout.h"

#include "data/util/SpriteSorter.h"
#include "engine/data/Content.h"
#include "engine/scene/Collider.h"
#include "theme/DrawOrder.h"
#include "towers/field/FingerObjectSystem.h"
#include "towers/spots/TowerPoint.h"
#include "world/buildings/BuildingKinds.h"
#include "world/buildings/MapObject.h"
#include "world/lands/EarthShaker.h"
#include "world/lands/MapManager.h"
#include "world/lands/SwayingSprite.h"
#include "world/lands/WayPointListManager.h"
#include "world/lands/Weather.h"
#include "world/prestige/PrestigeButtonManager.h"
#include "world/prestige/PrestigeQuestionMarkButtonManager.h"

namespace VarnikTowerDefence {

namespace {

namespace DrawOrder = Theme::DrawOrder;

// The height of a land's picture.
constexpr float LandSpacing = 18;
// A minimum: a land may list more spots, and all of them are built.
constexpr int SpotsPerLand = 7;
constexpr Vec2 DropAreaSize = {0.6f, 0.4f};
// A tile bobs by thousandths of its parent's unit, so that unit has to be large for it to show.
constexpr float TileUnit = 24;
constexpr float TileRadius = 0.3f;
// In front of the prestige button, whose tap area it overlaps.
constexpr Vec3 HelpOffset = {1.3f, 0.7f, -1};

std::vector<Vec2> Points(const Content& list, int atLeast) {
    std::vector<Vec2> points;
    for (const Content& point : list.List()) points.push_back(point.Point());
    if (std::ssize(points) < atLeast) list.Fail(fmt::format("needs at least {} points", atLeast));
    return points;
}

std::string ArtName(const Content& land, std::string_view part) {
    return fmt::format("lands/{}_{}", land["Art"].Text(), part);
}

// For things that stand on the ground. They get a SpriteSorter, while ground pictures and weather
// have a fixed Order.
GameObject* AddStanding(GameObject& parent, std::string name, Vec2 at) {
    GameObject* object = parent.AddChild(std::move(name), at);
    object->Add<SpriteSorter>();
    return object;
}

void AddPicture(GameObject& object, const Content& prop) {
    const std::string &name = prop["Name"].Text(), &kind = prop["Kind"].Text();
    // The kind decides how the picture moves: not at all, by leaning in the wind, or by its own
    // animation. A rig's speed varies between 85 and 115 percent, so that equal rigs don't move in
    // step.
    if (kind == "Still")
        object.Add<SpriteRenderer>(name);
    else if (kind == "Sway")
        object.Add<SwayingSprite>(name);
    else if (kind == "Rig")
        object.Add<Figure>(name)->Motion()->Speed = DecorRandom().Range(0.85f, 1.15f);
    else
        prop["Kind"].Fail("is none of Still, Sway and Rig");
}

void AddTile(GameObject& parent, const Content& prop) {
    GameObject* stand = AddStanding(parent, "Prop", prop["At"].Point());
    stand->SetScale(TileUnit);
    GameObject* tile = stand->AddChild("Tile");
    // Undoes the stand's scale, so the picture keeps its size while a move of the tile counts 24
    // times. A local offset of 0.005 shows as 0.12 units.
    tile->SetScale(1 / TileUnit);
    tile->Tag = EarthShaker::TileTag;
    // The circle is raised by its own radius, so that it rests on the tile's foot and isn't
    // centred on it.
    tile->Add<Collider>(TileRadius, Vec2{0, TileRadius});
    AddPicture(*tile, prop);
}

GameObject* AddWeather(GameObject& parent, const Content& weather) {
    GameObject* object = parent.AddChild("Weather");
    object
        ->Add<Weather>(weather["Sprite"].Text(), weather["Color"].Colour().WithAlpha(0.85f), weather["Drift"].Point(),
                       weather["Count"].Int())
        ->Order = DrawOrder::FieldEffects;
    return object;
}

// Expects BattleFieldRoot to exist. All positions in the data are relative to it, apart from what
// hangs deeper in the tree.
void AddBattlefield(Map& map, const Content& land) {
    const Content battle = land["Battle"];
    GameObject& root = *map.BattleFieldRoot;
    root.Add<SpriteRenderer>(ArtName(land, "battle"))->Order = DrawOrder::Ground;
    for (const Content& prop : battle["Props"].List()) AddTile(root, prop);
    AddWeather(root, land["Weather"]);

    // The figure gets a parent of its own because the conquest ceremony hides the animator's
    // parent. If the figure hung directly from the root, that would hide the whole battlefield.
    GameObject* lair = AddStanding(root, "Spawner", battle["Spawner"].Point());
    map.SpawnerAnimator = lair->AddChild("Figure")->Add<Figure>(ArtName(land, "spawner"))->Motion();
    AddStanding(root, "Hoard", battle["Hoard"].Point())->Add<Figure>(ArtName(land, "hoard"));

    // Two points are the fewest that give the road a direction, without which the side rows
    // couldn't be set apart. The paths are read right after Add, so Build has to have run by then.
    const auto* rows = root.AddChild("Rows")->Add<WayPointListManager>(Points(battle["Road"], 2));
    map.LeftPathEditor = rows->LeftPath;
    map.CenterPathEditor = rows->CenterPath;
    map.RightPathEditor = rows->RightPath;

    GameObject* spots = root.AddChild("Spots");
    for (Vec2 at : Points(battle["Spots"], SpotsPerLand)) {
        // The name takes the count before the spot is added and the id takes the count after it,
        // so the first is Spot0 with id 1.
        auto* spot = spots->AddChild(fmt::format("Spot{}", spots->ChildCount()), at)->Add<TowerPoint>();
        // 0 counts as no id. The battle land's spots are numbered anew at start-up.
        spot->Id = spots->ChildCount();
        // Kept in the order of the data. SpotPosition looks spots up by this index, so reordering
        // them in the data changes which place an index means.
        map.TowerPoints.push_back(spot);
    }

    map.DropAreaRoot = root.AddChild("DropAreas");
    // These renderers are given a size but no picture.
    for (Vec2 at : Points(battle["DropAreas"], 2))
        map.DropAreaRoot->AddChild("DropArea", at)->Add<SpriteRenderer>()->Size = DropAreaSize;

    map.RunAwayPoint = root.AddChild("RunAwayPoint", battle["RunAway"].Point());
    map.StolenGoldPopUpPoint = root.AddChild("StolenGoldPoint", battle["StolenGold"].Point());
    map.BaloonStartPosition = root.AddChild("BalloonStart", battle["BalloonStart"].Point());
    map.BaloonEndPosition = root.AddChild("BalloonEnd", battle["BalloonEnd"].Point());
    map.CurrentFingerObject = root.AddChild("Finger")->Add<FingerObjectSystem>();
    map.CurrentFingerObject->Object().Hide();
}

// Expects VillageRoot and MapT to be set, as the type decides whether the prestige buttons are
// added.
void AddVillage(Map& map, const Content& land) {
    const Content village = land["Village"];
    GameObject& root = *map.VillageRoot;
    root.Add<SpriteRenderer>(ArtName(land, "village"))->Order = DrawOrder::Ground;
    for (const Content& prop : village["Props"].List())
        AddPicture(*AddStanding(root, "Prop", prop["At"].Point()), prop);
    map.Visuals = {AddWeather(root, land["Weather"])};
    // A village starts switched off. GotoVillageMap switches on the one it shows.
    map.ShowHide(false);

    // The ceremony drops the buildings in the order in which they are listed. The type's text also
    // serves as the object's name.
    for (const Content& building : village["Buildings"].List()) {
        GameObject* object = AddStanding(root, building["Type"].Text(), building["At"].Point());
        map.MapObjects.push_back(AddBuilding(*object, building["Type"].Enum<MapObjectType>()));
    }
    if (map.MapT != MapType::Prestige) return;
    const Vec2 square = village["PrestigeButton"].Point();
    root.AddChild("MakePrestige", square)->Add<PrestigeButtonManager>();
    root.AddChild("PrestigeHelp", Vec3(square) + HelpOffset)->Add<PrestigeQuestionMarkButtonManager>();
}

Map* AddLand(GameObject& world, const Content& land, int index) {
    GameObject* root = world.AddChild(land["Type"].Text(), {0, static_cast<float>(index) * LandSpacing});
    Map* map = root->Add<Map>();
    map->MapId = land["Id"].Int();
    map->MapT = land["Type"].Enum<MapType>();
    // GetNextGroundType steps through the enum by one, and RecoverBattleGround relies on which
    // land is first and which is last. So the order of the data must match the enum: the land at
    // index 1 needs the value 2.
    if (static_cast<int>(map->MapT) != index + 1) land["Type"].Fail("is out of the chain's order");
    map->MapCenter = root;
    map->DragonLandgingPosition = root->AddChild("DragonLanding", land["Dragon"].Point());
    // Every land gets both roots, even if one stays empty, so neither pointer is null.
    map->BattleFieldRoot = root->AddChild("Battlefield");
    map->VillageRoot = root->AddChild("Village");
    if (map->MapT != MapType::Prestige) AddBattlefield(*map, land);
    // DarkLand ends the chain. Its next land is itself, so it stays the battle ground and needs no
    // village. Prestige, at the other end, has no battlefield.
    if (map->MapT != MapType::DarkLand) AddVillage(*map, land);
    (map->MapT == MapType::Prestige ? map->BattleFieldRoot : map->VillageRoot)->Hide();
    return map;
}

}  // namespace

MapManager* AddLands() {
    auto* manager = Scene::Add<MapManager>("Lands");
    manager->FingerObjectPrefab = Template::Of<FingerObjectSystem>("Finger");
    GameObject& world = manager->Object();
    // Sits on the parent of all lands, whose tiles carry its TileTag.
    world.Add<EarthShaker>();

    const auto lands = Content::Load("content/lands.json").List();
    for (int index = 0; index < std::ssize(lands); ++index)
        manager->Maps.push_back(AddLand(world, lands[index], index));
    // There is one more bank of clouds than there are lands, so both outer edges are covered as
    // well. With lands at 0, 18 and 36, the clouds lie at -9, 9, 27 and 45.
    for (int seam = 0; seam <= std::ssize(lands); ++seam) {
        GameObject* clouds = world.AddChild("Clouds", {0, (static_cast<float>(seam) - 0.5f) * LandSpacing});
        clouds->Add<SpriteRenderer>("lands/clouds")->Order = DrawOrder::Ground + 1;
    }
    return manager;
}

}  // namespace VarnikTowerDefence
