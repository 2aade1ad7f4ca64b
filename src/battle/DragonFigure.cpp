#include "battle/DragonFigure.h"

#include "data/util/SpriteSorter.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Animator.h"
#include "theme/DrawOrder.h"
#include "world/village/DragonButtonManager.h"

namespace VarnikTowerDefence {

namespace {

constexpr float ArrivalSeconds = 1.8f;
constexpr Vec2 ArrivalFrom = {-4, 3.5f};
// The attack outlasts the scene; within it the dragon rears up, fires, and settles to swallow the orbs.
constexpr float AttackSeconds = 20, FireStart = 0.35f, FireEnd = 3.4f;
constexpr float Rearing = 0.25f;
constexpr float BreathSeconds = 0.5f, BreathSpread = 9, BreathSweep = 12;
constexpr Vec2 LairHeart = {0, 0.45f};

struct FireColours {
    Color Hot, Cool;
};

FireColours FireOf(DragonType type) {
    if (type == DragonType::blue) return {Color::Hex(0xc8f4ff), Color::Hex(0x3d7bff)};
    if (type == DragonType::red) return {Color::Hex(0xffc24a), Color::Hex(0xe2243c)};
    return {Color::Hex(0xffe86a), Color::Hex(0xff5a26)};
}

Particles* AddEmitter(GameObject& object, ParticleStyle style) {
    style.PlaysWhenShown = false;
    auto* particles = object.Add<Particles>(style);
    particles->Order = Theme::DrawOrder::FieldEffects;
    return particles;
}

}  // namespace

void DragonFigure::Build() {
    Object().Add<SpriteSorter>(true);
    Object().Add<DragonButtonManager>();
    mTurned = Object().AddChild("Turned");
    mShadow = mTurned->AddChild("Shadow")->Add<SpriteRenderer>("fx/shadow");
    mShadow->Size = {1.5f, 0.5f};
    mShadow->Order = Theme::DrawOrder::Field - 1;
    mBody = mTurned->AddChild("Body")->Add<Figure>("dragons/" + NameOf(mType));
    Mouth = mBody->Object().AddChild("Mouth", mBody->Anchor("mouth"));
    mDust = AddEmitter(Object(), {.Picture = "fx/puff",
                                  .Life = {0.5f, 0.8f},
                                  .Speed = {1.5f, 3},
                                  .Size = {0.25f, 0.4f},
                                  .Growth = 1.6f,
                                  .Radius = 0.3f,
                                  .Drag = 4,
                                  .From = Color::Hex(0xf4ead2, 0.8f)});
    BuildFire();

    Motion = Object().Add<Animator>();
    Motion->UsesRealTime = true;
    Motion->AddClip({.Length = ArrivalSeconds, .Hold = true, .Apply = [this](float share) { PoseArrival(share); }})
        .AddClip({.Length = AttackSeconds, .While = "prestige", .Apply = [this](float share) {
                      PoseAttack(share * AttackSeconds);
                  }});
}

void DragonFigure::BuildFire() {
    const auto [hot, cool] = FireOf(mType);
    mBreath = {AddEmitter(*Mouth, {.Picture = "fx/puff",
                                   .Rate = 110,
                                   .Life = BreathSeconds,
                                   .Size = {0.16f, 0.26f},
                                   .Growth = 3.6f,
                                   .Angle = {0, 360},
                                   .Spin = {-200, 200},
                                   .From = hot,
                                   .To = cool}),
               AddEmitter(*Mouth, {.Picture = "fx/glow",
                                   .Rate = 40,
                                   .Life = BreathSeconds,
                                   .Size = 0.4f,
                                   .Growth = 3,
                                   .From = hot.WithAlpha(0.5f),
                                   .To = cool.WithAlpha(0.3f),
                                   .Glows = true})};
    mBlaze = Object().AddChild("Blaze");
    mFlames = {AddEmitter(*mBlaze, {.Picture = "fx/puff",
                                    .Rate = 12,
                                    .Life = {1.2f, 1.8f},
                                    .Speed = {0.8f, 1.4f},
                                    .Direction = {75, 105},
                                    .Size = {0.4f, 0.6f},
                                    .Growth = 2,
                                    .Spin = {-40, 40},
                                    .Radius = 0.6f,
                                    .From = Color::Hex(0x4a3c50, 0.7f)}),
               AddEmitter(*mBlaze, {.Picture = "fx/flame",
                                    .Rate = 36,
                                    .Life = {0.5f, 0.8f},
                                    .Speed = {0.5f, 1.3f},
                                    .Direction = {80, 100},
                                    .Size = {0.35f, 0.65f},
                                    .Growth = 0.4f,
                                    .Radius = 0.75f,
                                    .From = hot,
                                    .To = cool}),
               AddEmitter(*mBlaze, {.Picture = "fx/spark",
                                    .Rate = 24,
                                    .Life = {0.7f, 1.2f},
                                    .Speed = {2, 4},
                                    .Direction = {30, 150},
                                    .Size = {0.1f, 0.2f},
                                    .Gravity = {0, -5},
                                    .From = hot})};
}

void DragonFigure::Face(Vec2 lair) {
    mLair = lair + LairHeart;
    mTurned->LocalScale.X = mLair.X < Object().Position().X ? -1.f : 1.f;
    mBlaze->MoveTo(mLair);
}

void DragonFigure::PoseArrival(float share) {
    const float away = 1 - Eased(Ease::OutCubic, share);
    mBody->Object().LocalPosition = Vec2{ArrivalFrom.X * away * away, ArrivalFrom.Y * away};
    mShadow->Tint.A = 1 - away;
    mBody->Motion()->SetBool("flying", share < 1);
    if (share == 1) mDust->Emit(12);
}

void DragonFigure::PoseAttack(float seconds) {
    const float rise = Eased(Ease::OutBack, seconds / FireStart) - Eased(Ease::InOutSine, seconds - FireEnd);
    mBody->Object().LocalPosition = Vec2{0, Rearing * rise};
    mBody->Motion()->SetBool("flying", false);
    mShadow->Tint.A = 1;
    SetFiring(seconds >= FireStart && seconds < FireEnd);

    const Vec2 toLair = mLair - Mouth->Position().XY();
    const float heading = toLair.Angle() + BreathSweep * std::sin(5 * seconds);
    const float speed = toLair.Length() / BreathSeconds;
    for (Particles* breath : mBreath) {
        breath->Style.Direction = {heading - BreathSpread, heading + BreathSpread};
        breath->Style.Speed = {speed, 1.4f * speed};
    }
}

void DragonFigure::SetFiring(bool firing) {
    if (std::exchange(mIsFiring, firing) == firing) return;
    mBody->Motion()->SetBool("firing", firing);
    for (Particles* breath : mBreath) firing ? breath->Play() : breath->Stop();
    if (!firing) return;
    // The ruin smoulders until the scene ends.
    CallLater("Ignite", BreathSeconds, [this] {
        for (Particles* flames : mFlames) flames->Play();
    });
}

}  // namespace VarnikTowerDefence
