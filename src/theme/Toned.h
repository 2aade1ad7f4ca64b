#pragma once

#include "theme/Theme.h"

namespace Theme {

// Keeps an image's sprite in step with its tone, and with its button's being interactable.
class Toned : public Component {
public:
    // The family is the sprites' name before the tone, such as "ui/button".
    Toned(Image* image, std::string family, Tone tone) : mImage(image), mFamily(std::move(family)), mTone(tone) {}
    void SetTone(Tone tone);
    void Build() override;

private:
    void Refresh();

    Handle<Image> mImage;
    std::string mFamily;
    Tone mTone;
};

// An image of the family in that tone.
Node TonedPicture(const std::string& family, Tone tone);

}  // namespace Theme
