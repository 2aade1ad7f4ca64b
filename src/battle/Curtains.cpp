#include "battle/Curtains.h"

#include "engine/scene/Animator.h"
#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

namespace {

constexpr float WhiteOutSeconds = 1.6f;
constexpr float CloudSeconds = 5.5f;
constexpr int CloudRows = 13;
constexpr float CloudRowGap = 135, CloudTravel = 1200, CloudStagger = 190;

}  // namespace

void WhiteCurtain::Build() {
    Object().Add<Canvas>(DrawOrder::Curtain);
    Widget* white = Add(Wash(Palette::Plain).Blocks())->AsWidget();
    Animator& animator = *Object().Add<Animator>();
    animator.UsesRealTime = true;
    animator.AddClip({.Length = WhiteOutSeconds, .Hold = true, .Apply = [white](float share) {
                          white->GroupTint.A = Eased(Ease::InOutSine, share);
                      }});
}

void CloudCurtain::Build() {
    Object().Add<Canvas>(DrawOrder::OverHud);
    Widget* mist = Add(Wash(Palette::Plain))->AsWidget();
    std::vector<GameObject*> banks(CloudRows);
    for (int row = 0; row < CloudRows; ++row) {
        const int aboveMiddle = CloudRows / 2 - row;
        banks[row] = Add(
            Picture("lands/clouds").Size(1200, 320).Float().Shift(0, CloudRowGap * static_cast<float>(aboveMiddle)));
    }

    const Curve closed = {{0, 0}, {1.9f, 1}, {3, 1}, {4.8f, 0}};
    Object().Add<Animator>()->AddClip({.Length = CloudSeconds, .Hold = true, .Apply = [=](float share) {
                                           const float cover = closed.Evaluate(share * CloudSeconds);
                                           mist->GroupTint.A = Clamp01(3 * cover - 2);
                                           for (std::size_t row = 0; row < banks.size(); ++row) {
                                               const float lag = 1 + 0.2f * static_cast<float>(row % 3);
                                               const float stagger =
                                                   CloudStagger * std::sin(2.4f * static_cast<float>(row));
                                               banks[row]->LocalPosition.X =
                                                   stagger + (row % 2 ? 1.f : -1.f) * CloudTravel * lag * (1 - cover);
                                           }
                                       }});
}

}  // namespace VarnikTowerDefence
