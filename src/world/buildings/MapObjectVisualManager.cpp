/*
 * Builds a building's look and plays its changes of state. Two figures, boarded up and open, hang
 * under separate parents with a plate each, and the building shows one parent or the other. The
 * animator's clips decide through Reveal whether the figures and plates can be seen at all. Events
 * in the clips report back: they tell the building when its finger may show, and they set off the
 * dust and sound of a landing.
 */
#include "world/buildings/MapObjectVisualManager.h"
#include "data/AudioManager.h"
#include "engine/draw/Particles.h"
#include "engine/scene/Animator.h"
#include "theme/Theme.h"
#include "world/buildings/MapObject.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr Vec2 PlatePlace = {0, -0.42f};
constexpr float FallSeconds = 1.1f, LandsAt = 0.55f, PopSeconds = 0.5f;

Canvas* AddPlate(GameObject& parent, const Node& content) {
    auto* canvas = parent.AddChild("Plate", PlatePlace)->Add<Canvas>(DrawOrder::FieldEffects, Canvas::Space::World);
    Node(&canvas->Object()).Add(content);
    return canvas;
}

}  // namespace

void MapObjectVisualManager::Build() {
    Locked = Object().AddChild("Locked");
    Unlocked = Object().AddChild("Unlocked");
    mBoardedUp = Locked->Add<Figure>("buildings/" + NameOf(Type) + "_locked");
    IconRenderer = Unlocked->Add<Figure>("buildings/" + NameOf(Type));
    // The plates need both parents, and the clips work on the figures and plates, so this order
    // must be kept.
    BuildPlates();
    BuildEffects();
    BuildClips();
}

void MapObjectVisualManager::BuildPlates() {
    mLockedPlate =
        AddPlate(*Locked, Pill().Add(Caption("", 20, Palette::Muted).Bind(mRequirementText)).Bind(mRequirement));
    // The arrow stands towards the middle of the land, clear of the land buttons at the edge.
    const bool onTheLeft = Object().Position().X > 0;
    // The flag means the arrow's side and not the building's: a building at X = 2 gets its arrow
    // at the start side, moved 42 further out.
    const Node arrow = Bobs(Icon("ui/round_paper", 54).Pad(0, 0, 0, 4).Add(Icon("icons/upgrade", 38)), {0, 6})
                           .Float(onTheLeft ? Align::Start : Align::End)
                           .Shift(onTheLeft ? -42 : 42, 6)
                           .Bind(UpgradeArrow)
                           .Hidden();
    // Hidden until UseValuePlate is called. The arrow sits inside this plate, so it can't be seen
    // before then either, even when it is switched on.
    mOpenPlate = AddPlate(
        *Unlocked,
        Pill().MinSize(96, 38).Add(Caption("", 22, Palette::Gold).Bind(HitRatioText), arrow).Bind(mValue).Hidden());
}

void MapObjectVisualManager::BuildEffects() {
    mDust = Object().Add<Particles>(ParticleStyle{.Picture = "fx/puff",
                                                  .Life = {0.5f, 0.9f},
                                                  .Speed = {2, 4.5f},
                                                  .Size = {0.35f, 0.6f},
                                                  .Growth = 1.6f,
                                                  .Radius = 0.6f,
                                                  .Drag = 4,
                                                  .PlaysWhenShown = false});
    mStars = Object()
                 .AddChild("Stars", {0, 0.7f})
                 ->Add<Particles>(ParticleStyle{.Picture = "fx/star",
                                                .Life = {0.6f, 1},
                                                .Speed = {2.5f, 5},
                                                .Direction = {10, 170},
                                                .Size = {0.18f, 0.34f},
                                                .Spin = {-300, 300},
                                                .Radius = 0.4f,
                                                .Gravity = {0, -7},
                                                .From = Palette::Gold,
                                                .PlaysWhenShown = false});
    // Neither effect plays by itself; Land and Sparkle emit their bursts.
    mDust->Order = mStars->Order = DrawOrder::FieldEffects;
}

void MapObjectVisualManager::BuildClips() {
    // OutBack overshoots, so the building grows from 0.7 to slightly more than full size and then
    // settles at 1.
    const auto pop = [this](float share) {
        Reveal(true, true);
        Unlocked->SetScale(Blend(0.7f, 1.f, Eased(Ease::OutBack, share)));
    };
    const auto fall = [this](float share) {
        // The figures are visible from the start of the fall, but the plates wait for the landing
        // at 0.55.
        Reveal(true, share >= LandsAt);
        // Starts the figures' own falls on the first step alone, as a trigger on every step would
        // start them over. Both get it, whichever of them is showing.
        if (share == 0)
            for (const Figure* figure : {mBoardedUp, IconRenderer}) figure->Motion()->SetTrigger("fall");
    };
    Animator& animator = *Object().Add<Animator>();
    // Has no trigger: it is the state before the first one, with the building and its plates
    // unseen.
    animator.AddClip({.Name = "aloft", .Hold = true, .Apply = [this](float) { Reveal(false, false); }})
        .AddClip({.Length = 0,
                  .Hold = true,
                  .Trigger = "lockedIdle",
                  .Events = {{0, "Ready"}},
                  .Apply = [this](float) { Reveal(true, true); }})
        .AddClip(
            {.Length = PopSeconds, .Hold = true, .Trigger = "unlockedIdle", .Events = {{0, "Ready"}}, .Apply = pop})
        .AddClip({.Length = FallSeconds,
                  .Hold = true,
                  .Trigger = "fall",
                  .Events = {{0, "NotReady"}, {LandsAt, "Land"}},
                  .Apply = fall});
    // Both idle clips report Ready at their start, which lets the finger show. The fall reports
    // NotReady and has no Ready of its own, so an idle clip has to follow it.
    animator.OnClipEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "Ready") ObjectStateHasReady();
        if (name == "NotReady") ObjectStateNotReadyReady();
        if (name == "Land") Land();
    });
}

// Needs Build to have added the animator. The pictures were chosen there from the constructor's
// type, so a different type given here doesn't change them.
void MapObjectVisualManager::Init(MapObjectType type) {
    Type = type;
    CurrentAnimator = Object().Get<Animator>();
}

// Hiding the rigs' objects would restart their clips.
void MapObjectVisualManager::Reveal(bool building, bool plates) {
    // Both figures are treated alike; which of them is seen depends on whether Locked or Unlocked
    // is shown.
    mBoardedUp->Tint.A = IconRenderer->Tint.A = building ? 1 : 0;
    mLockedPlate->SetEnabled(plates);
    mOpenPlate->SetEnabled(plates);
}

void MapObjectVisualManager::Land() {
    mDust->Emit(18);
    AudioManager::Instance->PlayDropChestSfx(1);
}

void MapObjectVisualManager::Sparkle() {
    mStars->Emit(16);
}

void MapObjectVisualManager::SetReady(bool ready) {
    isReady = ready;
    // The visual has to hang below a MapObject, as the result is used without a check.
    Object().GetInParents<MapObject>()->StatusOfFinger(isReady);
}

void MapObjectVisualManager::ShowRequirement(int stage) {
    // Stage 0 hides the plate, so the text set below is not seen then.
    mRequirement->SetActive(stage > 0);
    mRequirementText->SetText(fmt::format("Stage {}", stage));
}

Label* MapObjectVisualManager::UseValuePlate() {
    mValue->Show();
    return HitRatioText;
}

}  // namespace VarnikTowerDefence
