/*
 * Builds the spot's object tree and animation, and switches its parts to match the spot's state.
 * Build fills the handles that Init, RefreshLook and the clip use, so it must run before them.
 * After that, IsUnlocked and mCanAffordUnlock alone decide what is shown.
 */
#include "data/util/SpriteSorter.h"
#include "engine/draw/Particles.h"
#include "theme/Theme.h"
#include "towers/FieldLayer.h"
#include "towers/spots/TowerPoint.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float TapRadius = 0.58f;

// Rattles for the first third of the loop.
float Rattle(float share) {
    // The second sine is an envelope that is zero at 0 and at 1/3, so the lock leaves and reaches
    // rest without a jump. The first one makes three full swings in that time. At a share of 1/4
    // the result is 12 * 1 * 0.71, about 8.5.
    return share < 1.f / 3 ? 12 * std::sin(share * 18 * Pi) * std::sin(share * 3 * Pi) : 0;
}

}  // namespace

void TowerPoint::Build() {
    Object().Layer = FieldLayer::BuildSpot;
    // The collider sits on the object itself, not on the look, so hiding the look doesn't switch
    // off taps.
    Object().Add<Collider>(TapRadius, Vec2{0, 0.08f});
    Object().Add<SpriteSorter>();

    // The whole look is the first child, which onboarding hides.
    GameObject* look = Object().AddChild("Look");
    look->AddChild("Plot")->Add<SpriteRenderer>("spots/plot")->Order = DrawOrder::Field - 1;
    LockObject = look->AddChild("Lock");
    LockObject->Add<SpriteRenderer>("spots/lock");
    ObjectsEnabledAfterUnlocking = look->AddChild("Hammer");
    ObjectsEnabledAfterUnlocking->Add<SpriteRenderer>("spots/hammer");
    ObjectsEnabledAfterUnlocking->Hide();

    mPriceTag = look->AddChild("Price", {0, -0.42f});
    mPriceTag->Add<Canvas>(DrawOrder::Field + 1, Canvas::Space::World);
    // Both captions start empty and are bound to handles, through which Init writes the price.
    Node(mPriceTag).Add(Row(Icon("icons/gold", 28), Caption("", 24, Palette::Gold).Bind(PriceEnabledText),
                            Caption("", 24, Palette::Muted).Bind(PriceDisabledText))
                            .Gap(4));
    mPriceTag->Hide();

    // The burst doesn't play on being shown: a purchase plays it, while a spot unlocked from a
    // save stays quiet.
    mUnlockBurst = look->AddChild("Burst", {0, 0.2f})
                       ->Add<Particles>(ParticleStyle{.Picture = "fx/star",
                                                      .Burst = 14,
                                                      .Life = {0.4f, 0.7f},
                                                      .Speed = {1.5f, 3.2f},
                                                      .Size = {0.16f, 0.32f},
                                                      .Growth = 0.4f,
                                                      .Spin = {-240, 240},
                                                      .Drag = 3,
                                                      .From = Palette::Gold,
                                                      .PlaysWhenShown = false});
    mUnlockBurst->Order = DrawOrder::FieldEffects;

    CurrentAnimator = look->Add<Animator>();
    CurrentAnimator->AddClip({.Length = 1.8f, .Loop = true, .Apply = [this](float share) {
                                  // The angle is set to 0 rather than left alone, so a lock caught
                                  // in mid-swing straightens when the gold no longer suffices.
                                  LockObject->LocalAngle = mCanAffordUnlock ? Rattle(share) : 0;
                                  // The height swings between 0 and 0.1: it is 0.1 at a quarter of
                                  // the loop and 0 at three quarters.
                                  ObjectsEnabledAfterUnlocking->LocalPosition.Y =
                                      0.05f + 0.05f * std::sin(2 * Pi * share);
                              }});
}

// The price tag holds both labels, so once the spot is unlocked neither is seen, whichever is
// active.
void TowerPoint::RefreshLook() {
    LockObject->SetActive(!IsUnlocked);
    ObjectsEnabledAfterUnlocking->SetActive(IsUnlocked);
    mPriceTag->SetActive(!IsUnlocked);
    PriceEnabledText->Object().SetActive(mCanAffordUnlock);
    PriceDisabledText->Object().SetActive(!mCanAffordUnlock);
}

}  // namespace VarnikTowerDefence
