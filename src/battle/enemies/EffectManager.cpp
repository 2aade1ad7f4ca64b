/*
 * Describes four particle effects as recipes and hands out pooled instances of them. Build wraps
 * each recipe function in a Template, which the getters then pass to the pool. Poison and curse
 * keep emitting and are attached to a parent, while death and teleport are single bursts placed in
 * the world with a timer that ends them. Build has to run before a getter is used.
 */
#include "battle/enemies/EffectManager.h"

#include "data/util/PoolManager.h"
#include "data/util/SelfDestroy.h"
#include "engine/draw/Particles.h"
#include "theme/DrawOrder.h"

namespace VarnikTowerDefence {

namespace {

constexpr Color Venom = Color::Hex(0xa6f03c), DeepVenom = Color::Hex(0x4fb52e);
constexpr Color Hex = Color::Hex(0xd7a6ff), DeepHex = Color::Hex(0x8a3fe0);
constexpr Color Portal = Color::Hex(0x8ff4ff), DeepPortal = Color::Hex(0x6a7dff);
// Lifts the bursts from the object's origin to the middle of the body. Y points up, as the scraps'
// negative gravity shows.
constexpr Vec2 Chest = {0, 0.35f};

// Effects are scaled with their object, so their particles stay in its space.
void AddLayer(GameObject& effect, const char* name, Vec2 at, ParticleStyle style) {
    style.FollowsObject = true;
    effect.AddChild(name, at)->Add<Particles>(style)->Order = Theme::DrawOrder::FieldEffects;
}

// Has a Rate in both layers and no SelfDestroy, so it goes on until someone recycles it.
void BuildPoison(GameObject& effect) {
    AddLayer(effect, "Fumes", {0, -0.15f},
             {.Picture = "fx/puff",
              .Burst = 2,
              .Rate = 2.5f,
              .Life = 0.9f,
              .Speed = {0.1f, 0.3f},
              .Direction = {40, 140},
              .Size = {0.25f, 0.35f},
              .Growth = 1.5f,
              .Spin = {-50, 50},
              .Radius = 0.18f,
              .From = DeepVenom.WithAlpha(0.3f)});
    // Rate times Life keeps roughly 4 to 6 bubbles in the air: 7 * 0.6 to 7 * 0.9. Their
    // directions stay within 20 degrees of straight up.
    AddLayer(effect, "Bubbles", {},
             {.Picture = "fx/bubble",
              .Burst = 3,
              .Rate = 7,
              .Life = {0.6f, 0.9f},
              .Speed = {0.4f, 0.8f},
              .Direction = {70, 110},
              .Size = {0.09f, 0.17f},
              .Growth = 1.4f,
              .Radius = 0.2f,
              .From = Venom});
}

void BuildCurse(GameObject& effect) {
    // Doesn't move, only turns. A new swirl comes about every 0.67 seconds and lives for 1, so
    // neighbours overlap and the effect has no gap. The random starting angle keeps them from
    // lining up.
    AddLayer(effect, "Swirl", {0, -0.1f},
             {.Picture = "fx/swirl",
              .Burst = 1,
              .Rate = 1.5f,
              .Life = 1.f,
              .Speed = 0.f,
              .Size = 0.9f,
              .Growth = 0.5f,
              .Angle = {0, 360},
              .Spin = 260.f,
              .From = DeepHex.WithAlpha(0.6f)});
    // Tilted by at most 15 degrees and without spin, so that the skulls stay readable as they
    // rise.
    AddLayer(effect, "Skulls", {0, 0.2f},
             {.Picture = "fx/skull",
              .Burst = 1,
              .Rate = 2.2f,
              .Life = 0.9f,
              .Speed = {0.4f, 0.6f},
              .Direction = {65, 115},
              .Size = 0.2f,
              .Growth = 1.4f,
              .Angle = {-15, 15},
              .Radius = 0.15f,
              .From = Hex,
              .To = DeepHex});
}

void BuildDeath(GameObject& effect) {
    // Has to outlast the particles, of which the scraps live longest with up to 0.65 seconds. A
    // longer Life below needs a longer time here.
    effect.Add<SelfDestroy>(1.f);
    AddLayer(effect, "Ring", Chest,
             {.Picture = "fx/ring", .Burst = 1, .Life = 0.25f, .Speed = 0.f, .Size = 0.35f, .Growth = 3.4f});
    // A Figure and not a particle layer, so it gets the draw order by hand that AddLayer gives the
    // others.
    effect.AddChild("Puff")->Add<Figure>("fx/death")->Order = Theme::DrawOrder::FieldEffects;
    // Thrown upwards and pulled back by gravity: a scrap going straight up at 3.2 turns after
    // about 0.36 seconds, within even the shortest life, so it is seen falling.
    AddLayer(effect, "Scraps", Chest,
             {.Picture = "fx/shard",
              .Burst = 7,
              .Life = {0.45f, 0.65f},
              .Speed = {1.6f, 3.2f},
              .Direction = {20, 160},
              .Size = {0.1f, 0.17f},
              .Angle = {0, 360},
              .Spin = {-500, 500},
              .Gravity = {0, -9}});
    AddLayer(effect, "Stars", Chest,
             {.Picture = "fx/star",
              .Burst = 3,
              .Life = 0.45f,
              .Speed = {2.2f, 3.2f},
              .Size = {0.16f, 0.24f},
              .Growth = 0.5f,
              .Spin = {-300, 300},
              .Drag = 4,
              .From = Color::Hex(0xffe066)});
}

void BuildTeleport(GameObject& effect) {
    // Just longer than the sparks, which live up to 0.7 seconds.
    effect.Add<SelfDestroy>(0.8f);
    // Turns against the curse's swirl and much faster: 900 degrees a second over half a second is
    // a turn and a quarter.
    AddLayer(effect, "Swirl", Chest,
             {.Picture = "fx/swirl",
              .Burst = 1,
              .Life = 0.5f,
              .Speed = 0.f,
              .Size = 1.2f,
              .Growth = 0.2f,
              .Spin = -900.f,
              .From = Portal,
              .To = DeepPortal});
    AddLayer(
        effect, "Ring", Chest,
        {.Picture = "fx/ring", .Burst = 1, .Life = 0.35f, .Speed = 0.f, .Size = 0.3f, .Growth = 4, .From = Portal});
    // Starts spread over a radius of 0.3 and rises almost straight, which forms a column of light.
    AddLayer(effect, "Sparks", Chest,
             {.Picture = "fx/spark",
              .Burst = 9,
              .Life = {0.4f, 0.7f},
              .Speed = {0.8f, 2},
              .Direction = {75, 105},
              .Size = {0.12f, 0.22f},
              .Radius = 0.3f,
              .To = Portal});
}

// For effects that move with their parent. The local position is cleared after parenting, since a
// pooled instance may bring an offset from its last use.
GameObject* Attach(const Template& recipe, GameObject* parent) {
    GameObject* effect = PoolManagerExtensions::Create(recipe);
    effect->SetParent(parent);
    effect->LocalPosition = {};
    return effect;
}

// For effects that outlive their cause. Only the position is taken and no parent is set, so the
// effect stays when the object moves on or is hidden.
GameObject* Place(const Template& recipe, const GameObject* at) {
    GameObject* effect = PoolManagerExtensions::Create(recipe);
    effect->SetPosition(at->Position());
    return effect;
}

}  // namespace

// Only stores the recipes; instances are made when a getter asks the pool.
void EffectManager::Build() {
    EnemyPoisonedPartilceTemplate = Template("Poison", BuildPoison);
    EnemyCursedPartilceTemplate = Template("Curse", BuildCurse);
    EnemyDieParticleTemplate = Template("Death", BuildDeath);
    EnemyTeleportSpwanParticleTemplate = Template("Teleport", BuildTeleport);
}

GameObject* EffectManager::GetEnemyPoisonParticle(GameObject* parent) const {
    return Attach(EnemyPoisonedPartilceTemplate, parent);
}

GameObject* EffectManager::GetEnemyCurseParticle(GameObject* parent) const {
    return Attach(EnemyCursedPartilceTemplate, parent);
}

GameObject* EffectManager::GetEnemyDeadParticle(const GameObject* at) const {
    return Place(EnemyDieParticleTemplate, at);
}

GameObject* EffectManager::GetEnemyTeleportSpawnParticle(const GameObject* at) const {
    return Place(EnemyTeleportSpwanParticleTemplate, at);
}

}  // namespace VarnikTowerDefence
