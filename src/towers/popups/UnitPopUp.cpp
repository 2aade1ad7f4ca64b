/*
 * Animates a number that pops up, rises and fades. The object can be used again and again: both
 * Init methods end in Show, which overwrites the text, colour and position, restarts the animation
 * and sets a new time to hide. Pose then computes each frame from the animation's share alone.
 */
#include "towers/popups/UnitPopUp.h"
#include "engine/draw/Renderer.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float HideAfter = 2;
// Damage comes thick and fast, so it fades sooner.
constexpr float DamageSeconds = 0.8f, GoldSeconds = 1.6f;
constexpr float Rise = 0.75f, Scatter = 0.25f;

Color ColorOf(DamageType type) {
    switch (type) {
        case DamageType::Normal: return Palette::Plain;
        case DamageType::ZoneTarget: return Color::Hex(0xffa940);
        case DamageType::Poison: return Palette::Good;
        case DamageType::Cursed: return Palette::Magic;
        case DamageType::Slash: return Palette::Cool;
        case DamageType::Detonate: return Palette::Bad;
    }
    // For values that the switch doesn't name.
    return Palette::Plain.WithAlpha(0.945f);
}

}  // namespace

void UnitPopUp::Build() {
    Number = Object().AddChild("Number")->Add<TextRenderer>(Outlined(mTextSize));
    Number->Order = DrawOrder::FieldNumbers;
    mAnimator = Object().Add<Animator>();
    mAnimator->AddClip({.Hold = true, .Apply = [this](float share) { Pose(share); }});
    Object().Hide();
}

void UnitPopUp::Pose(float share) {
    GameObject& number = Number->Object();
    number.LocalPosition = (Vec2{0, Rise} + mDrift) * Eased(Ease::OutCubic, share);
    // The factor 5 fits the growth into the first fifth of the animation, 0.16 seconds for damage.
    number.SetScale(Blend(0.5f, 1.f, Eased(Ease::OutBack, share * 5)));
    // Stays opaque until share 0.75 and then fades: at 0.9 the alpha is 0.4.
    Number->Tint.A = Clamp01((1 - share) * 4);
    // The number goes at the end of its animation, while the parent waits for AutoInactive.
    number.SetActive(share < 1);
}

void UnitPopUp::Show(const std::string& text, Color color, Vec2 position, float seconds) {
    Number->Text = text;
    Number->Style.Fill = color;
    Object().SetPosition(position);
    Object().Show();
    // A shorter showing needs a faster clip: 0.8 seconds give a speed of 1.25.
    mAnimator->Speed = 1 / seconds;
    mAnimator->Restart();
    // Drops the hide call of an earlier showing. Otherwise a number shown again after 1.5 seconds
    // would vanish half a second later.
    CancelCalls();
    CallLater("AutoInactive", HideAfter, [this] { AutoInactive(); });
}

void UnitPopUp::InitGoldPopUp(int sign, const std::string& text, Vec2 position, bool showSign) {
    // Any sign other than 1, zero included, is shown as a loss.
    const bool gain = sign == 1;
    const char* prefix = !showSign ? "" : gain ? "+" : "-";
    Show(prefix + text, gain ? Palette::Gold : Palette::Bad,
         position + Vec2{SharedRandom().Range(-Scatter, Scatter), 0}, GoldSeconds);
}

void UnitPopUp::InitDamagePopUp(const std::string& text, DamageType damageType, Vec2 position) {
    mDrift = DecorRandom().InsideUnitCircle() * 0.5f;
    Show(text, ColorOf(damageType), position, DamageSeconds);
}

}  // namespace VarnikTowerDefence
