// How an enemy is put together, and how it shows what happens to it.
#include "battle/enemies/EffectManager.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/HealthBar.h"
#include "data/util/SpriteSorter.h"
#include "engine/data/Content.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Collider.h"
#include "theme/Theme.h"
#include "towers/FieldLayer.h"

namespace VarnikTowerDefence {

namespace {

namespace DrawOrder = Theme::DrawOrder;

// Seconds for the flash and squash of a hit to fade.
constexpr float ColorFxTime = 0.1f;
constexpr float FlinchSquash = 0.16f;
// A finger is less exact than a tower.
constexpr float SwipeMargin = 0.12f;
constexpr Color IceTint = {0.5f, 0.85f, 1};
constexpr float IceGlaze = 0.3f;
// Steps that lean less than this to a side don't turn the figure round.
constexpr float TurnThreshold = 0.03f;
// The height that the death effect is made for.
constexpr float BurstHeight = 0.75f;

Color SparkColour(DamageType type) {
    switch (type) {
        case DamageType::Poison: return Theme::Palette::Good;
        case DamageType::Cursed: return Theme::Palette::Magic;
        case DamageType::Slash: return Theme::Palette::Plain;
        default: return Theme::Palette::Gold;
    }
}

}  // namespace

std::vector<EnemyKind> EnemyKind::LoadAll() {
    std::vector<EnemyKind> kinds;
    // The values are matched to EnemyKind's fields by position, so a field added or moved there
    // must be added or moved here too.
    for (const Content& entry : Content::Load("content/enemies.json").List())
        kinds.push_back({entry["Id"].Int(), entry["Name"].Text(), entry["Rig"].Text(),
                         entry["Class"].Enum<EnemyClass>(), entry["Race"].Enum<EnemyRace>(),
                         entry["Size"].Enum<EnemySize>(), entry["Color"].Colour(), entry["Height"].Float(),
                         entry["Radius"].Float()});
    return kinds;
}

// The shadow and figure sit under mLook, which can be turned or hidden as one. The bar, popups and
// particles hang on the root, so they are neither mirrored nor hidden with it.
void Enemy::Build() {
    GameObject& root = Object();
    const Vec2 middle{0, mKind.Height / 2};
    root.Layer = FieldLayer::Enemy;
    root.Add<SpriteSorter>(true);
    // Ranges and blasts are measured on the ground, so this one lies around the feet.
    CurrentCollider = root.Add<Collider>(mKind.Radius);
    // A circle around the body's middle that reaches past head and feet. With height 1 and radius
    // 0.3 it is 0.62 wide each way, from 0.12 below the feet to 0.12 above the head.
    mSwipeCollider = root.Add<Collider>(std::max(mKind.Radius, middle.Y) + SwipeMargin, middle);
    // A layer of its own keeps this larger circle apart from the one that ranges and blasts look
    // for.
    mSwipeCollider->OwnLayer = FieldLayer::SwipeTarget;
    SetHittable(false);

    mLook = root.AddChild("Look");
    mShadow = mLook->AddChild("Shadow")->Add<SpriteRenderer>("fx/shadow");
    // Flattened to look as if it lies on the ground: a radius of 0.5 gives 1.2 by 0.45.
    mShadow->Size = Vec2{2.4f, 0.9f} * mKind.Radius;
    mShadow->Order = DrawOrder::Field - 1;
    mFigure = mLook->AddChild("Figure")->Add<Figure>(mKind.Rig);
    CurrentAnimator = mFigure->Motion();

    popupTransform = root.AddChild("Popups", Vec2{0, 0.7f * mKind.Height});
    CurrentHealthBar = root.AddChild("HealthBar", Vec2{0, mKind.Height})->Add<HealthBar>();
    mFrost = root.AddChild("Frost", middle)
                 ->Add<Particles>(ParticleStyle{.Picture = "fx/snowflake",
                                                .Burst = 3,
                                                .Rate = 5,
                                                .Life = {0.6f, 0.9f},
                                                .Speed = {0.1f, 0.35f},
                                                .Size = {0.13f, 0.2f},
                                                .Spin = {-90, 90},
                                                .Radius = mKind.Radius,
                                                .Gravity = {0, -0.5f},
                                                .From = Color::Hex(0xe2f8ff)});
    // Being shown doesn't start these; Flinch emits them in counted handfuls.
    mHitSparks = root.AddChild("Sparks", middle)
                     ->Add<Particles>(ParticleStyle{.Picture = "fx/spark",
                                                    .Life = {0.2f, 0.32f},
                                                    .Speed = {2, 3.6f},
                                                    .Size = {0.14f, 0.24f},
                                                    .Growth = 0.4f,
                                                    .Angle = {0, 90},
                                                    .Radius = mKind.Radius / 2,
                                                    .Drag = 6,
                                                    .PlaysWhenShown = false});
    mFrost->Order = mHitSparks->Order = DrawOrder::FieldEffects;
    mFrost->Object().Hide();
}

void Enemy::Face(float towardsX) {
    // Mirrors through the sign of the scale: a step of -0.5 gives -1. A nearly vertical step keeps
    // the last facing, so the figure doesn't flicker from side to side.
    if (std::abs(towardsX) > TurnThreshold) mLook->LocalScale.X = std::copysign(1.f, towardsX);
}

void Enemy::ShowSlowed(bool slowed) {
    mLooksSlowed = slowed;
    mFrost->Object().SetActive(slowed);
    RefreshColour();
}

// The one place that mixes the fade-in, the cold and the last hit, so that none of them wipes out
// another. At half brightness and slowed, the tint is 0.25, 0.425, 0.5. The flash takes the
// stronger of hit and glaze, so a slowed enemy never drops below 0.3.
void Enemy::RefreshColour() {
    mFigure->Tint = Color{mBrightness, mBrightness, mBrightness} * (mLooksSlowed ? IceTint : Color::White());
    mFigure->Flash = std::max(mHurt, mLooksSlowed ? IceGlaze : 0);
}

// Goes from black to full colour in one second.
Routine Enemy::FadeInRoutine() {
    for (mBrightness = 0; mBrightness < 1; mBrightness += Time::Delta()) {
        RefreshColour();
        co_await NextFrame();
    }
    // The loop ends a little past 1 without drawing that value, so the exact end is set and shown
    // here.
    mBrightness = 1;
    RefreshColour();
}

void Enemy::Flinch(DamageType damageType) {
    mHitSparks->Tint = SparkColour(damageType);
    mHitSparks->Emit(damageType == DamageType::Slash ? 5 : 3);
    // Two routines running together would both lower mHurt, and the flash would fade too fast.
    mFlinch.Stop();
    mFlinch = StartRoutine(FlinchRoutine());
}

// At 60 frames a second mHurt falls by about 0.17 a frame, so a flinch takes some six frames. It
// starts 1.16 times as wide and 0.84 times as high as at rest.
Routine Enemy::FlinchRoutine() {
    for (mHurt = 1;; mHurt = std::max(mHurt - Time::Delta() / ColorFxTime, 0.f)) {
        RefreshColour();
        mFigure->Object().LocalScale = {1 + FlinchSquash * mHurt, 1 - FlinchSquash * mHurt};
        // Checked after drawing, so that the last frame puts the colour and scale back to rest.
        // The clamp above makes the comparison with zero exact.
        if (mHurt == 0) co_return;
        co_await NextFrame();
    }
}

void Enemy::Burst() {
    GameObject* burst = EffectManager::Instance->GetEnemyDeadParticle(&Object());
    // Grows with the enemy but not below 0.8: a height of 1.5 gives 2, while 0.45 would give 0.6
    // and is raised.
    burst->SetScale(std::max(mKind.Height / BurstHeight, 0.8f));
    burst->Find("Scraps")->Get<Particles>()->Tint = mKind.Colour;
    // Comes last, as the effect is placed by this enemy's object.
    DestroyEnemy();
}

}  // namespace VarnikTowerDefence
