/*
 * Builds and fills the parts that card screens share: the framed picture, the copies bar, a burst
 * of stars and two small overlays. BuildFace binds the image handles, so it must run before
 * ShowFace, which only changes what they show.
 */
#include "screens/cards/CardFace.h"

#include "progression/cards/CardManager.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

Node CardFace::BuildFace(const Node& footer, float width) {
    const Node portrait =
        Stack(Picture("ui/glow").Size(width * 0.8f).Float().Bind(RarityColor2), Picture().Fill().Bind(MainIcon));
    return CardFrame(0, portrait, footer, width)
        .Bind(RarityColor1)
        .Add(Icon("ui/round_dark", width * 0.27f)
                 .Pad(0, 0, 0, width * 0.02f)
                 .Add(Icon({}, width * 0.18f).Bind(ClassIcon))
                 .Float(Align::End, Align::Start)
                 .Shift(width * 0.03f, width * 0.04f));
}

void CardFace::ShowFace(const Card& card) {
    // This hides the class badge, so a tile that goes from a tower to another kind of card keeps
    // no old badge.
    ShowFace(card.Icon, card.Rarity);
    if (const TowerCard* tower = card.AsTower()) {
        ClassIcon->Picture = tower->ClassIcon;
        ClassIcon->Object().Parent()->Show();
    }
}

void CardFace::ShowFace(Sprite picture, RarityType rarity) {
    MainIcon->Picture = picture;
    // The parent is the dark disc, so the disc and the icon on it go together.
    ClassIcon->Object().Parent()->Hide();
    // Rarity picks the frame's picture and leaves its tint free, which CardUI uses to dim a locked
    // card.
    RarityColor1->Picture = CardFrameSprite(static_cast<int>(rarity));
    RarityColor2->Tint = CardManager::Instance->GetRarityColor(rarity);
}

void ShowCopies(Image& bar, Label& text, int copies, int needed) {
    text.SetText(fmt::format("{}/{}", copies, needed));
    // Needing 0 copies counts as full and avoids dividing by zero. 3 of 4 fills 0.75; 7 of 4 stops
    // at 1 while the text still reads 7/4.
    bar.FillAmount = needed > 0 ? Clamp01(static_cast<float>(copies) / static_cast<float>(needed)) : 1;
    SetTone(bar.Object(), copies >= needed ? Tone::Confirm : Tone::Neutral);
}

Node Starburst(int stars, float reach, float seconds) {
    // In radians. Turning by this angle from star to star spreads any number of them without
    // lining them up in spokes.
    constexpr float goldenAngle = 2.4f;
    constexpr Color colors[] = {Palette::Gold, Palette::Plain, Palette::Cool, Palette::Gold, Palette::Magic};
    const Node burst = Stack().Float().With<Animator>();
    for (int index = 0; index < stars; ++index) {
        const Node star = index % 3 ? Icon("ui/sparkle", reach * 0.14f).Tint(colors[index % std::size(colors)])
                                    : Icon("icons/star", reach * 0.12f);
        burst.Add(star.Float());
    }
    // Moves each child by its index, so anything else added to the returned node would fly as
    // well.
    const auto scatter = [object = burst.Object(), reach](float share) {
        for (int index = 0; index < object->ChildCount(); ++index) {
            const float angle = goldenAngle * static_cast<float>(index);
            // Four rings, at 0.55, 0.7, 0.85 and 1 times the reach, taken in turn.
            const float distance =
                reach * (0.55f + 0.15f * static_cast<float>(index % 4)) * Eased(Ease::OutCubic, share);
            GameObject& star = *object->Child(index);
            // The square of share makes the pull grow like a fall, up to a quarter of the reach.
            star.LocalPosition = {distance * std::cos(angle),
                                  distance * std::sin(angle) - 0.25f * reach * share * share};
            star.LocalAngle = share * (index % 2 ? 200.f : -200.f);
            // Shrinks late: at half time the scale is still 0.875, and at the end it is 0, so the
            // last pose shows nothing.
            star.SetScale(1 - Eased(Ease::InCubic, share));
        }
    };
    burst.Object()->Get<Animator>()->AddClip({.Length = seconds, .Hold = true, .Apply = scatter});
    return burst;
}

Node PointingFinger() {
    return Bobs(Icon("icons/finger", 92).Float(Align::End, Align::End).Shift(20, -58)).Hidden();
}

Node RefusalButton(Handle<Button>& field) {
    return Tappable().Float(Align::Fill, Align::Fill).Bind(field);
}

}  // namespace VarnikTowerDefence
