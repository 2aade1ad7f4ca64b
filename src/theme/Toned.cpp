/*
 * Picks an image's sprite by joining a family name and a tone's ending, again whenever the tone or
 * the button's interactable state changes.
 */
#include "theme/Toned.h"

namespace Theme {

void Toned::Build() {
    if (auto* button = Object().Get<Button>())
        button->OnInteractableChanged.Subscribe(this, [this](bool) { Refresh(); });
    Refresh();
}

void Toned::SetTone(Tone tone) {
    if (std::exchange(mTone, tone) != tone) Refresh();
}

void Toned::Refresh() {
    // Indexed by Tone, so the order must stay the enum's.
    constexpr const char* endings[] = {"_confirm", "_neutral", "_gold", "_danger", "_disabled", "_dark", "_paper"};
    const auto* button = Object().Get<Button>();
    // A button that can't be used shows Disabled, but mTone is kept, so a tone set meanwhile
    // appears once it is usable again.
    mImage->Picture = mFamily + endings[static_cast<int>(button && !button->IsInteractable() ? Tone::Disabled : mTone)];
}

Node TonedPicture(const std::string& family, Tone tone) {
    const Node picture = Picture();
    return picture.With<Toned>(picture.Object()->Get<Image>(), family, tone);
}

void SetTone(GameObject& block, Tone tone) {
    // A block without a Toned is left as it is.
    if (auto* toned = block.GetInChildren<Toned>()) toned->SetTone(tone);
}

}  // namespace Theme
