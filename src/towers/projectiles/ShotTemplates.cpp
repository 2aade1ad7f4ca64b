/*
 * Turns the content entries of shots and effects into templates. ShotTemplate prepares the launch
 * and hit effects once and hands them to every shot it builds, which then shows them through its
 * own hooks. Particle entries of an effect are read when its template is made, while a shot's own
 * settings are read as each shot is built.
 */
#include "towers/projectiles/ShotTemplates.h"
#include "data/util/SelfDestroy.h"
#include "engine/draw/Particles.h"
#include "theme/DrawOrder.h"
#include "towers/projectiles/ProjectileKinds.h"

namespace VarnikTowerDefence {
namespace {

// Each effect gets this lifetime, whatever the lives of its particles.
constexpr float EffectSeconds = 0.9f;

// The name in the content picks the class, and with it the mover and the effect. A new kind needs
// a line here, or its content ends in the failure below.
Projectile* AddKind(GameObject& object, const Content& kind) {
    const std::string& name = kind.Text();
    if (name == "Arrow") return object.Add<ArrowProjectile>();
    if (name == "Ice") return object.Add<IceProjectile>();
    if (name == "Curse") return object.Add<CurseProjectile>();
    if (name == "Teleport") return object.Add<TeleportProjectile>();
    if (name == "Cannon") return object.Add<CannonProjectile>();
    if (name == "Poison") return object.Add<PoisonProjectile>();
    if (name == "Rocket") return object.Add<RocketProjectile>();
    kind.Fail("unknown kind of shot " + name);
}

// Size, speed and life in the content are upper ends. With a count of 8, a size of 0.4 gives
// particles from 0.26 to 0.4, and the speed starts from half.
ParticleStyle ReadParticles(const Content& entry) {
    const float size = entry["Size"].Float(), speed = entry.Float("Speed", 0), life = entry.Float("Life", 0.4f);
    // A steady stream with a rate and no count has count 0, and so varies like a crowd.
    const int count = entry.Int("Count", 0);
    // A lone flash or ring is drawn as it is; a crowd varies.
    const float least = count == 1 ? 1 : 0.65f, turn = count == 1 ? 0.f : 180.f;
    return {.Picture = entry["Sprite"].Text(),
            .Burst = count,
            .Rate = entry.Float("Rate", 0),
            .Life = {life * least, life},
            .Speed = {speed / 2, speed},
            .Size = {size * least, size},
            .Growth = entry.Float("Growth", 1),
            .Angle = {-turn, turn},
            .Spin = {-turn, turn},
            .Gravity = {0, entry.Float("Lift", 0)},
            .Drag = 4,
            .From = entry["Color"].Colour()};
}

}  // namespace

Template EffectTemplate(const std::string& name, const Content& effect) {
    std::vector<ParticleStyle> bursts;
    for (const Content& entry : effect["Particles"].List()) bursts.push_back(ReadParticles(entry));
    // The builder runs long after this function has returned, so it holds its own copies of the
    // bursts, the rig and the scale.
    return Template(name, [bursts, rig = effect.Text("Rig", ""), scale = effect.Float("Scale", 1)](GameObject& object) {
        if (!rig.empty()) {
            GameObject* figure = object.AddChild("Figure");
            figure->Add<Figure>(rig);
            figure->SetScale(scale);
        }
        for (const ParticleStyle& burst : bursts) object.AddChild("Burst")->Add<Particles>(burst);
        object.Add<SelfDestroy>(EffectSeconds);
        // Called last, when the figure and the bursts are in place under the object.
        SetDrawOrder(object, Theme::DrawOrder::FieldEffects);
    });
}

Template ShotTemplate(const Content& shot) {
    const std::string& name = shot["Sprite"].Text();
    // An effect at launch is optional: an empty template is skipped by Projectile::Show. The hit
    // effect has no such check, so each shot's content is expected to have one.
    const Template launch = shot.Has("Launch") ? EffectTemplate(name + " launch", shot["Launch"]) : Template();
    const Template hit = EffectTemplate(name + " hit", shot["Hit"]);
    return Template(name, [=](GameObject& object) {
        Projectile& projectile = *AddKind(object, shot["Kind"]);
        // The class's own value serves as the default, so content that leaves out a speed, zone or
        // step count keeps what the kind started with.
        projectile.ProjectileSpeed = shot.Float("Speed", projectile.ProjectileSpeed);
        projectile.EffectedZoneDiameter = shot.Float("ZoneDiameter", projectile.EffectedZoneDiameter);
        projectile.PointCount = shot.Int("Steps", projectile.PointCount);
        // Without an arc the control point lies on the line, and a curved flight is straight.
        projectile.MidPointDeltaY = shot.Float("Arc", 0);
        // Needs the picture added below, as LinearMove turns it without a check for null.
        projectile.ManipulateProjectileSprite = true;
        projectile.FireParticle = launch;
        projectile.HitPartilce = hit;
        object.LocalAngle = shot.Float("Angle", 0);

        GameObject* picture = projectile.ProjectileSprite = object.AddChild("Picture");
        const Content trail = shot["Trail"];
        // The trail and the wake hang on the picture, not on the shot, so they follow what is
        // drawn, including its rise to body height.
        projectile.CurrentTrailRenderer = picture->AddChild("Trail")->Add<Trail>(
            "fx/trail", trail["Width"].Float(), trail["Seconds"].Float(), trail["Color"].Colour().WithAlpha(0.8f));
        if (shot.Has("Wake")) picture->AddChild("Wake")->Add<Particles>(ReadParticles(shot["Wake"]));
        picture->Add<SpriteRenderer>(name);
        SetDrawOrder(object, Theme::DrawOrder::FieldEffects);
    });
}

}  // namespace VarnikTowerDefence
