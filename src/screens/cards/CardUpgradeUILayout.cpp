/*
 * Builds the page on which a card is seen going up a level: the card amid rays and sparks, its old
 * and new level, its stats and a Continue button. Build() lays the page out, keeps it hidden and
 * fills the component's handles, while BuildCard() supplies the card with its own animator. That
 * animator's clips lead from "enter" to "charge" by themselves, but "burst" waits for its trigger
 * and then passes on to "float". The poses are computed from each clip's share of time, so no
 * state is kept between frames.
 */
#include "screens/cards/CardUpgradeUI.h"

#include "screens/cards/CardStatList.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float CardWidth = 290;

// Sparks that the card draws in from all around.
Node InwardSparks() {
    // The sparks stand at equal angles round the circle, and index / count serves both as the
    // angle and as the source of each one's head start.
    constexpr int count = 14;
    constexpr float reach = 400;
    const Node sparks = Stack(Breathes(Icon("ui/glow", 640).Tint(Palette::Cool).Float(), 0.1f)).Float();
    for (int index = 0; index < count; ++index) {
        const Node spark = Icon("ui/sparkle", 54).Tint(index % 2 ? Palette::Cool : Palette::Gold).Float();
        const auto fly = [object = spark.Object(), turn = static_cast<float>(index) / count](float share) {
            // Neighbours are 5/14 of a cycle apart, and since 5 and 14 share no factor all
            // fourteen phases differ, so the sparks never arrive as one ring. Squaring makes them
            // speed up inwards: the distance is 400 at the start, 300 halfway and 0 at the end.
            const float along = std::fmod(share + 5 * turn, 1.f), distance = reach * (1 - along * along);
            object->LocalPosition = {distance * std::cos(2 * Pi * turn), distance * std::sin(2 * Pi * turn)};
            // The scale starts from 0 at the rim, so a spark that begins its next round doesn't
            // pop into view there.
            object->SetScale(along * 1.3f);
        };
        spark.Object()->Add<Animator>()->AddClip({.Length = 0.8f, .Loop = true, .Apply = fly});
        sparks.Add(spark);
    }
    return sparks;
}

Node Flash() {
    const Node flash = Icon("ui/glow", 1100).Float();
    // It doubles in size while its opacity falls to 0, and holding that last pose keeps the glow
    // from coming back over the card.
    flash.Object()->Add<Animator>()->AddClip(
        {.Length = 0.6f, .Hold = true, .Apply = [object = flash.Object()](float share) {
             object->SetScale(1 + share);
             object->AsWidget()->GroupTint.A = 1 - share;
         }});
    return flash;
}

}  // namespace

void CardUpgradeUI::Build() {
    const Node levels =
        Row(Caption("", 40).Bind(OldLevelText),
            SpringsIn(Row(Icon("icons/arrow_right", 52), Caption("", 56, Palette::Good).Bind(NewLevelText)).Gap(16)));
    const Node stats =
        SpringsIn(Panel(Tone::Paper).Width(600).Add(Column().Gap(8).FillX().With<CardStatList>().Bind(CardStatParent)));
    ParentObject =
        Add(FadesIn(PageGround())
                .Add(Column(Stack(OnRays(Stack(), 900).Float().Bind(mRays), InwardSparks().Bind(mCharging), BuildCard(),
                                  Stack(Flash(), Starburst(30, 520, 1.3f)).Float().Bind(BurstParticle)),
                            levels.Gap(16).Height(80), Stack(stats.AtY(Align::Start)).Height(300))
                         .Gap(20)
                         .Margin(0, 60, 0, 0),
                     Ribbon("Card Upgrade", Tone::Gold).Width(520).AtY(Align::Start).Margin(0, 70, 0, 0),
                     // Clear of the button that paid, so that a second tap on either can't reach the other.
                     TextButton("Continue")
                         .Width(300)
                         .Named("ConfirmUpgrade")
                         .Bind(ConfirmButton)
                         .AtY(Align::End)
                         .Margin(0, 0, 0, 44))
                .Hidden());
}

// It drops in, trembles harder and harder while it charges, and then jumps.
Node CardUpgradeUI::BuildCard() {
    const Node footer = Column(
        Caption("", 32).Bind(CardNameText),
        ProgressBar(LevelProgressBar, Tone::Confirm, 40).Margin(6, 0).Add(Caption("", 26).Bind(LevelProgressText)));
    const Node card = Stack(BuildFace(footer.FillX(), CardWidth));
    // Scale, angle and lift are set together by every clip, so nothing of the pose before is left
    // over, such as the tilt at which the charge stopped.
    const auto pose = [object = card.Object()](float scale, float angle, float lift) {
        object->SetScale(scale);
        object->LocalAngle = angle;
        object->LocalPosition.Y = lift;
    };
    mCardAnimator = card.Object()->Add<Animator>();
    mCardAnimator
        ->AddClip({.Name = "enter",
                   .Length = 0.45f,
                   .Next = "charge",
                   .Events = {{0.6f, CardUpgradeAnimationUI::LevelUpEvent}},
                   .Apply =
                       [pose](float share) {
                           pose(Eased(Ease::OutBack, share), 25 * (1 - Eased(Ease::OutCubic, share)), 0);
                       }})
        .AddClip({.Name = "charge",
                  .Length = 2.9f,
                  .Hold = true,
                  .Apply =
                      [pose](float share) {
                          // The shaking grows in width and in speed: halfway the swing reaches 2.5
                          // at scale 0.97, at the end 5 at scale 0.88. Of the roughly 21 swings
                          // only about 5 fall in the first half, because the sine's argument goes
                          // with the square of the share.
                          pose(1 - 0.12f * share * share, 5 * share * std::sin(130 * share * share), 0);
                      }})
        .AddClip({.Name = "burst",
                  .Length = 0.7f,
                  .Trigger = "burst",
                  .Next = "float",
                  .Apply = [pose](float share) { pose(Blend(1.45f, 1.f, Eased(Ease::OutElastic, share)), 0, 0); }})
        .AddClip({.Name = "float", .Length = 2.4f, .Loop = true, .Apply = [pose](float share) {
                      // The sine is 0 at both ends, so the loop has no seam and takes over
                      // smoothly from the burst, which ends at scale 1 without lift.
                      pose(1, 0, 8 * std::sin(2 * Pi * share));
                  }});
    return card.With<CardUpgradeAnimationUI>();
}

}  // namespace VarnikTowerDefence
