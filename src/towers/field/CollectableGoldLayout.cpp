/*
 * Builds the coin, orb and chest templates, the objects that hold their copies, and the blade that
 * follows the finger. BuildDrop gives the three kinds their common parts: a collider, the
 * CollectableGold component, a shadow and an animated body, on which each kind then hangs its
 * picture. CollectableGoldManager::Build has to run before Init, which makes the coins from
 * GoldTemplate.
 */
#include "engine/draw/Particles.h"
#include "engine/scene/Collider.h"
#include "theme/Theme.h"
#include "towers/field/CollectableGold.h"
#include "towers/field/CollectableGoldManager.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

// Hops twice as it lands, and then hovers. Returns the object that carries the picture.
GameObject* BuildDrop(GameObject& object, float touchRadius, Vec2 shadowPlace, float shadowWidth) {
    object.Add<Collider>(touchRadius);
    auto* drop = object.Add<CollectableGold>();
    drop->CollectCurve = Ease::InQuad;
    drop->Shadow = object.AddChild("Shadow", {shadowPlace, 0.05f});
    drop->Shadow->Add<SpriteRenderer>("fx/shadow")->Size = {shadowWidth, shadowWidth * 0.4f};

    // The animator moves this child alone. The root belongs to CollectableGold's arc and flight,
    // so the two motions add up, and the shadow, a child of the root, doesn't hop along.
    GameObject* body = object.AddChild("Body");
    // The hover rises from 0 to 0.05 and back in 1.4 seconds. It starts and ends at 0, so the loop
    // has no jump.
    object.Add<Animator>()
        ->AddClip({.Length = 1.4f,
                   .Loop = true,
                   .Apply = [body](float share) { body->LocalPosition.Y = 0.025f * (1 - std::cos(2 * Pi * share)); }})
        .AddClip({.Length = 0.45f, .Trigger = "landT", .Apply = [body](float share) {
                      // The sine is 0 at the start, the middle and the end, which makes two hops,
                      // and the falling factor makes the second lower: 0.225 at a quarter of the
                      // clip, 0.075 at three quarters.
                      body->LocalPosition.Y = 0.3f * (1 - share) * std::abs(std::sin(2 * Pi * share));
                  }});
    // Stays hidden until MakeDropPhysicCalculations shows it.
    object.Hide();
    return body;
}

void BuildCoin(GameObject& object) {
    GameObject* body = BuildDrop(object, 0.42f, {0, -0.18f}, 0.36f);
    body->AddChild("Trail")->Add<Trail>("fx/trail", 0.2f, 0.12f, Palette::Gold.WithAlpha(0.6f));
    body->Add<Figure>("drops/coin");
}

void BuildOrb(GameObject& object) {
    GameObject* body = BuildDrop(object, 0.2f, {0, -0.2f}, 0.38f);
    body->AddChild("Trail")->Add<Trail>("fx/trail", 0.26f, 0.25f, Palette::Cool);
    body->AddChild("Glow")->Add<SpriteRenderer>("fx/glow", Palette::Cool)->Size = {0.9f, 0.9f};
    body->Add<SpriteRenderer>("drops/orb");
}

void BuildChest(GameObject& object) {
    constexpr float width = 0.95f;
    GameObject* body = BuildDrop(object, 0.55f, {0, -0.36f}, width);
    GameObject* rays = body->AddChild("Rays", {0, 0, 0.02f});
    rays->Add<SpriteRenderer>("ui/rays", Palette::Gold)->Size = {1.9f, 1.9f};
    Spins(Node(rays), 30);

    CollectableGold& chest = *object.Get<CollectableGold>();
    chest.WoodenChestSprite = "chests/Wood";
    chest.IronChestSprite = "chests/Iron";
    chest.GoldenChestSprite = "chests/Gold";
    chest.BossChestSprite = "chests/Boss";
    GameObject* picture = body->AddChild("Picture");
    chest.ChestSpriteRenderers = {picture->Add<SpriteRenderer>(chest.WoodenChestSprite)};
    // Centred on the drop, wherever the picture has its pivot.
    const Rect box = chest.WoodenChestSprite.Data()->Box;
    // World units for one pixel of the picture: 190 pixels across give 0.95 / 190 = 0.005. The
    // floor of 1 avoids a division by zero. Only the wooden picture is measured, and a swap
    // changes neither scale nor offset, so the other chests need a like box.
    const float pixel = width / std::max(box.Size().X, 1.f);
    picture->SetScale(pixel * PixelsPerWorldUnit);
    picture->LocalPosition = -box.Centre() * pixel;
}

}  // namespace

void CollectableGoldManager::Build() {
    GoldTemplate = Template("Coin", BuildCoin);
    OrbTemplate = Template("Orb", BuildOrb);
    ChestTemplate = Template("FieldChest", BuildChest);
    GoldPool = Object().AddChild("Coins");
    OrbPool = Object().AddChild("Orbs");
    ChestPool = Object().AddChild("Chests");

    // The slasher colours the blade's edge and sparks; its core stays white.
    GameObject* blade = Object().AddChild("Blade");
    TrailObject = blade->Add<Trail>("fx/trail", 0.5f, 0.22f);
    // No member holds this trail; MoveTrail reaches it through the blade's children when it clears
    // a stroke.
    blade->AddChild("Core")->Add<Trail>("fx/trail", 0.2f, 0.2f);
    // These don't start by being shown: MoveTrail emits them one at a time during a swipe.
    TrailSparks = blade->AddChild("Sparks")->Add<Particles>(ParticleStyle{.Picture = "fx/star",
                                                                          .Life = {0.25f, 0.45f},
                                                                          .Speed = {0.3f, 1.2f},
                                                                          .Size = {0.1f, 0.22f},
                                                                          .Growth = 0.3f,
                                                                          .Spin = {-300, 300},
                                                                          .Radius = 0.12f,
                                                                          .PlaysWhenShown = false});
    SetDrawOrder(*blade, DrawOrder::FieldNumbers);
}

}  // namespace VarnikTowerDefence
