/*
 * Builds a plain information dialog, hidden at first, and refills it on each Open, so one instance
 * serves every caller in turn.
 */
#include "hud/dialogs/InfoPopup.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void InfoPopup::Build() {
    CanvasParent =
        Add(Popup(Ribbon("", Tone::Neutral).Bind(TitleText),
                  Column(Theme::Icon({}, 150).Bind(Icon), Paragraph("", 28).Bind(InfoText)).Pad(0, 10), &CloseButton)
                .Hidden());
}

void InfoPopup::OnCreated() {
    Instance = this;
    CloseButton->OnClick.Subscribe(this, &InfoPopup::Close);
}

void InfoPopup::Open(Sprite icon, const std::string& title, const std::string& info) {
    CanvasParent->Show();
    Icon->Picture = icon;
    // Without a sprite the image is switched off; a later call with one switches it on again.
    Icon->Object().SetActive(static_cast<bool>(icon));
    TitleText->SetText(title);
    InfoText->SetText(info);
}

}  // namespace VarnikTowerDefence
