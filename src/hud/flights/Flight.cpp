/*
 * Makes the bare pictures of flying coins and cards, and gives a coin a rocking motion that runs
 * on real time.
 */
#include "hud/flights/Flight.h"

#include "engine/ui/Image.h"

namespace VarnikTowerDefence {

Image* Flight::MakePiece(GameObject& object, float width, float height) {
    auto* image = object.Add<Image>();
    image->Size = {width, height};
    image->Floats = true;
    return image;
}

Animator* Flight::Spin(Image& coin) {
    auto* animator = coin.Object().Add<Animator>();
    animator->UsesRealTime = true;
    animator->AddClip({.Length = 0.8f, .Loop = true, .Apply = [&coin, offset = DecorRandom().Value()](float share) {
                           // With an offset of 0, a share of 0.25 gives the full tilt of 25 and a
                           // share of 0.75 gives -25.
                           coin.Object().LocalAngle = 25 * std::sin(2 * Pi * (share + offset));
                       }});
    return animator;
}

}  // namespace VarnikTowerDefence
