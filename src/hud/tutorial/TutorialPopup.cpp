/*
 * Build adds the hidden popup and binds the handles that OnCreated, Open and Close then use, so it
 * has to run before any of them.
 */
#include "hud/tutorial/TutorialPopup.h"

#include "theme/Theme.h"

namespace VarnikTowerDefence {

using namespace Theme;

void TutorialPopup::Build() {
    Add(Popup(Ribbon(mTitle, Tone::Neutral),
              Column(OnRays(Icon(mPicture, 150), 280).Margin(0, 16), Paragraph(mText),
                     TextButton("Got it!").Named("CloseHelp").Bind(CloseButton)),
              nullptr, 600)
            .Bind(CanvasParent)
            .Hidden());
}

void TutorialPopup::OnCreated() {
    CloseButton->OnClick.Subscribe(this, &TutorialPopup::Close);
}

}  // namespace VarnikTowerDefence
