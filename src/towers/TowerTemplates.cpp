/*
 * Turns content/towers.json into one TowerEntity per listed tower, each with a template for every
 * look. AddTowerEntities reads an entry into a Kind, makes the hero's template if the tower has
 * one, and wraps BuildTower in a closure for each look. No tower is built at this point: the
 * closures run when TowerEntity instantiates a template, and they wire the figure, collider,
 * arrow, level plate and sparkle to the TowerUnit.
 */
#include "towers/TowerTemplates.h"
#include <map>
#include "data/util/SpriteSorter.h"
#include "engine/draw/Particles.h"
#include "theme/Theme.h"
#include "towers/EntityManager.h"
#include "towers/FieldLayer.h"
#include "towers/TowerEntity.h"
#include "towers/TowerHero.h"
#include "towers/TowerLevelIndicator.h"
#include "towers/TowerUnit.h"
#include "towers/projectiles/ShotTemplates.h"

namespace VarnikTowerDefence {
namespace {

// Each tower's rig needs a figure for every number from 1 to this one, since BuildTower appends
// the look to the rig's name.
constexpr int Looks = 3;
constexpr float TapRadius = 0.68f;
constexpr Vec2 TapCentre{0, 0.6f};
constexpr Vec2 ArrowPlace{0.5f, 0.22f}, LevelPlace{-0.5f, 0.08f};
// Puts a piece just in front of the tower that carries it.
constexpr float InFront = -0.01f;

// What all looks of one tower type share. The template closures keep their own copies, so a Kind
// may go out of scope once the templates are made.
struct Kind {
    std::string Rig;
    AttackType Attack;
    Template Shot, Hero;
    float LaunchDelay;
};

// The closure captures by value because it runs long after the caller's Kind is gone.
Template HeroTemplate(const std::string& rig, const Kind& kind) {
    return Template(rig, [=](GameObject& object) {
        const Figure* figure = object.Add<Figure>(rig);
        const auto anchor = [&](const char* piece) { return object.AddChild(piece, figure->Anchor(piece)); };
        TowerHero& hero = *object.Add<TowerHero>();
        hero.HeroAttackType = kind.Attack;
        hero.ProjectileTemplate = kind.Shot;
        hero.DelayForFireAnim = kind.LaunchDelay;
        hero.CurrentAnimator = figure->Motion();
        hero.IsSupportingFourDirectionAnimation = true;
        // The launch point that projectiles start from. TowerHero::Animate moves it to one of the
        // four muzzles below before each shot.
        hero.ProjectileInitialTransform = object.AddChild("Launch");
        hero.LeftProjectilePosition = anchor("muzzleLeft");
        hero.RightProjectilePosition = anchor("muzzleRight");
        hero.FrontProjectilePosition = anchor("muzzleFront");
        hero.BackProjectilePosition = anchor("muzzleBack");
    });
}

// The outer object keeps the place and is what gets shown or hidden, while the inner one bobs, so
// the motion never shifts the anchor.
GameObject* AddUpgradeArrow(GameObject& tower) {
    GameObject* anchor = tower.AddChild("UpgradeArrow", {ArrowPlace, 2 * InFront});
    GameObject* arrow = anchor->AddChild("Arrow");
    // The minus sign pushes the disc back behind the sign. The anchor lies at -0.02 and the disc
    // at +0.01 within it, so the disc ends at -0.01, still in front of the tower.
    arrow->AddChild("Disc", {0, 0, -InFront})->Add<SpriteRenderer>("ui/round_paper")->Size = {0.42f, 0.42f};
    arrow->AddChild("Sign", {0, 0.02f})->Add<SpriteRenderer>("icons/upgrade")->Size = {0.3f, 0.3f};
    Theme::Bobs(Node(arrow), {0, 0.06f});
    SetDrawOrder(*anchor, Theme::DrawOrder::FieldEffects);
    anchor->Hide();
    return anchor;
}

// Does not play when shown, so the burst appears only when something plays it explicitly.
Particles* AddUpgradeSparkle(GameObject& tower) {
    auto* stars = tower.AddChild("Sparkle", TapCentre)
                      ->Add<Particles>(ParticleStyle{.Picture = "fx/star",
                                                     .Burst = 10,
                                                     .Life = {0.4f, 0.7f},
                                                     .Speed = {1.f, 2.6f},
                                                     .Direction = {50, 130},
                                                     .Size = {0.14f, 0.3f},
                                                     .Growth = 0.5f,
                                                     .Spin = {-200, 200},
                                                     .Radius = 0.5f,
                                                     .Drag = 2,
                                                     .From = Theme::Palette::Gold,
                                                     .PlaysWhenShown = false});
    stars->Order = Theme::DrawOrder::FieldEffects;
    return stars;
}

void BuildTower(GameObject& object, const Kind& kind, int look) {
    const Figure* figure = object.Add<Figure>(fmt::format("{}_{}", kind.Rig, look));
    // Together with the collider below, this layer lets a search with FieldLayer::TapMask find the
    // tower.
    object.Layer = FieldLayer::Tower;
    object.Add<Collider>(TapRadius, TapCentre);
    object.Add<SpriteSorter>();

    TowerUnit& tower = *object.Add<TowerUnit>();
    tower.CurrentAnimator = figure->Motion();
    tower.LayerMask_ = FieldLayer::EnemyMask;
    tower.CurrentAttackType = kind.Attack;
    tower.ProjectileTemplate = kind.Shot;
    tower.TowerProjectilePosition = object.AddChild("Muzzle", figure->Anchor("muzzle"));
    tower.SecondaryAnimatorDelay = kind.LaunchDelay;
    // With a hero aboard, the hero plays the attack and the tower's own figure stays out of it.
    tower.hasTowerAttackAnim = !kind.Hero;
    if (kind.Hero) {
        tower.CurrentAttackSource = AttackSource::Hero;
        tower.HasTowerHero = true;
        tower.TowerHeroTemplate = kind.Hero;
        tower.TowerHeroParents = {object.AddChild("Hero", {figure->Anchor("hero0"), InFront})};
        // A second hero is optional and depends on the rig of this look. With two, TowerUnit lets
        // them take turns, each dealing half the damage.
        if (figure->CurrentRig().HasPiece("hero1"))
            tower.TowerHeroParents.emplace_back(object.AddChild("Hero", {figure->Anchor("hero1"), InFront}));
    }
    tower.UpdateArrowParent = AddUpgradeArrow(object);
    tower.LevelIndicator = object.AddChild("Level", LevelPlace)->Add<TowerLevelIndicator>();
    tower.UpgradeParticle = AddUpgradeSparkle(object);
}

}  // namespace

void AddTowerEntities(EntityManager& registry) {
    const Content content = Content::Load("content/towers.json");
    std::map<std::string, Template> shots;
    for (const Content& entry : content["Towers"].List()) {
        const auto type = entry["Type"].Enum<TowerType>();
        const std::string& shot = entry["Shot"].Text();
        const Content shotEntry = content["Shots"][shot];
        // Towers that name the same shot share one template, which is made at its first use.
        if (!shots.contains(shot)) shots[shot] = ShotTemplate(shotEntry);

        Kind kind{.Rig = "towers/" + NameOf(type),
                  .Attack = shotEntry.Has("ZoneDiameter") ? AttackType::Zone : AttackType::Single,
                  .Shot = shots[shot],
                  .Hero = {},
                  .LaunchDelay = entry["LaunchDelay"].Float()};
        // Must follow the filling of Kind, because the hero takes its shot, attack type and launch
        // delay from it.
        if (entry.Bool("Hero", false)) kind.Hero = HeroTemplate("heroes/" + NameOf(type), kind);

        auto* entity = registry.Object().AddChild(NameOf(type))->Add<TowerEntity>();
        entity->EntityTowerType = type;
        entity->EntityName = entry["Name"].Text();
        // Added in ascending order, because TowerEntity::Instantiate finds look n at index n - 1.
        for (int look = 1; look <= Looks; ++look)
            entity->TowerUnitTemplates.emplace_back("Tower_" + NameOf(type),
                                                    [=](GameObject& object) { BuildTower(object, kind, look); });
        registry.TowerEntities.emplace_back(entity);
    }
}

}  // namespace VarnikTowerDefence
