/*
 * Builds the chest card and animates its entrance. The face, the halo and the stars sit in a body
 * with an animator, whose clips call PoseEntrance() with settings for the three rarity groups.
 * Until one of the flags set by SetCardAnimation() is true, an empty clip leaves the body alone.
 */
#include "screens/chests/ChestCardUI.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void ChestCardUI::Build() {
    constexpr float width = 110;
    Object().Add<Widget>();
    const Node face =
        BuildFace(Stack(Caption("", 18).Bind(CardNameText_Tower), Caption("", 18).Bind(CardNameText_Other)), width)
            .Add(Caption("", 26, Palette::Gold).Bind(CardAmount).Float(Align::Center, Align::End).Shift(0, 40));
    // The halo comes before the face and the stars after it, which puts the card between them.
    const Node body = Stack(Spins(Icon("ui/rays", 215).Float().Fade(0.75f), 25).Bind(mHalo).Hidden(), face,
                            Starburst(14, 150, 1.1f).Bind(mStars).Hidden());
    Add(body.AtY(Align::Start));
    // The bar is added beside the body and not inside it, so the entrance doesn't turn or stretch
    // it and only BoggleAnim() changes its size.
    Add(ProgressBar(LevelProgressBar, Tone::Neutral, 28)
            .Width(width - 4)
            .At(Align::Center, Align::End)
            .Margin(0, 0, 0, 4)
            .Add(Caption("", 18).Bind(LevelProgressText),
                 Bobs(Icon("icons/arrow_up", 32).Tint(Palette::Good).Float(Align::End).Shift(9, 4), {0, 3})
                     .Bind(UpgradeReadyIcon)
                     .Hidden())
            .Bind(UpgradeGizmo)
            .Hidden());

    CardAnimator = body.Object()->Add<Animator>();
    // The settings are captured by value, since the clips run long after this call has returned.
    const auto entrance = [this](const char* flag, float seconds, float peakScale, int halfTurns) {
        CardAnimator->AddClip({.Length = seconds, .Hold = true, .While = flag, .Apply = [=, this](float share) {
                                   PoseEntrance(share, peakScale, halfTurns);
                               }});
    };
    CardAnimator->AddClip({.Length = 0, .Hold = true});
    entrance("isCommon", 0.4f, 0.25f, 0);
    entrance("isRare", 0.55f, 0.6f, 2);
    entrance("isEpic", 0.75f, 1, 4);
}

// It leaps out of the chest, turning and swelling the more the rarer it is, and settles in its cell.
void ChestCardUI::PoseEntrance(float share, float peakScale, int halfTurns) {
    GameObject& body = CardAnimator->Object();
    const float travelled = Eased(Ease::OutCubic, share);
    // The sine adds a swelling that is 0 at both ends, so the card always settles at scale 1.
    // Halfway the first part is 0.9, which makes 1.15 for a common card and 1.9 for an epic one.
    const float scale = Blend(0.2f, 1.f, travelled) + peakScale * std::sin(Pi * share);
    // Narrowing the width by a cosine looks like a turn about the upright axis. The number of half
    // turns must be whole, so that the cosine ends at 1 or -1 and the card at full width.
    body.LocalScale = {scale * std::abs(std::cos(Pi * static_cast<float>(halfTurns) * travelled)), scale};
    // The world point is converted into this card's own space, so the flight starts there wherever
    // the cell is, and the offset shrinks to 0 on arrival.
    body.LocalPosition = Object().LocalToWorld().Inverse()(mSource) * (1 - travelled);
    // Common cards make no turn and get no stars; for an epic one they appear after 0.45 of its
    // 0.75 seconds.
    if (halfTurns > 0 && share > 0.6f) mStars->Show();
}

}  // namespace VarnikTowerDefence
